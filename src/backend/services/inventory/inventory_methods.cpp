#include "backend/services/inventory/inventory_methods.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/logging/core_logger.h"

namespace tessary::vantor {

using namespace orbell::InventoryRequests;

InventoryMethods::InventoryMethods(const VantorMethodsParams& params, InventorySettings settings)
    : VantorMethods(params), _templates(params.GetEnvironment()) {
  for (std::string& name : settings.Namespaces)
    _userInventories.emplace_back(params.GetEnvironment(), std::move(name));
}

Task<orbell::InventoryTemplatesResponse> InventoryMethods::ListTemplates() {
  orbell::InventoryTemplatesResponse answer = co_await Send(RequestListTemplates());
  _templates.Set(answer);
  OnItemTemplatesUpdated.Raise(answer);
  co_return answer;
}

Task<orbell::InventoryResponse> InventoryMethods::GetInventory(
    std::optional<Identifier> identifier) {
  co_return Received(co_await Send(RequestGetInventory{.InventoryIdentifier = identifier}));
}

template <class R>
Task<orbell::InventoryResponse> InventoryMethods::SendTracked(R request,
                                                              orbell::TrackVars trackVars) {
  request.TrackVars(trackVars);
  co_return Received(co_await Send(std::move(request)));
}

Task<orbell::InventoryResponse> InventoryMethods::AddItem(std::string templateName,
                                                          std::vector<std::string> itemIds,
                                                          std::int64_t quantity, Updates updates,
                                                          Identifier identifier,
                                                          orbell::TrackVars trackVars) {
  return SendTracked(RequestAddItem{.TemplateName = std::move(templateName),
                                    .Quantity = quantity,
                                    .InventoryIdentifier = std::move(identifier),
                                    .ItemIds = std::move(itemIds),
                                    .AttributeBundleUpdates = std::move(updates)},
                     std::move(trackVars));
}

Task<orbell::InventoryResponse> InventoryMethods::AddItems(
    std::vector<orbell::AddItemRequestParameters> additions, Identifier identifier,
    orbell::TrackVars trackVars) {
  return SendTracked(RequestAddItems{.InventoryIdentifier = std::move(identifier),
                                     .ItemAdditions = std::move(additions)},
                     std::move(trackVars));
}

Task<orbell::InventoryResponse> InventoryMethods::UseItem(std::string templateName,
                                                          std::string itemId, std::int64_t quantity,
                                                          Identifier identifier,
                                                          orbell::TrackVars trackVars) {
  if (templateName.empty() && itemId.empty())
    throw std::invalid_argument("either 'templateName' or 'itemId' has to be provided");
  return SendTracked(RequestUseItem{.ItemId = std::move(itemId),
                                    .TemplateName = std::move(templateName),
                                    .Quantity = quantity,
                                    .InventoryIdentifier = std::move(identifier)},
                     std::move(trackVars));
}

Task<orbell::InventoryResponse> InventoryMethods::DropItem(std::string itemId,
                                                           std::int64_t quantity,
                                                           Identifier identifier,
                                                           orbell::TrackVars trackVars) {
  return SendTracked(RequestDropItem{.ItemId = std::move(itemId),
                                     .Quantity = quantity,
                                     .InventoryIdentifier = std::move(identifier)},
                     std::move(trackVars));
}

Task<orbell::InventoryResponse> InventoryMethods::UpdateItemAttributes(
    std::string itemId, Updates updates, Identifier identifier, orbell::TrackVars trackVars) {
  return SendTracked(RequestUpdateItemAttributes{.ItemId = std::move(itemId),
                                                 .AttributeBundleUpdates = std::move(updates),
                                                 .InventoryIdentifier = std::move(identifier)},
                     std::move(trackVars));
}

orbell::InventoryResponse InventoryMethods::Received(orbell::InventoryResponse response) {
  // The latest answer of each inventory, the newest last.
  if (response.Inventory) {
    std::erase_if(_lastServerInventories, [&](const orbell::InventoryResponse& kept) {
      return kept.Inventory && kept.Inventory->Identifier == response.Inventory->Identifier;
    });
    _lastServerInventories.push_back(response);
  }
  OnInventoryUpdated.Raise(response);
  return response;
}

void InventoryMethods::SetLocalInventory(const orbell::InventoryResponse& inventory) {
  if (!inventory.Inventory) return;
  const orbell::InventoryIdentifier& identifier = inventory.Inventory->Identifier;
  if (identifier.OwnerType != "user") {
    return CoreLogger::LogError("Not supported owner type: " + identifier.OwnerType, "CoreLogger");
  }
  const auto record = std::ranges::find(_userInventories, identifier.Namespace,
                                        &UserInventoryPersistedData::InventoryNamespace);
  if (record == _userInventories.end()) {
    return CoreLogger::LogError("No persisted data found for namespace: " + identifier.Namespace,
                                "CoreLogger");
  }
  record->Set(inventory);
}

std::vector<orbell::InventoryResponse> InventoryMethods::PersistedInventories() const {
  std::vector<orbell::InventoryResponse> inventories;
  for (const auto& record : _userInventories) inventories.push_back(record.Inventory());
  return inventories;
}

bool InventoryMethods::IsInventoriesPersistedDataSet() const {
  return std::ranges::any_of(_userInventories, &UserInventoryPersistedData::IsSet);
}

// A failure to fetch the inventory is reported as unhandled; the templates are fetched again at the
// next login and a failure to fetch them is not worth a line.
void InventoryMethods::OnLogin(const LoginResult&) {
  ListTemplates().IgnoreFailure();
  GetInventory(std::nullopt).Forget();
}

// Whether or not the rest is kept, the next player starts from the server's inventories.
void InventoryMethods::OnLogout(bool) {
  for (auto& record : _userInventories) record.ClearMemoryAndFile();
  _lastServerInventories.clear();
  OnInventoriesCleared.Raise();
}

}  // namespace tessary::vantor
