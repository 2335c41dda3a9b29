// The player's item operations: each checks against the local model, changes it at once, saves
// it, then sends the request and tracks it under the inventory's id.
#include <algorithm>
#include <limits>

#include "backend/services/commerce/i_commerce_methods.h"
#include "economy/inventory/backend/orbell_backend_adapter.h"
#include "economy/inventory/items/default_attributes.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/time/clock.h"

namespace tessary::economy {
namespace {

// Keeps the order of the ids, so the texts sent with a request follow the order in which the items
// were made.
std::vector<std::string> TextsOf(const std::vector<ItemId>& ids) {
  std::vector<std::string> texts;
  for (const ItemId& id : ids) texts.push_back(id.Str());
  return texts;
}

// At least one, and no more than the item holds, as the server counts it. The server refuses
// anything else, and showing it first would grow the item, or take coins through a claim.
bool Removable(const Item& item, std::int64_t quantity) {
  // With 5 held, the quantities 1 to 5 pass, while -1, 0 and 6 are logged and refused.
  // PredictItemRemoval relies on this when it subtracts, so a quantity cannot drop below zero
  // there.
  if (quantity >= 1 && quantity <= item.Quantity()) return true;
  InventoryLog::Error::NotEnoughQuantity();
  return false;
}

// Items that do not stack are made one at a time, at most as many as a 32-bit count holds; fewer
// than none is no count at all.
void CheckItemCount(const ItemTemplate& itemTemplate, std::int64_t quantity) {
  // A stackable template passes with any quantity, since it makes one item whatever the count.
  // Zero passes as well and makes no unstackable items. A bad count throws instead of giving an
  // error code, so this has to run before anything has changed.
  if (!itemTemplate.Stackable() &&
      (quantity < 0 || quantity > std::numeric_limits<std::int32_t>::max())) {
    throw std::overflow_error("Arithmetic operation resulted in an overflow.");
  }
}

}  // namespace

// Builds the item from the attributes that the template declares, so it has all of them even when
// no values are given. A value whose key is not declared is passed over in silence here; both
// forms of PredictItemAddition refuse it earlier through CheckAddition.
std::unique_ptr<Item> OrbellBackendAdapter::CreateItem(ItemId id, ItemTemplate& itemTemplate,
                                                       std::int64_t quantity,
                                                       const Values& values) const {
  const ItemAttributeKey& lastEmptied = claim_currency_regen::last_emptied.Key;
  AttributeList attributes;
  for (const auto& declared : itemTemplate.ItemAttributeTemplates()) {
    // A clone, so that writing this item's values leaves the template's own defaults alone.
    auto clone = _attributeStringSerializer.CloneAttribute(*declared);
    // A filling claim starts empty.
    if (clone->Key() == lastEmptied)
      _attributeStringSerializer.UpdateAttributeBoxed(*clone, AttributeTime(Clock::UtcNow()));
    // Comes after the last_emptied step, so a value given for that key wins over the current time.
    // An attribute with no given value keeps what it was cloned with, and of two values with the
    // same key the first counts.
    const auto given = std::ranges::find(values, clone->Key(), &BoxedAttributeValue::Key);
    if (given != values.end())
      _attributeStringSerializer.UpdateAttributeBoxed(*clone, given->BoxedValue);
    attributes.Add(std::move(clone));
  }
  // The expiry counts from the moment of creation, and a template without a duration gives an item
  // without one. GrowStack does not set it anew.
  const auto& duration = itemTemplate.ExpirationDuration();
  return std::make_unique<Item>(
      std::move(id), quantity, duration ? std::optional(Clock::UtcNow() + *duration) : std::nullopt,
      std::move(attributes), itemTemplate);
}

// Changes nothing, so AddItems can run it over a whole list before showing anything. It stops at
// the first problem. Callers depend on its None: they then dereference the template, and GrowStack
// the declared attribute, without a null check.
AddItemErrorCode OrbellBackendAdapter::CheckAddition(const std::string& templateName,
                                                     const Values& values) const {
  const ItemTemplate* itemTemplate = FindTemplate(templateName);
  if (!itemTemplate) {
    InventoryLog::Error::TemplateNotFound(templateName);
    return AddItemErrorCode::TemplateNotFound;
  }
  for (const BoxedAttributeValue& value : values) {
    if (!itemTemplate->ItemAttributeTemplates().Contains(value.Key)) {
      InventoryLog::Error::AttributeNotFound(value.Key);
      return AddItemErrorCode::AttributeNotFound;
    }
  }
  return AddItemErrorCode::None;
}

// In any inventory: a stack is one per player.
Item* OrbellBackendAdapter::FindStack(const ItemTemplate& itemTemplate) const {
  // Null tells the callers to make new items. Templates are matched by name, and the stack found
  // may sit in another inventory than the one the caller asked for.
  if (!itemTemplate.Stackable()) return nullptr;
  for (const auto& inventory : _inventories) {
    for (const auto& item : inventory->OwnItems()) {
      if (item->Template().Name() == itemTemplate.Name()) return item.get();
    }
  }
  return nullptr;
}

// An attribute that the template declares but the stack lacks is added first, so that growing a
// stack never fails halfway.
void OrbellBackendAdapter::GrowStack(Item& stack, std::int64_t quantity, const Values& values) {
  // The sum is taken before any attribute is touched, so one that is refused leaves the stack as
  // it was.
  stack.SetQuantity(CheckedSum(stack.Quantity(), quantity));
  for (const BoxedAttributeValue& value : values) {
    ItemAttribute* attribute = stack.FindAttribute(value.Key);
    if (!attribute) {
      // The key must have passed CheckAddition for this template, since the result of Find is
      // dereferenced unchecked. The clone is handed over to the stack, so the attribute is looked
      // up again before it is written.
      stack.AddAttribute(_attributeStringSerializer.CloneAttribute(
          *stack.Template().ItemAttributeTemplates().Find(value.Key)));
      attribute = stack.FindAttribute(value.Key);
    }
    _attributeStringSerializer.UpdateAttributeBoxed(*attribute, value.BoxedValue);
  }
  // The holder is looked up from the stack's id, because it need not be the inventory named in the
  // request.
  UpdatePersistedInventory(*FindItem(stack.Id()).Holder);
}

// Shows the addition locally and returns the ids of the items it made. Three of an unstackable
// template give three items of 1 and three ids; three of a stackable one give a single item of 3
// and one id. If a stack was there already, it grows and the list is empty, which still counts as
// success.
Expect<std::vector<ItemId>, AddItemErrorCode> OrbellBackendAdapter::PredictItemAddition(
    const std::string& templateName, std::int64_t quantity, const Values& values,
    const InventoryId& inventoryId) {
  using Result = Expect<std::vector<ItemId>, AddItemErrorCode>;
  if (const auto error = CheckAddition(templateName, values); error != AddItemErrorCode::None)
    return Result::AsFailure(error);
  ItemTemplate& itemTemplate = *FindTemplate(templateName);
  if (Item* stack = FindStack(itemTemplate)) {
    GrowStack(*stack, quantity, values);
    return Result::AsSuccess({});
  }
  // Has to come before GetOrCreateInventory and the loop, so that a refused count leaves neither a
  // new inventory nor some of the items behind.
  CheckItemCount(itemTemplate, quantity);

  Inventory& inventory = GetOrCreateInventory(inventoryId, true);
  std::vector<ItemId> ids;
  const std::int64_t count = itemTemplate.Stackable() ? 1 : quantity;
  for (std::int64_t i = 0; i < count; ++i) {
    ids.push_back(NewItemId());
    inventory.AddItem(
        CreateItem(ids.back(), itemTemplate, itemTemplate.Stackable() ? quantity : 1, values));
  }
  UpdatePersistedInventory(inventory);
  return Result::AsSuccess(std::move(ids));
}

// Works like the form above, but the caller brings the ids, so their number must fit: none if a
// stack already exists, one for a new stack, otherwise one for each item. Two ids for three
// unstackable items give IncorrectItemIdsCount.
ExpectSuccess<AddItemErrorCode> OrbellBackendAdapter::PredictItemAddition(
    const std::string& templateName, std::int64_t quantity, const std::vector<ItemId>& itemIds,
    const Values& values, const InventoryId& inventoryId) {
  using Result = ExpectSuccess<AddItemErrorCode>;
  if (const auto error = CheckAddition(templateName, values); error != AddItemErrorCode::None)
    return Result::AsFailure(error);
  ItemTemplate& itemTemplate = *FindTemplate(templateName);
  if (Item* stack = FindStack(itemTemplate)) {
    if (!itemIds.empty()) return Result::AsFailure(AddItemErrorCode::IncorrectItemIdsCount);
    GrowStack(*stack, quantity, values);
    return Result::AsSuccess();
  }

  Inventory& inventory = GetOrCreateInventory(inventoryId, true);
  const std::int64_t wanted = itemTemplate.Stackable() ? 1 : quantity;
  // Compares the unsigned size and the signed count by value. A plain comparison would convert -1
  // to a huge unsigned number; here a negative quantity simply matches no list, which is why
  // CheckItemCount is not needed in this form.
  if (std::cmp_not_equal(itemIds.size(), wanted))
    return Result::AsFailure(AddItemErrorCode::IncorrectItemIdsCount);
  for (const ItemId& id : itemIds) {
    inventory.AddItem(
        CreateItem(id, itemTemplate, itemTemplate.Stackable() ? quantity : 1, values));
  }
  UpdatePersistedInventory(inventory);
  return Result::AsSuccess();
}

// Groups the values by bundle, with bundles in the order in which they first appear. Values for
// A.x, B.y and A.z become two updates: A with x and z, then B with y.
std::vector<orbell::AttributeBundleUpdate> OrbellBackendAdapter::BundleUpdatesOf(
    const Values& values) const {
  std::vector<orbell::AttributeBundleUpdate> updates;
  for (const BoxedAttributeValue& value : values) {
    auto bundle =
        std::ranges::find(updates, value.Key.BundleName, &orbell::AttributeBundleUpdate::Name);
    // Inserting may move the vector's storage, so the iterator is taken from what insert returns.
    if (bundle == updates.end()) bundle = updates.insert(bundle, {.Name = value.Key.BundleName});
    bundle->AttributeUpdates.push_back(
        {value.Key.AttributeName, _attributeStringSerializer.SerializeValue(value.BoxedValue)});
  }
  return updates;
}

ExpectSuccess<AddItemErrorCode> OrbellBackendAdapter::AddItem(const std::string& templateName,
                                                              std::int64_t quantity,
                                                              const Values& values,
                                                              const InventoryId& inventoryId,
                                                              TrackVars trackVars) {
  // The ids made locally go out with the request, so both sides can name the new items alike; the
  // list is empty when a stack grew. If the prediction fails, no request is sent.
  const auto predicted = PredictItemAddition(templateName, quantity, values, inventoryId);
  if (predicted.HasFailed()) return ExpectSuccess<AddItemErrorCode>::AsFailure(predicted.Error());
  Track(_inventoryMethods.AddItem(
            templateName, TextsOf(predicted.Value()), quantity, BundleUpdatesOf(values),
            inventoryId.CreateServerInventoryIdentifier(), Once(std::move(trackVars))),
        inventoryId);
  return ExpectSuccess<AddItemErrorCode>::AsSuccess();
}

// Runs in two passes: the first checks each addition without changing anything, the second shows
// them and collects one request for the whole list. A single unknown template or attribute
// therefore refuses the list before any of it is shown.
ExpectSuccess<AddItemErrorCode> OrbellBackendAdapter::AddItems(
    const std::vector<ItemAddition>& additions, const InventoryId& inventoryId,
    std::function<void(bool)> syncResultCallback, TrackVars trackVars) {
  for (const ItemAddition& addition : additions) {
    if (const auto error = CheckAddition(addition.TemplateName, addition.AttributeValues);
        error != AddItemErrorCode::None) {
      return ExpectSuccess<AddItemErrorCode>::AsFailure(error);
    }
    // Before the first is shown, so that a count refused later leaves none of them behind.
    CheckItemCount(*FindTemplate(addition.TemplateName), addition.Quantity);
  }
  std::vector<orbell::AddItemRequestParameters> parameters;
  for (const ItemAddition& addition : additions) {
    // The result is not tested for failure, because the first pass already made the same check.
    // Order matters: if 2 and then 3 of one stackable template are added and no stack exists, the
    // first makes an item of 2 with one id, and the second grows it to 5 and sends no ids.
    const auto predicted = PredictItemAddition(addition.TemplateName, addition.Quantity,
                                               addition.AttributeValues, inventoryId);
    parameters.push_back({.TemplateName = addition.TemplateName,
                          .Quantity = addition.Quantity,
                          .ItemUuids = TextsOf(predicted.Value()),
                          .AttributeBundleItems = BundleUpdatesOf(addition.AttributeValues)});
  }
  Task<orbell::InventoryResponse> request = _inventoryMethods.AddItems(
      std::move(parameters), inventoryId.CreateServerInventoryIdentifier(),
      Once(std::move(trackVars)));
  // Without a callback the request is tracked as in AddItem. An empty function must not reach
  // Told, which calls it unconditionally.
  if (!syncResultCallback) {
    Track(std::move(request), inventoryId);
  } else {
    _orbellSynchronization.TrackRequest(
        Told(std::move(request), std::move(syncResultCallback), inventoryId), inventoryId);
  }
  return ExpectSuccess<AddItemErrorCode>::AsSuccess();
}

// Takes its arguments by value, because the coroutine outlives the call that started it and
// references could dangle once it suspends.
Task<> OrbellBackendAdapter::Told(Task<orbell::InventoryResponse> request,
                                  std::function<void(bool)> callback, InventoryId inventoryId) {
  const bool answered = co_await Answered(std::move(request));
  callback(answered);
  // The additions are already shown locally, so after a failure the inventory is fetched again.
  // The callback runs first and may still see the predicted items.
  if (!answered) FetchInventory(inventoryId);
}

// Changes and saves the local model only; RemoveItem sends the request, and PredictItemUse uses it
// for items that are used up.
ExpectSuccess<RemoveItemErrorCode> OrbellBackendAdapter::PredictItemRemoval(const ItemId& itemId,
                                                                            std::int64_t quantity) {
  using Result = ExpectSuccess<RemoveItemErrorCode>;
  const auto [inventory, item] = FindItem(itemId);
  if (!item) {
    InventoryLog::Error::ItemNotFound(itemId);
    return Result::AsFailure(RemoveItemErrorCode::ItemNotFound);
  }
  if (!Removable(*item, quantity)) return Result::AsFailure(RemoveItemErrorCode::NotEnoughQuantity);
  // Removable has ruled out more than the item holds, so the other branch means exactly all of it.
  // Of 5, removing 2 leaves 3, while removing 5 takes the item out instead of leaving it at zero.
  if (quantity < item->Quantity()) {
    item->SetQuantity(item->Quantity() - quantity);
  } else {
    inventory->RemoveItem(*item);
  }
  UpdatePersistedInventory(*inventory);
  return Result::AsSuccess();
}

ExpectSuccess<RemoveItemErrorCode> OrbellBackendAdapter::RemoveItem(const ItemId& itemId,
                                                                    std::int64_t quantity,
                                                                    TrackVars trackVars) {
  // The inventory is looked up before the prediction, because once the whole item is removed, its
  // inventory no longer finds it by id, and the request still needs to name that inventory.
  const Inventory* inventory = FindItem(itemId).Holder;
  if (!inventory) {
    InventoryLog::Error::ItemNotFound(itemId);
    return ExpectSuccess<RemoveItemErrorCode>::AsFailure(RemoveItemErrorCode::ItemNotFound);
  }
  const InventoryId inventoryId = inventory->Id();
  const auto removed = PredictItemRemoval(itemId, quantity);
  if (removed.HasFailed()) return removed;
  Track(_inventoryMethods.DropItem(itemId.Str(), quantity,
                                   inventoryId.CreateServerInventoryIdentifier(),
                                   Once(std::move(trackVars))),
        inventoryId);
  return removed;
}

// Applies the effect of a use locally and sends nothing. It fills credit only for the two claim
// actions, so that UseItem knows there is a wallet change to take back if the request fails.
UseItemErrorCode OrbellBackendAdapter::PredictItemUse(Item& item, std::int64_t quantity,
                                                      std::optional<Credit>& credit) {
  using enum UseItemErrorCode;
  if (!Removable(item, quantity)) return NotEnoughQuantity;
  const ItemTemplate& itemTemplate = item.Template();
  // A bundle that lacks one of the values that the use reads counts as missing too.
  const auto required = [&](auto&&... descriptors) {
    // The first fold stops at the first missing value, so when one is missing the second goes
    // through them all again and logs each that is absent.
    const bool all = (itemTemplate.GetAttribute(descriptors) && ...);
    if (!all)
      (..., (itemTemplate.GetAttribute(descriptors)
                 ? void()
                 : InventoryLog::Error::TemplateAttributeNotFound(descriptors.Key)));
    return all;
  };
  switch (itemTemplate.UseAction()) {
    case UseAction::None:
      return None;
    case UseAction::Consume:
      // The result can be ignored, since Removable has already accepted this quantity for this
      // item. The same holds for the currency claim below.
      PredictItemRemoval(item.Id(), quantity);
      return None;
    case UseAction::ClaimCurrencyRegenAction: {
      namespace regen = claim_currency_regen;
      const ItemAttribute* lastEmptied = item.GetAttribute(regen::last_emptied);
      // The order of the tests matters: without the bundle, no single attributes are logged, and
      // lastEmptied is tested for null before its value is read.
      if (!itemTemplate.ContainsAttributeBundle(regen::name) ||
          !required(regen::regen_rate, regen::currency_id, regen::max_amount) || !lastEmptied ||
          !lastEmptied->ValueAs<AttributeTime>()) {
        return RequiredAttributesMissing;
      }
      // One reading of the clock serves both the amount and the new last_emptied. With two
      // readings, the time between them would count for neither this claim nor the next.
      const DateTime now = Clock::UtcNow();
      const std::int64_t amount = UseItemExtensions::GetPredictedCurrencyRegenAmount(
          now, *lastEmptied->ValueAs<AttributeTime>(), itemTemplate.GetValue(regen::max_amount),
          itemTemplate.GetValue(regen::regen_rate));
      credit = Credit{static_cast<vantor::CurrencyId>(itemTemplate.GetValue(regen::currency_id)),
                      amount};
      _walletStorage.PredictChange(credit->Currency, amount);
      // Restarts the filling from this moment. The item itself stays, and the quantity plays no
      // part in the amount.
      item.FindAttribute(regen::last_emptied.Key)->SetValue(AttributeTime(now));
      return None;
    }
    case UseAction::ClaimCurrencyAction: {
      namespace claim = claim_currency;
      if (!itemTemplate.ContainsAttributeBundle(claim::name) ||
          !required(claim::currency_id, claim::amount)) {
        return RequiredAttributesMissing;
      }
      // Each unit used pays the full amount: 3 items at 50 credit 150. The product is taken before
      // the wallet or the item changes.
      const std::int64_t amount = CheckedProduct(quantity, itemTemplate.GetValue(claim::amount));
      credit = Credit{static_cast<vantor::CurrencyId>(itemTemplate.GetValue(claim::currency_id)),
                      amount};
      _walletStorage.PredictChange(credit->Currency, amount);
      PredictItemRemoval(item.Id(), quantity);
      return None;
    }
  }
  // Reached only for an action that has no case above; nothing has been changed by then.
  return UseActionNotSupported;
}

ExpectSuccess<UseItemErrorCode> OrbellBackendAdapter::UseItem(const ItemId& itemId,
                                                              std::int64_t quantity,
                                                              TrackVars trackVars) {
  using Result = ExpectSuccess<UseItemErrorCode>;
  const auto [inventory, item] = FindItem(itemId);
  if (!item) {
    InventoryLog::Error::ItemNotFound(itemId);
    return Result::AsFailure(UseItemErrorCode::ItemNotFound);
  }
  std::optional<Credit> credit;
  if (const auto error = PredictItemUse(*item, quantity, credit); error != UseItemErrorCode::None)
    return Result::AsFailure(error);

  Task<orbell::InventoryResponse> request = _inventoryMethods.UseItem(
      "", itemId.Str(), quantity, inventory->Id().CreateServerInventoryIdentifier(),
      Once(std::move(trackVars)));
  // A claim needs its own follow-up, because a refusal must also undo the wallet change. Other
  // uses touch only the inventory and are tracked plainly.
  if (credit) {
    _orbellSynchronization.TrackRequest(Claimed(std::move(request), *credit, inventory->Id()),
                                        inventory->Id());
  } else {
    Track(std::move(request), inventory->Id());
  }
  // PredictItemRemoval saves its own change, but a regenerating claim only sets last_emptied on
  // the item, and this save is what keeps it.
  UpdatePersistedInventory(*inventory);
  return Result::AsSuccess();
}

// A refused claim takes its credit back. Either way the balances are fetched, since a purchase's
// answer may have replaced the prediction in the meantime.
Task<> OrbellBackendAdapter::Claimed(Task<orbell::InventoryResponse> request, Credit credit,
                                     InventoryId inventoryId) {
  if (!co_await Answered(std::move(request))) {
    // Adds the opposite amount instead of restoring an earlier balance, so other changes made in
    // the meantime survive: a claim of 150 is undone by -150.
    _walletStorage.PredictChange(credit.Currency, -credit.Amount);
    // The used item or the new last_emptied is not undone here; the fetch is there to bring back
    // the server's state.
    FetchInventory(inventoryId);
  }
  _commerceMethods.RequestGetAllBalancesBatch().IgnoreFailure();
}

ExpectSuccess<UseItemErrorCode> OrbellBackendAdapter::UseItem(const std::string& templateName,
                                                              std::int64_t quantity,
                                                              const InventoryId& inventoryId,
                                                              TrackVars trackVars) {
  const Inventory& inventory = GetOrCreateInventory(inventoryId, true);
  // Takes the first match in the order in which the items came, and the quantity is checked
  // against that item alone. Two unstackable items of 1 each do not satisfy a use of 2, which
  // gives NotEnoughQuantity.
  const auto first = std::ranges::find_if(inventory.OwnItems(), [&](const auto& item) {
    return item->Template().Name() == templateName;
  });
  if (first == inventory.OwnItems().end()) {
    InventoryLog::Error::ItemWithTemplateNotFound(templateName);
    return ExpectSuccess<UseItemErrorCode>::AsFailure(UseItemErrorCode::ItemNotFound);
  }
  return UseItem((*first)->Id(), quantity, std::move(trackVars));
}

ExpectSuccess<SetAttributeErrorCode> OrbellBackendAdapter::SetAttributes(const ItemId& itemId,
                                                                         const Values& values,
                                                                         TrackVars trackVars) {
  using Result = ExpectSuccess<SetAttributeErrorCode>;
  const auto [inventory, item] = FindItem(itemId);
  if (!item) {
    InventoryLog::Error::ItemNotFound(itemId);
    return Result::AsFailure(SetAttributeErrorCode::ItemNotFound);
  }
  const auto lacking = [&](const BoxedAttributeValue& value) {
    return !item->FindAttribute(value.Key);
  };
  // All keys are checked before the first write, so a missing one leaves the item unchanged, and
  // each missing key is logged. Unlike GrowStack, this adds no attribute that the item lacks, even
  // if its template declares it.
  if (std::ranges::any_of(values, lacking)) {
    for (const BoxedAttributeValue& value : values) {
      if (lacking(value)) InventoryLog::Error::ItemAttributeNotFound(value.Key);
    }
    return Result::AsFailure(SetAttributeErrorCode::AttributeNotFound);
  }
  // Written in the given order, so of two values for the same key the later one stays.
  for (const BoxedAttributeValue& value : values)
    _attributeStringSerializer.UpdateAttributeBoxed(*item->FindAttribute(value.Key),
                                                    value.BoxedValue);

  Track(_inventoryMethods.UpdateItemAttributes(itemId.Str(), BundleUpdatesOf(values),
                                               inventory->Id().CreateServerInventoryIdentifier(),
                                               Once(std::move(trackVars))),
        inventory->Id());
  UpdatePersistedInventory(*inventory);
  return Result::AsSuccess();
}

}  // namespace tessary::economy
