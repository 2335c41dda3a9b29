// The inventory module. At every login it fetches the templates and the default inventory.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/commerce/item_inventory_data.h"
#include "backend/services/inventory/i_inventory_methods.h"

namespace tessary::vantor {

struct InventorySettings {
  std::vector<std::string> Namespaces{"default"};
};

class InventoryMethods final : public VantorMethods, public IInventoryMethods {
 public:
  using KnownAs = ModuleTypes<IInventoryMethods>;

  InventoryMethods(const VantorMethodsParams& params, InventorySettings settings = {});

  Task<orbell::InventoryTemplatesResponse> ListTemplates() override;
  Task<orbell::InventoryResponse> GetInventory(std::optional<Identifier> identifier) override;
  Task<orbell::InventoryResponse> AddItem(std::string templateName,
                                          std::vector<std::string> itemIds, std::int64_t quantity,
                                          Updates updates, Identifier identifier,
                                          orbell::TrackVars trackVars) override;
  Task<orbell::InventoryResponse> AddItems(std::vector<orbell::AddItemRequestParameters> additions,
                                           Identifier identifier,
                                           orbell::TrackVars trackVars) override;
  Task<orbell::InventoryResponse> UseItem(std::string templateName, std::string itemId,
                                          std::int64_t quantity, Identifier identifier,
                                          orbell::TrackVars trackVars) override;
  Task<orbell::InventoryResponse> DropItem(std::string itemId, std::int64_t quantity,
                                           Identifier identifier,
                                           orbell::TrackVars trackVars) override;
  Task<orbell::InventoryResponse> UpdateItemAttributes(std::string itemId, Updates updates,
                                                       Identifier identifier,
                                                       orbell::TrackVars trackVars) override;

  void SetLocalInventory(const orbell::InventoryResponse& inventory) override;
  const std::vector<orbell::InventoryResponse>& LastServerInventories() const override {
    return _lastServerInventories;
  }
  std::vector<orbell::InventoryResponse> PersistedInventories() const override;
  const orbell::InventoryTemplatesResponse& InventoryTemplates() const override {
    return _templates.InventoryTemplates();
  }
  bool IsTemplatesPersistedDataSet() const override { return _templates.IsSet(); }
  bool IsInventoriesPersistedDataSet() const override;

  void OnLogin(const LoginResult&) override;
  void OnLogout(bool clearPersistence) override;

 private:
  template <class R>
  Task<orbell::InventoryResponse> SendTracked(R request, orbell::TrackVars trackVars);
  orbell::InventoryResponse Received(orbell::InventoryResponse response);

  std::deque<UserInventoryPersistedData> _userInventories;
  InventoryTemplatesPersistedData _templates;
  std::vector<orbell::InventoryResponse> _lastServerInventories;
};

}  // namespace tessary::vantor
