/*
 * Forwards inventory calls to one backend adapter and relays the adapter's events to this layer's
 * own subscribers. A call passes through HasUser first. Calls that name a namespace then have IdOf
 * join it with the current user id, while calls that name an item pass its id on unchanged. The
 * adapter's result goes back to the caller as it is, so the only failure made here is
 * UserIdNotAssigned. InventoryApi builds the adapter and both facades over it, and they share that
 * one adapter.
 */
#include "economy/inventory/inventory_api.h"

#include "backend/services/client/i_vantor.h"

namespace tessary::economy {

ItemTemplates::ItemTemplates(IBackendAdapter& adapter) : _adapter(adapter) {
  // Inside the lambda TemplateAdded is this object's own event, so listeners subscribe here and
  // need not know the adapter.
  adapter.TemplateAdded.Subscribe(
      *this, [this](const IReadOnlyItemTemplate& added) { TemplateAdded.Raise(added); });
  adapter.TemplatesUpdated.Subscribe(*this, [this] { TemplatesUpdated.Raise(); });
}

// Turns each name and quantity into an ItemAddition without attribute values: {"sword", 2} becomes
// {"sword", 2, {}}. The login check is left to the virtual overload that this ends in.
ExpectSuccess<AddItemErrorCode> IUserInventories::AddItemsToInventory(
    const std::vector<std::pair<std::string, std::int64_t>>& templateParams,
    const std::string& inventoryNamespace, TrackVars trackVars) {
  std::vector<ItemAddition> additions;
  for (const auto& [name, quantity] : templateParams) additions.push_back({name, quantity, {}});
  // Four arguments with a vector of ItemAddition select the virtual overload. The null callback
  // means that the caller gets no later word of the sync, only the returned result.
  return AddItemsToInventory(additions, inventoryNamespace, nullptr, std::move(trackVars));
}

UserInventories::UserInventories(IBackendAdapter& adapter, vantor::IVantor& vantor)
    : _adapter(adapter), _vantor(vantor) {
  adapter.InventoryAdded.Subscribe(
      *this, [this](const IReadOnlyInventory& added) { InventoryAdded.Raise(added); });
  adapter.InventoryRemoved.Subscribe(
      *this, [this](const IReadOnlyInventory& removed) { InventoryRemoved.Raise(removed); });
}

// Logs an error on each failed check, so callers return their own error code without logging
// again.
bool UserInventories::HasUser() const {
  if (_vantor.QueueExecutor().UserIdIsSet()) return true;
  InventoryLog::Error::UserIdNotAssigned();
  return false;
}

// Reads the user id afresh at each call, so the result follows a change of user. User 42 with
// namespace "main" gives {User, "42", "main"}. It checks nothing itself: call HasUser first.
InventoryId UserInventories::IdOf(const std::string& inventoryNamespace) const {
  return {OwnerType::User, std::to_string(_vantor.QueueExecutor().UserId), inventoryNamespace};
}

IUserInventories::InventoryResult UserInventories::GetInventory(
    const std::string& inventoryNamespace) {
  if (!HasUser()) return InventoryResult::AsFailure(GetInventoryErrorCode::UserIdNotAssigned);
  // The adapter returns a reference, so a successful result holds a pointer that is not null. The
  // caller does not own it.
  return InventoryResult::AsSuccess(&_adapter.GetInventory(IdOf(inventoryNamespace)));
}

ExpectSuccess<FetchInventoryErrorCode> UserInventories::FetchInventory(
    const std::string& inventoryNamespace) {
  using Result = ExpectSuccess<FetchInventoryErrorCode>;
  if (!HasUser()) return Result::AsFailure(FetchInventoryErrorCode::UserIdNotAssigned);
  _adapter.FetchInventory(IdOf(inventoryNamespace));
  // Success says only that a user was set and the fetch was called. Nothing about the fetched
  // contents is reported here.
  return Result::AsSuccess();
}

ExpectSuccess<AddItemErrorCode> UserInventories::AddItemToInventory(
    const std::string& templateName, std::int64_t quantity, const Values& attributeValues,
    const std::string& inventoryNamespace, TrackVars trackVars) {
  // This has to come before IdOf, which would otherwise build an inventory id from a user id that
  // is not set.
  if (!HasUser())
    return ExpectSuccess<AddItemErrorCode>::AsFailure(AddItemErrorCode::UserIdNotAssigned);
  return _adapter.AddItem(templateName, quantity, attributeValues, IdOf(inventoryNamespace),
                          std::move(trackVars));
}

ExpectSuccess<AddItemErrorCode> UserInventories::AddItemsToInventory(
    const std::vector<ItemAddition>& templateParams, const std::string& inventoryNamespace,
    std::function<void(bool)> syncResultCallback, TrackVars trackVars) {
  // On this early return syncResultCallback is dropped without being called, so a caller must look
  // at the returned result as well as wait for the callback.
  if (!HasUser())
    return ExpectSuccess<AddItemErrorCode>::AsFailure(AddItemErrorCode::UserIdNotAssigned);
  // The whole list goes to the adapter in a single call, with one result and one callback for all
  // its entries.
  return _adapter.AddItems(templateParams, IdOf(inventoryNamespace), std::move(syncResultCallback),
                           std::move(trackVars));
}

ExpectSuccess<RemoveItemErrorCode> UserInventories::RemoveItem(const ItemId& id,
                                                               std::int64_t quantity,
                                                               TrackVars trackVars) {
  if (!HasUser())
    return ExpectSuccess<RemoveItemErrorCode>::AsFailure(RemoveItemErrorCode::UserIdNotAssigned);
  // No namespace is passed: the item id alone has to tell the adapter which item is meant.
  return _adapter.RemoveItem(id, quantity, std::move(trackVars));
}

ExpectSuccess<UseItemErrorCode> UserInventories::UseItem(const ItemId& id, std::int64_t quantity,
                                                         TrackVars trackVars) {
  if (!HasUser())
    return ExpectSuccess<UseItemErrorCode>::AsFailure(UseItemErrorCode::UserIdNotAssigned);
  return _adapter.UseItem(id, quantity, std::move(trackVars));
}

ExpectSuccess<UseItemErrorCode> UserInventories::UseItem(const std::string& templateName,
                                                         std::int64_t quantity,
                                                         const std::string& inventoryNamespace,
                                                         TrackVars trackVars) {
  if (!HasUser())
    return ExpectSuccess<UseItemErrorCode>::AsFailure(UseItemErrorCode::UserIdNotAssigned);
  // Names a template instead of an item, so the inventory must be given too. Which item of that
  // template is used is left to the adapter.
  return _adapter.UseItem(templateName, quantity, IdOf(inventoryNamespace), std::move(trackVars));
}

ExpectSuccess<SetAttributeErrorCode> UserInventories::SetAttributes(const ItemId& id,
                                                                    const Values& attributes,
                                                                    TrackVars trackVars) {
  if (!HasUser()) {
    return ExpectSuccess<SetAttributeErrorCode>::AsFailure(
        SetAttributeErrorCode::UserIdNotAssigned);
  }
  return _adapter.SetAttributes(id, attributes, std::move(trackVars));
}

// The ids in the result come from the adapter. The overload below takes ids that the caller
// already has, and so returns only success or an error.
Expect<std::vector<ItemId>, AddItemErrorCode> UserInventories::PredictItemAddition(
    const std::string& templateName, std::int64_t quantity, const Values& attributeValues,
    const std::string& inventoryNamespace) {
  if (!HasUser()) {
    return Expect<std::vector<ItemId>, AddItemErrorCode>::AsFailure(
        AddItemErrorCode::UserIdNotAssigned);
  }
  return _adapter.PredictItemAddition(templateName, quantity, attributeValues,
                                      IdOf(inventoryNamespace));
}

ExpectSuccess<AddItemErrorCode> UserInventories::PredictItemAddition(
    const std::string& templateName, std::int64_t quantity, const std::vector<ItemId>& itemIds,
    const Values& attributeValues, const std::string& inventoryNamespace) {
  if (!HasUser())
    return ExpectSuccess<AddItemErrorCode>::AsFailure(AddItemErrorCode::UserIdNotAssigned);
  return _adapter.PredictItemAddition(templateName, quantity, itemIds, attributeValues,
                                      IdOf(inventoryNamespace));
}

ExpectSuccess<RemoveItemErrorCode> UserInventories::PredictItemRemoval(const ItemId& id,
                                                                       std::int64_t quantity) {
  if (!HasUser())
    return ExpectSuccess<RemoveItemErrorCode>::AsFailure(RemoveItemErrorCode::UserIdNotAssigned);
  return _adapter.PredictItemRemoval(id, quantity);
}

// Members are built in the order of their declaration in the class, not of this list. The adapter
// takes _synchronization, and both facades subscribe to the adapter in their constructors, so each
// must be declared after what it uses.
InventoryApi::InventoryApi(vantor::IVantor& vantor, vantor::ICommerceMethods& commerceMethods,
                           vantor::IInventoryMethods& inventoryMethods,
                           const AttributeSerializerSettings& attributeSerializerSettings,
                           IWalletStorage& walletStorage)
    : _adapter(inventoryMethods, _synchronization, commerceMethods, attributeSerializerSettings,
               walletStorage),
      _templates(_adapter),
      _user(_adapter, vantor) {}

}  // namespace tessary::economy
