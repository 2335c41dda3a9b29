// The economy's one entry to the item inventory: the templates, and the player's inventories,
// whose every operation first checks that a player is logged in.
#pragma once

#include <memory>
#include <utility>

#include "economy/inventory/backend/orbell_backend_adapter.h"

namespace tessary::vantor {
class IVantor;
}

namespace tessary::economy {

// The read side of the templates: a list to query, and events that tell when to query it again.
class IReadOnlyItemTemplates {
 public:
  virtual ~IReadOnlyItemTemplates() = default;
  // The vector is the caller's own, but the pointers in it are not owning.
  virtual std::vector<const IReadOnlyItemTemplate*> Templates() const = 0;

  Event<const IReadOnlyItemTemplate&> TemplateAdded;
  Event<> TemplatesUpdated;
};

// Keeps no list of its own. Templates() asks the adapter each time, so it can't fall out of step
// with the adapter, and the constructor only wires up the two events.
class ItemTemplates final : public IReadOnlyItemTemplates, public Owner {
 public:
  explicit ItemTemplates(IBackendAdapter& adapter);
  std::vector<const IReadOnlyItemTemplate*> Templates() const override {
    return _adapter.Templates();
  }

 private:
  // Not owned. The adapter must outlive this object.
  IBackendAdapter& _adapter;
};

// The contract for a player's inventories. The overloads that are not virtual fill in defaults and
// end in a virtual one, so an implementation has only the virtual ones to write. Expected failures
// come back as error codes in the result, which the caller has to check.
class IUserInventories {
 public:
  using TrackVars = orbell::TrackVars;
  using Values = std::vector<BoxedAttributeValue>;
  using InventoryResult = Expect<const IReadOnlyInventory*, GetInventoryErrorCode>;

  virtual ~IUserInventories() = default;

  virtual const std::string& DefaultInventoryNamespace() const = 0;
  // Fails just as GetInventory does, for instance when no user is set, so check the result before
  // using the pointer.
  InventoryResult GetDefaultInventory() { return GetInventory(DefaultInventoryNamespace()); }
  virtual InventoryResult GetInventory(const std::string& inventoryNamespace) = 0;
  // The result carries no inventory. Read the contents with GetInventory.
  virtual ExpectSuccess<FetchInventoryErrorCode> FetchInventory(
      const std::string& inventoryNamespace) = 0;
  virtual ExpectSuccess<AddItemErrorCode> AddItemToInventory(const std::string& templateName,
                                                             std::int64_t quantity,
                                                             const Values& attributeValues,
                                                             const std::string& inventoryNamespace,
                                                             TrackVars trackVars = {}) = 0;
  ExpectSuccess<AddItemErrorCode> AddItemToInventory(const std::string& templateName,
                                                     std::int64_t quantity,
                                                     const std::string& inventoryNamespace,
                                                     TrackVars trackVars = {}) {
    // The empty braces stand for no attribute values. With five arguments the call goes to the
    // virtual overload and not back to this one.
    return AddItemToInventory(templateName, quantity, {}, inventoryNamespace, std::move(trackVars));
  }
  // The callback has no default here, unlike trackVars. Pass nullptr when the later outcome
  // doesn't matter, as the overload for pairs does.
  virtual ExpectSuccess<AddItemErrorCode> AddItemsToInventory(
      const std::vector<ItemAddition>& templateParams, const std::string& inventoryNamespace,
      std::function<void(bool)> syncResultCallback, TrackVars trackVars = {}) = 0;
  ExpectSuccess<AddItemErrorCode> AddItemsToInventory(
      const std::vector<std::pair<std::string, std::int64_t>>& templateParams,
      const std::string& inventoryNamespace, TrackVars trackVars = {});
  // Default arguments follow the static type of the caller's reference. The overrides in
  // UserInventories declare none, so trackVars may be left out only when calling through this
  // interface.
  virtual ExpectSuccess<RemoveItemErrorCode> RemoveItem(const ItemId& id, std::int64_t quantity,
                                                        TrackVars trackVars = {}) = 0;
  virtual ExpectSuccess<UseItemErrorCode> UseItem(const ItemId& id, std::int64_t quantity,
                                                  TrackVars trackVars = {}) = 0;
  virtual ExpectSuccess<UseItemErrorCode> UseItem(const std::string& templateName,
                                                  std::int64_t quantity,
                                                  const std::string& inventoryNamespace,
                                                  TrackVars trackVars = {}) = 0;
  virtual ExpectSuccess<SetAttributeErrorCode> SetAttributes(const ItemId& id,
                                                             const Values& attributes,
                                                             TrackVars trackVars = {}) = 0;
  // T is deduced from both the descriptor and the value, and the two must agree exactly: a
  // descriptor of std::int64_t with a plain 5 does not compile, as 5 is an int. The value is boxed
  // into a list of one and sent through SetAttributes, so it fails in the same ways.
  template <class T>
  ExpectSuccess<SetAttributeErrorCode> SetAttribute(const ItemId& id,
                                                    const ItemAttributeDescriptor<T>& descriptor,
                                                    T value, TrackVars trackVars = {}) {
    return SetAttributes(id, {BoxedAttributeValue::Create(descriptor, std::move(value))},
                         std::move(trackVars));
  }
  // Gives the ids of the predicted items. An empty list is still a success: InventoryProductItems
  // takes it to mean that an existing stack grew.
  virtual Expect<std::vector<ItemId>, AddItemErrorCode> PredictItemAddition(
      const std::string& templateName, std::int64_t quantity, const Values& attributeValues,
      const std::string& inventoryNamespace) = 0;
  // For items whose ids were made beforehand, for example with IInventoryApi::GenerateItemId.
  // AddItemErrorCode has IncorrectItemIdsCount for ids that don't fit the quantity.
  virtual ExpectSuccess<AddItemErrorCode> PredictItemAddition(
      const std::string& templateName, std::int64_t quantity, const std::vector<ItemId>& itemIds,
      const Values& attributeValues, const std::string& inventoryNamespace) = 0;
  // Takes a quantity, so part of a stack can be removed. InventoryProductItems uses it to take
  // back a predicted addition.
  virtual ExpectSuccess<RemoveItemErrorCode> PredictItemRemoval(const ItemId& id,
                                                                std::int64_t quantity) = 0;

  Event<const IReadOnlyInventory&> InventoryAdded;
  Event<const IReadOnlyInventory&> InventoryRemoved;
};

// Puts the login check and the user's id in front of the adapter. It holds no inventory data, only
// references and its subscriptions to the adapter's events.
class UserInventories final : public IUserInventories, public Owner {
 public:
  UserInventories(IBackendAdapter& adapter, vantor::IVantor& vantor);

  // Needs no user: the namespace comes from the adapter, and GetDefaultInventory can ask for it
  // before the login check in GetInventory.
  const std::string& DefaultInventoryNamespace() const override {
    return _adapter.DefaultNamespace();
  }
  InventoryResult GetInventory(const std::string& inventoryNamespace) override;
  ExpectSuccess<FetchInventoryErrorCode> FetchInventory(
      const std::string& inventoryNamespace) override;
  using IUserInventories::AddItemToInventory;
  // Declaring this name would hide the base class's shorter overload, which the using line above
  // keeps callable on this type.
  ExpectSuccess<AddItemErrorCode> AddItemToInventory(const std::string& templateName,
                                                     std::int64_t quantity,
                                                     const Values& attributeValues,
                                                     const std::string& inventoryNamespace,
                                                     TrackVars trackVars) override;
  using IUserInventories::AddItemsToInventory;
  // The using line above does the same for the overload that takes pairs of name and quantity.
  ExpectSuccess<AddItemErrorCode> AddItemsToInventory(
      const std::vector<ItemAddition>& templateParams, const std::string& inventoryNamespace,
      std::function<void(bool)> syncResultCallback, TrackVars trackVars) override;
  ExpectSuccess<RemoveItemErrorCode> RemoveItem(const ItemId& id, std::int64_t quantity,
                                                TrackVars trackVars) override;
  ExpectSuccess<UseItemErrorCode> UseItem(const ItemId& id, std::int64_t quantity,
                                          TrackVars trackVars) override;
  ExpectSuccess<UseItemErrorCode> UseItem(const std::string& templateName, std::int64_t quantity,
                                          const std::string& inventoryNamespace,
                                          TrackVars trackVars) override;
  ExpectSuccess<SetAttributeErrorCode> SetAttributes(const ItemId& id, const Values& attributes,
                                                     TrackVars trackVars) override;
  Expect<std::vector<ItemId>, AddItemErrorCode> PredictItemAddition(
      const std::string& templateName, std::int64_t quantity, const Values& attributeValues,
      const std::string& inventoryNamespace) override;
  ExpectSuccess<AddItemErrorCode> PredictItemAddition(
      const std::string& templateName, std::int64_t quantity, const std::vector<ItemId>& itemIds,
      const Values& attributeValues, const std::string& inventoryNamespace) override;
  ExpectSuccess<RemoveItemErrorCode> PredictItemRemoval(const ItemId& id,
                                                        std::int64_t quantity) override;

 private:
  // Logs and gives false when no player is logged in.
  bool HasUser() const;
  // Call only after HasUser has given true, since it reads the user id without a check.
  InventoryId IdOf(const std::string& inventoryNamespace) const;

  // Neither reference is owned, and both must outlive this object. Inside InventoryApi the adapter
  // is a sibling member declared earlier, so it is destroyed later.
  IBackendAdapter& _adapter;
  vantor::IVantor& _vantor;
};

// What the rest of the economy depends on: the player's inventories, the templates, and the two
// calls that belong to neither.
class IInventoryApi {
 public:
  virtual ~IInventoryApi() = default;
  virtual IUserInventories& User() = 0;
  virtual IReadOnlyItemTemplates& Templates() = 0;
  virtual ExpectSuccess<> FetchTemplates() = 0;
  // Can fail, so check the result before using the id. InventoryProductItems turns a failure into
  // an exception.
  virtual Expect<ItemId> GenerateItemId() = 0;
};

// Owns the adapter, its synchronization and both facades. The services passed to the constructor
// come in by reference.
class InventoryApi final : public IInventoryApi {
 public:
  InventoryApi(vantor::IVantor& vantor, vantor::ICommerceMethods& commerceMethods,
               vantor::IInventoryMethods& inventoryMethods,
               const AttributeSerializerSettings& attributeSerializerSettings,
               IWalletStorage& walletStorage);

  // Refers to a member, so it is valid only as long as this object.
  IUserInventories& User() override { return _user; }
  IReadOnlyItemTemplates& Templates() override { return _templates; }
  // This and GenerateItemId go straight to the adapter, without the login check that
  // UserInventories makes.
  ExpectSuccess<> FetchTemplates() override { return _adapter.FetchTemplates(); }
  Expect<ItemId> GenerateItemId() override { return _adapter.GenerateItemId(); }

 private:
  // Keep this order. Each member below uses one above it while being built, and destruction runs
  // in reverse, so the facades go before the adapter and the adapter before its synchronization.
  OrbellSynchronization<InventoryId> _synchronization;
  OrbellBackendAdapter _adapter;
  ItemTemplates _templates;
  UserInventories _user;
};

}  // namespace tessary::economy
