// Keeps the economy's item templates and inventories in step with the game server. Every change
// is shown at once and saved, then sent; while an inventory has requests in flight the server's
// records of it are held back, and the latest is applied when the last one has finished, which
// confirms the predictions or puts the server's state back.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "backend/services/inventory/i_inventory_methods.h"
#include "economy/inventory/backend/attribute_string_serializer.h"
#include "economy/inventory/backend/i_backend_adapter.h"
#include "economy/inventory/expiration/item_expiration_watcher.h"
#include "economy/synchronization/orbell_synchronization.h"
#include "economy/wallet/i_wallet_storage.h"

namespace tessary::vantor {
class ICommerceMethods;
}

namespace tessary::economy {

class OrbellBackendAdapter final : public IBackendAdapter, public Owner {
 public:
  static constexpr std::string_view kLogTag = "OrbellBackendAdapter";
  // The server applies one change for each value of this variable, however often it is sent.
  static constexpr std::string_view kInventoryRequestIdKey = "inventory_request_id";

  // Restores what the module kept from the last run, and starts watching expiries.
  OrbellBackendAdapter(vantor::IInventoryMethods& inventoryMethods,
                       IOrbellSynchronization<InventoryId>& orbellSynchronization,
                       vantor::ICommerceMethods& commerceMethods,
                       const AttributeSerializerSettings& attributeSerializerSettings,
                       IWalletStorage& walletStorage);

  const std::string& DefaultNamespace() const override { return kDefaultNamespace; }
  std::vector<const IReadOnlyItemTemplate*> Templates() const override;
  ExpectSuccess<> FetchTemplates() override;
  ExpectSuccess<> FetchInventory(const InventoryId& inventoryId) override;
  const IReadOnlyInventory& GetInventory(const InventoryId& inventoryId) override {
    return GetOrCreateInventory(inventoryId, true);
  }
  std::vector<const IReadOnlyInventory*> Inventories() const override;

  ExpectSuccess<AddItemErrorCode> AddItem(const std::string& templateName, std::int64_t quantity,
                                          const Values& values, const InventoryId& inventoryId,
                                          TrackVars trackVars) override;
  ExpectSuccess<AddItemErrorCode> AddItems(const std::vector<ItemAddition>& additions,
                                           const InventoryId& inventoryId,
                                           std::function<void(bool)> syncResultCallback,
                                           TrackVars trackVars) override;
  ExpectSuccess<RemoveItemErrorCode> RemoveItem(const ItemId& itemId, std::int64_t quantity,
                                                TrackVars trackVars) override;
  ExpectSuccess<UseItemErrorCode> UseItem(const ItemId& itemId, std::int64_t quantity,
                                          TrackVars trackVars) override;
  ExpectSuccess<UseItemErrorCode> UseItem(const std::string& templateName, std::int64_t quantity,
                                          const InventoryId& inventoryId,
                                          TrackVars trackVars) override;
  ExpectSuccess<SetAttributeErrorCode> SetAttributes(const ItemId& itemId, const Values& values,
                                                     TrackVars trackVars) override;
  Expect<std::vector<ItemId>, AddItemErrorCode> PredictItemAddition(
      const std::string& templateName, std::int64_t quantity, const Values& values,
      const InventoryId& inventoryId) override;
  ExpectSuccess<AddItemErrorCode> PredictItemAddition(const std::string& templateName,
                                                      std::int64_t quantity,
                                                      const std::vector<ItemId>& itemIds,
                                                      const Values& values,
                                                      const InventoryId& inventoryId) override;
  ExpectSuccess<RemoveItemErrorCode> PredictItemRemoval(const ItemId& itemId,
                                                        std::int64_t quantity) override;
  Expect<ItemId> GenerateItemId() override { return Expect<ItemId>::AsSuccess(NewItemId()); }

 private:
  inline static const std::string kDefaultNamespace = "default";

  struct Found {
    Inventory* Holder = nullptr;
    Item* Item = nullptr;
  };
  // What a use has credited ahead of the server.
  struct Credit {
    vantor::CurrencyId Currency{};
    std::int64_t Amount = 0;
  };

  // Server records.
  void ItemTemplatesUpdated(const orbell::InventoryTemplatesResponse& response);
  void AddTemplate(const orbell::ItemTemplate& record,
                   const orbell::InventoryTemplatesResponse& response);
  void UpdateTemplate(ItemTemplate& itemTemplate, const orbell::ItemTemplate& record,
                      const orbell::InventoryTemplatesResponse& response);
  void RefreshItemsAgainstTemplates();
  void InventoryUpdated(const orbell::InventoryResponse& response);
  void ClientBehindServer(const InventoryId& inventoryId);
  void UpdateInventory(const orbell::InventoryResponse& response, bool updatePersistence);
  bool UpdateItem(Item& item, const orbell::InventoryItem& record);
  bool AddItemFromRecord(Inventory& inventory, const orbell::InventoryItem& record);
  // Whether a mismatch of this name is new, so that it is worth asking the server again.
  bool FirstMismatch(std::string key) { return _mismatches.insert(std::move(key)).second; }
  void InventoryCleared();
  void ItemsExpired(const IReadOnlyInventory& inventory,
                    const std::vector<const IReadOnlyItem*>& items);
  void UpdateTemplatesAndInventoriesFromCache();

  // Local model.
  Inventory& GetOrCreateInventory(const InventoryId& id, bool fetchIfNotExists);
  void UpdatePersistedInventory(const IReadOnlyInventory& inventory);
  Found FindItem(const ItemId& itemId) const;
  ItemTemplate* FindTemplate(std::string_view name) const;
  ItemId NewItemId() const { return ItemId::FromGuid(Guid::NewGuid()); }
  std::unique_ptr<Item> CreateItem(ItemId id, ItemTemplate& itemTemplate, std::int64_t quantity,
                                   const Values& values) const;
  AddItemErrorCode CheckAddition(const std::string& templateName, const Values& values) const;
  Item* FindStack(const ItemTemplate& itemTemplate) const;
  void GrowStack(Item& stack, std::int64_t quantity, const Values& values);
  UseItemErrorCode PredictItemUse(Item& item, std::int64_t quantity, std::optional<Credit>& credit);
  std::vector<orbell::AttributeBundleUpdate> BundleUpdatesOf(const Values& values) const;

  // Requests.
  static TrackVars Once(TrackVars trackVars);
  void Track(Task<orbell::InventoryResponse> request, const InventoryId& inventoryId,
             bool refetchOnFailure = true);
  Task<> Logged(Task<orbell::InventoryResponse> request, InventoryId inventoryId,
                bool refetchOnFailure);
  // False, after a line in the log, when the request failed.
  Task<bool> Answered(Task<orbell::InventoryResponse> request);
  // Tells the callback whether the server took the additions.
  Task<> Told(Task<orbell::InventoryResponse> request, std::function<void(bool)> callback,
              InventoryId inventoryId);
  Task<> Claimed(Task<orbell::InventoryResponse> request, Credit credit, InventoryId inventoryId);

  vantor::IInventoryMethods& _inventoryMethods;
  IOrbellSynchronization<InventoryId>& _orbellSynchronization;
  vantor::ICommerceMethods& _commerceMethods;
  IWalletStorage& _walletStorage;
  AttributeStringSerializer _attributeStringSerializer;
  std::vector<std::unique_ptr<Inventory>> _inventories;
  std::vector<std::unique_ptr<Inventory>> _cleared;  // Others may still hold them.
  std::map<std::string, std::unique_ptr<ItemTemplate>, std::less<>> _templates;
  std::set<std::string> _mismatches;
  // Last, so that it is gone before what it watches.
  std::unique_ptr<ItemExpirationWatcher> _itemExpirationWatcher;
};

}  // namespace tessary::economy
