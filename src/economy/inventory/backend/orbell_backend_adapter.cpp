/*
 * Keeps a local model of item templates and inventories equal to what the server sends. Server
 * records come in through subscribed events or, at start, from the caches; templates have to be
 * applied before inventories, because an item whose template is unknown is skipped. An inventory
 * record passes the synchronization's gate, is compared with the model item by item, and the
 * result is saved back through the inventory methods. Outgoing requests are wrapped in a coroutine
 * that logs failures and are registered with the synchronization, which decides when a record may
 * be applied. Gaps between templates and items, and local expiries, end in a new fetch.
 */
#include "economy/inventory/backend/orbell_backend_adapter.h"

#include <algorithm>

#include "backend/services/commerce/i_commerce_methods.h"
#include "economy/inventory/items/date_time_extensions.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/time/clock.h"

namespace tessary::economy {
namespace {

using namespace DateTimeExtensions;

// Returns the default text from the first configuration that matches both names; a bundle that
// matches without the attribute does not stop the search. Throws when there is none, and
// ItemTemplatesUpdated catches that, so just the template being read is skipped. The reference
// points into the response and is good only as long as the response is.
const std::string& DefaultOf(const orbell::InventoryTemplatesResponse& response,
                             const std::string& bundleName, const std::string& attributeName) {
  for (const orbell::AttributeBundleTemplate& bundle : response.AttributeBundleTemplates) {
    if (bundle.Name != bundleName) continue;
    for (const orbell::AttributeConfiguration& attribute : bundle.TemplateAttributes) {
      if (attribute.Name == attributeName) return attribute.DefaultValue;
    }
  }
  throw std::logic_error("Sequence contains no matching element");
}

}  // namespace

// The watcher receives this adapter while it is still being constructed. That works because
// members are initialized in declaration order and the watcher is declared last, so the lists it
// may read exist already, though they are still empty.
OrbellBackendAdapter::OrbellBackendAdapter(
    vantor::IInventoryMethods& inventoryMethods,
    IOrbellSynchronization<InventoryId>& orbellSynchronization,
    vantor::ICommerceMethods& commerceMethods,
    const AttributeSerializerSettings& attributeSerializerSettings, IWalletStorage& walletStorage)
    : _inventoryMethods(inventoryMethods),
      _orbellSynchronization(orbellSynchronization),
      _commerceMethods(commerceMethods),
      _walletStorage(walletStorage),
      _attributeStringSerializer(attributeSerializerSettings),
      _itemExpirationWatcher(std::make_unique<ItemExpirationWatcher>(*this)) {
  inventoryMethods.OnItemTemplatesUpdated.Subscribe(*this,
                                                    &OrbellBackendAdapter::ItemTemplatesUpdated);
  inventoryMethods.OnInventoryUpdated.Subscribe(*this, &OrbellBackendAdapter::InventoryUpdated);
  inventoryMethods.OnInventoriesCleared.Subscribe(*this, &OrbellBackendAdapter::InventoryCleared);
  orbellSynchronization.ClientBehindServer.Subscribe(*this,
                                                     &OrbellBackendAdapter::ClientBehindServer);
  // The restore calls the handlers directly and does not wait for an event, so data the module
  // held before the subscriptions above is not missed.
  UpdateTemplatesAndInventoriesFromCache();
  // Subscribed before RefreshWatch, so that an expiry found during that call already has its
  // handler.
  _itemExpirationWatcher->ItemsExpired.Subscribe(*this, &OrbellBackendAdapter::ItemsExpired);
  _itemExpirationWatcher->RefreshWatch();
}

std::vector<const IReadOnlyItemTemplate*> OrbellBackendAdapter::Templates() const {
  std::vector<const IReadOnlyItemTemplate*> templates;
  // The map orders the result by template name. UpdateTemplate changes a known template in place,
  // so a pointer handed out here still shows the current state after an update.
  for (const auto& [name, itemTemplate] : _templates) templates.push_back(itemTemplate.get());
  return templates;
}

std::vector<const IReadOnlyInventory*> OrbellBackendAdapter::Inventories() const {
  std::vector<const IReadOnlyInventory*> inventories;
  for (const auto& inventory : _inventories) inventories.push_back(inventory.get());
  return inventories;
}

ExpectSuccess<> OrbellBackendAdapter::FetchTemplates() {
  // The answer is not awaited: new templates come in through OnItemTemplatesUpdated. A failed
  // request leaves the known templates as they are.
  _inventoryMethods.ListTemplates().IgnoreFailure();
  return ExpectSuccess<>::AsSuccess();
}

ExpectSuccess<> OrbellBackendAdapter::FetchInventory(const InventoryId& inventoryId) {
  // The last argument turns off the refetch on failure. With it on, a failed fetch would start
  // another fetch, and that one another, for as long as the server could not be reached.
  Track(_inventoryMethods.GetInventory(inventoryId.CreateServerInventoryIdentifier()), inventoryId,
        false);
  return ExpectSuccess<>::AsSuccess();
}

void OrbellBackendAdapter::UpdateTemplatesAndInventoriesFromCache() {
  const orbell::InventoryTemplatesResponse& templates = _inventoryMethods.InventoryTemplates();
  // Both lists are needed, as the defaults of template attributes come from the bundle templates.
  // This step precedes the inventories because AddItemFromRecord can only build items of known
  // templates.
  if (!templates.AttributeBundleTemplates.empty() && !templates.ItemTemplates.empty())
    ItemTemplatesUpdated(templates);

  // Identifiers the server has already answered for in this run. Their saved copies are passed
  // over below, so that older saved data does not overwrite newer server data.
  std::vector<orbell::InventoryIdentifier> answered;
  for (const orbell::InventoryResponse& response : _inventoryMethods.LastServerInventories()) {
    // Goes straight to UpdateInventory, without asking the synchronization. True saves the result;
    // the saved inventories below pass false, since they are what the store already holds.
    UpdateInventory(response, true);
    if (response.Inventory) answered.push_back(response.Inventory->Identifier);
  }
  for (const orbell::InventoryResponse& response : _inventoryMethods.PersistedInventories()) {
    if (response.Inventory &&
        std::ranges::find(answered, response.Inventory->Identifier) == answered.end())
      UpdateInventory(response, false);
  }
}

void OrbellBackendAdapter::ItemTemplatesUpdated(
    const orbell::InventoryTemplatesResponse& response) {
  // An empty list changes nothing and raises no event. Likewise, a known template that the
  // response does not list stays in place.
  if (response.ItemTemplates.empty()) return;
  for (const orbell::ItemTemplate& record : response.ItemTemplates) {
    // One template that cannot be read, fresh or kept from an earlier start, spoils no other.
    try {
      if (ItemTemplate* known = FindTemplate(record.Name)) {
        UpdateTemplate(*known, record, response);
      } else {
        AddTemplate(record, response);
      }
    } catch (const std::exception& error) {
      CoreLogger::LogError("Item template " + record.Name + " is skipped: " + error.what(),
                           kLogTag);
    }
  }
  // Runs after the whole batch, so items are compared with the new state of the templates, and
  // before the event, so listeners see items that are already completed.
  RefreshItemsAgainstTemplates();
  TemplatesUpdated.Raise();
}

// Both lists are filled before _templates is touched, so an unreadable attribute or a lacking
// default leaves no half-made template behind.
void OrbellBackendAdapter::AddTemplate(const orbell::ItemTemplate& record,
                                       const orbell::InventoryTemplatesResponse& response) {
  AttributeList templateAttributes, itemAttributeTemplates;
  for (const orbell::TemplateAttributeBundle& bundle : record.AttributeBundles) {
    for (const orbell::ItemAttribute& attribute : bundle.TemplateAttributes) {
      templateAttributes.Add(_attributeStringSerializer.Deserialize(
          attribute.Name, bundle.Name, attribute.Type, attribute.Value,
          DefaultOf(response, bundle.Name, attribute.Name)));
    }
    for (const orbell::ItemAttribute& attribute : bundle.ItemAttributes) {
      // The value text serves as the default too: an item attribute sent as 5 starts with value 5
      // and default 5.
      itemAttributeTemplates.Add(_attributeStringSerializer.Deserialize(
          attribute.Name, bundle.Name, attribute.Type, attribute.Value, attribute.Value));
    }
  }
  auto made = std::make_unique<ItemTemplate>(
      record.Name, record.Active, record.Stackable,
      UseItemExtensions::GetUseActionFromOrbellString(record.ActionType),
      GetExpirationDuration(record.ExpirationDurationMs), std::move(templateAttributes),
      std::move(itemAttributeTemplates));
  // Stored before the event is raised, so a listener that asks for the templates already finds
  // this one.
  const ItemTemplate& added = *(_templates[record.Name] = std::move(made));
  TemplateAdded.Raise(added);
}

void OrbellBackendAdapter::UpdateTemplate(ItemTemplate& itemTemplate,
                                          const orbell::ItemTemplate& record,
                                          const orbell::InventoryTemplatesResponse& response) {
  const auto warnAdded = [&](const std::string& name) {
    CoreLogger::LogWarning("Attribute " + name + " not found on local template " +
                               itemTemplate.Name() + ", adding new attribute with default value.",
                           kLogTag);
  };
  for (const orbell::TemplateAttributeBundle& bundle : record.AttributeBundles) {
    for (const orbell::ItemAttribute& attribute : bundle.ItemAttributes) {
      if (ItemAttribute* known =
              itemTemplate.FindItemAttributeTemplate({bundle.Name, attribute.Name})) {
        // This changes the template's own attribute. Items that already hold the attribute keep
        // their value, because RefreshItemsAgainstTemplates only adds those that are absent.
        _attributeStringSerializer.UpdateAttribute(*known, attribute.Value, attribute.Value);
      } else {
        itemTemplate.AddItemAttributeTemplate(_attributeStringSerializer.Deserialize(
            attribute.Name, bundle.Name, attribute.Type, attribute.Value, attribute.Value));
        warnAdded(attribute.Name);
      }
    }
    for (const orbell::ItemAttribute& attribute : bundle.TemplateAttributes) {
      if (ItemAttribute* known =
              itemTemplate.FindTemplateAttribute({bundle.Name, attribute.Name})) {
        _attributeStringSerializer.UpdateAttribute(*known, attribute.Value, attribute.Value);
      } else {
        itemTemplate.AddTemplateAttribute(_attributeStringSerializer.Deserialize(
            attribute.Name, bundle.Name, attribute.Type, attribute.Value,
            DefaultOf(response, bundle.Name, attribute.Name)));
        warnAdded(attribute.Name);
      }
    }
  }
  itemTemplate.SetActive(record.Active);
  itemTemplate.SetUseAction(UseItemExtensions::GetUseActionFromOrbellString(record.ActionType));
  itemTemplate.SetExpirationDuration(GetExpirationDuration(record.ExpirationDurationMs));
}

void OrbellBackendAdapter::RefreshItemsAgainstTemplates() {
  for (const auto& inventory : _inventories) {
    bool updateRequired = false;
    for (const auto& item : inventory->OwnItems()) {
      const ItemTemplate& itemTemplate = item->Template();
      for (const auto& attribute : itemTemplate.ItemAttributeTemplates()) {
        // Each item gets its own clone, since its value changes independently of the template and
        // of other items.
        if (!item->Attributes().Contains(attribute->Key()))
          item->AddAttribute(_attributeStringSerializer.CloneAttribute(*attribute));
      }
      // The expiry follows the template's current duration. An item created at 12:00 with a
      // duration of two hours expires at 14:00; if the template no longer has a duration, the
      // expiry is cleared.
      const auto& duration = itemTemplate.ExpirationDuration();
      if (!duration) {
        item->SetExpiresAtUtc(std::nullopt);
      } else if (const auto created = item->CreatedAtUtc()) {
        item->SetExpiresAtUtc(*created + *duration);
      } else {
        // Without a creation time the duration counts from now, which is only an estimate: the
        // item above, refreshed at 13:00, would get 15:00. The fetch below asks for the server's
        // own expiry, which UpdateItem then sets.
        item->SetExpiresAtUtc(Clock::UtcNow() + *duration);
        updateRequired = true;
      }
    }
    // Checked after the item loop, so an inventory with several estimated expiries is fetched
    // once.
    if (updateRequired) {
      CoreLogger::LogWarning("Inventory " + inventory->Id().Namespace + " update required.",
                             kLogTag);
      FetchInventory(inventory->Id());
    }
  }
}

void OrbellBackendAdapter::InventoryUpdated(const orbell::InventoryResponse& response) {
  if (!response.Inventory) return;
  // A record that does not pass is not stored here. ClientBehindServer later reads the latest one
  // from the inventory methods, so records in between are simply passed over.
  if (_orbellSynchronization.GetClientBehindServer(
          InventoryId::From(response.Inventory->Identifier)))
    UpdateInventory(response, true);
}

// Looks up the last server record of this inventory and sends it through InventoryUpdated, so the
// gate is asked again before anything changes. Without such a record nothing happens.
void OrbellBackendAdapter::ClientBehindServer(const InventoryId& inventoryId) {
  for (const orbell::InventoryResponse& response : _inventoryMethods.LastServerInventories()) {
    if (response.Inventory && InventoryId::From(response.Inventory->Identifier) == inventoryId)
      return InventoryUpdated(response);
  }
}

// Makes the inventory match the record by item id. With A and B held locally and B and C in the
// record, A is removed, B updated and C added. A predicted item whose id the server does not list
// is taken back in the same way.
void OrbellBackendAdapter::UpdateInventory(const orbell::InventoryResponse& response,
                                           bool updatePersistence) {
  if (!response.Inventory) return;
  const orbell::Inventory& record = *response.Inventory;
  // No fetch for a new inventory, as its contents are already at hand.
  Inventory& inventory = GetOrCreateInventory(InventoryId::From(record.Identifier), false);

  // Collected first and removed afterwards, because RemoveItem changes the list that the loop
  // walks.
  std::vector<Item*> gone;
  for (const auto& item : inventory.OwnItems()) {
    if (std::ranges::none_of(record.Items,
                             [&](const auto& kept) { return kept.Id == item->Id().Str(); }))
      gone.push_back(item.get());
  }
  for (Item* item : gone) inventory.RemoveItem(*item);

  bool mismatch = false;
  for (const orbell::InventoryItem& recordItem : record.Items) {
    if (Item* item = inventory.Find(ItemId::FromString(recordItem.Id))) {
      // The call has to stand to the left of the or: the other way round, the first mismatch would
      // short-circuit it and the remaining items would not be updated.
      mismatch = UpdateItem(*item, recordItem) || mismatch;
    } else {
      mismatch = AddItemFromRecord(inventory, recordItem) || mismatch;
    }
  }
  if (mismatch) {
    CoreLogger::LogWarning(
        "Some items have been updated with fallback default values, templates update required.",
        kLogTag);
    // Both are asked for, since new templates alone do not bring back an item that was skipped.
    // This does not go on endlessly: FirstMismatch answers true once per name, so an answer with
    // the same gap ends here.
    FetchTemplates();
    FetchInventory(inventory.Id());
  }
  if (updatePersistence) UpdatePersistedInventory(inventory);
}

// Sets quantity and expiry, then each attribute in the record by one of three ways: the item's
// own, a clone of the one its template declares, or one built from the record alone. Returns true
// only if the last case occurred for a name not seen before.
bool OrbellBackendAdapter::UpdateItem(Item& item, const orbell::InventoryItem& record) {
  item.SetQuantity(record.Quantity);
  item.SetExpiresAtUtc(GetExpirationDate(record.ExpiresAtUtcMs));
  bool mismatch = false;
  const ItemTemplate& itemTemplate = item.Template();
  for (const orbell::AttributeBundle& bundle : record.AttributeBundles) {
    for (const orbell::ItemAttribute& attribute : bundle.Attributes) {
      const ItemAttributeKey key{bundle.Name, attribute.Name};
      if (ItemAttribute* own = item.FindAttribute(key)) {
        _attributeStringSerializer.UpdateAttribute(*own, attribute.Value);
      } else if (const ItemAttribute* declared = itemTemplate.ItemAttributeTemplates().Find(key)) {
        // Cloning keeps the kind and default declared by the template; the type tag in the record
        // is not consulted. The server's value is then written over the clone before the item
        // receives it.
        auto clone = _attributeStringSerializer.CloneAttribute(*declared);
        _attributeStringSerializer.UpdateAttribute(*clone, attribute.Value);
        item.AddAttribute(std::move(clone));
      } else {
        // With no declaration to go by, the record's tag decides the kind and its value doubles as
        // the default. A later template refresh finds the key present and does not replace it.
        item.AddAttribute(_attributeStringSerializer.Deserialize(
            attribute.Name, bundle.Name, attribute.Type, attribute.Value, attribute.Value));
        // The key joins the three names, as in sword/stats/damage. The first such item returns
        // true and causes a fetch; the next one with the same gap is only logged.
        mismatch = FirstMismatch(itemTemplate.Name() + "/" + bundle.Name + "/" + attribute.Name) ||
                   mismatch;
        CoreLogger::LogError(
            "Attribute " + attribute.Name + " not found on item " + itemTemplate.Name() +
                ", attribute initialized with fallback default value, but some template "
                "attributes may be missing, related requests may fail!",
            kLogTag);
      }
    }
  }
  return mismatch;
}

// Collects the attributes first and builds the item last, so the inventory receives it complete.
// Returns whether a gap was found for the first time, as UpdateItem does.
bool OrbellBackendAdapter::AddItemFromRecord(Inventory& inventory,
                                             const orbell::InventoryItem& record) {
  ItemTemplate* itemTemplate = FindTemplate(record.TemplateName);
  if (!itemTemplate) {
    CoreLogger::LogError("Template " + record.TemplateName + " not found, item addition skipped.",
                         kLogTag);
    // Asked for once: a template that the server does not list will not come by asking again.
    return FirstMismatch(record.TemplateName);
  }
  bool mismatch = false;
  AttributeList attributes;
  for (const orbell::AttributeBundle& bundle : record.AttributeBundles) {
    for (const orbell::ItemAttribute& attribute : bundle.Attributes) {
      const ItemAttributeKey key{bundle.Name, attribute.Name};
      if (const ItemAttribute* declared = itemTemplate->ItemAttributeTemplates().Find(key)) {
        auto clone = _attributeStringSerializer.CloneAttribute(*declared);
        _attributeStringSerializer.UpdateAttribute(*clone, attribute.Value);
        attributes.Add(std::move(clone));
      } else {
        attributes.Add(_attributeStringSerializer.Deserialize(
            attribute.Name, bundle.Name, attribute.Type, attribute.Value, attribute.Value));
        mismatch = FirstMismatch(itemTemplate->Name() + "/" + bundle.Name + "/" + attribute.Name) ||
                   mismatch;
        CoreLogger::LogError(
            "Attribute " + attribute.Name + " not found on template " + itemTemplate->Name() +
                ", attribute initialized with fallback default value, but some template "
                "attributes may be missing, related requests may fail!",
            kLogTag);
      }
    }
  }
  // The item takes the server's id, by which the next UpdateInventory finds it again.
  inventory.AddItem(std::make_unique<Item>(ItemId::FromString(record.Id), record.Quantity,
                                           GetExpirationDate(record.ExpiresAtUtcMs),
                                           std::move(attributes), *itemTemplate));
  return mismatch;
}

void OrbellBackendAdapter::InventoryCleared() {
  // The list is emptied before any event is raised. A listener that asks for an inventory
  // meanwhile gets a new one, and the loop below is not disturbed.
  auto inventories = std::exchange(_inventories, {});
  for (auto& inventory : inventories) {
    std::vector<Item*> items;
    for (const auto& item : inventory->OwnItems()) items.push_back(item.get());
    for (Item* item : items) inventory->RemoveItem(*item);
    inventory->MarkAsRemoved();
    InventoryRemoved.Raise(*inventory);
    // Moving the pointer leaves the inventory at its address, so references given out by
    // GetInventory stay valid.
    _cleared.push_back(std::move(inventory));
  }
}

// The watcher hands over read-only views, so the inventory and its items are looked up again by id
// to get objects that may be changed. An inventory that has been cleared, or an item already
// removed, is passed over. The removal is local; the fetch at the end lets the server's record
// confirm or correct it.
void OrbellBackendAdapter::ItemsExpired(const IReadOnlyInventory& expiredIn,
                                        const std::vector<const IReadOnlyItem*>& items) {
  const auto holder = std::ranges::find_if(
      _inventories, [&](const auto& inventory) { return inventory->Id() == expiredIn.Id(); });
  if (holder == _inventories.end()) return;
  Inventory& inventory = **holder;
  for (const IReadOnlyItem* expired : items) {
    if (Item* item = inventory.Find(expired->Id())) inventory.RemoveItem(*item);
  }
  FetchInventory(inventory.Id());
}

Inventory& OrbellBackendAdapter::GetOrCreateInventory(const InventoryId& id,
                                                      bool fetchIfNotExists) {
  for (const auto& inventory : _inventories) {
    if (inventory->Id() == id) return *inventory;
  }
  // The reference is to the inventory and not to its slot in the vector, so it survives later
  // growth of the list.
  Inventory& made = *_inventories.emplace_back(std::make_unique<Inventory>(id));
  if (fetchIfNotExists) FetchInventory(id);
  // Raised when the inventory is stored but still empty: UpdateInventory fills it only after this
  // call returns.
  InventoryAdded.Raise(made);
  return made;
}

void OrbellBackendAdapter::UpdatePersistedInventory(const IReadOnlyInventory& inventory) {
  orbell::Inventory record{.Identifier = inventory.Id().CreateServerInventoryIdentifier()};
  for (const IReadOnlyItem* item : inventory.Items()) {
    // This reference holds for one pass of the loop; the next emplace_back may move the items.
    orbell::InventoryItem& kept = record.Items.emplace_back();
    kept.Id = item->Id().Str();
    kept.Quantity = static_cast<int>(item->Quantity());
    // An item without an expiry leaves the field at its initial value.
    if (item->ExpiresAtUtc()) kept.ExpiresAtUtcMs = GetTimestamp(*item->ExpiresAtUtc());
    kept.TemplateName = item->Template().Name();
    for (const ItemAttribute* attribute : item->GetAttributes()) {
      const SerializedAttribute text = _attributeStringSerializer.Serialize(*attribute);
      // Groups the flat attribute list by bundle, in order of first appearance: stats/damage,
      // look/color, stats/speed become stats with two attributes and look with one. The insert
      // returns an iterator to the new bundle, which is needed because the old one may be invalid
      // by then.
      auto bundle =
          std::ranges::find(kept.AttributeBundles, text.BundleName, &orbell::AttributeBundle::Name);
      if (bundle == kept.AttributeBundles.end())
        bundle = kept.AttributeBundles.insert(bundle, {.Name = text.BundleName});
      bundle->Attributes.push_back({text.Name, text.Type, text.Value});
    }
  }
  _inventoryMethods.SetLocalInventory({.Inventory = std::move(record)});
}

// Searches all inventories, since callers may know nothing but the item id. The holder is returned
// with the item because requests are tracked per inventory; both are null when nothing is found.
OrbellBackendAdapter::Found OrbellBackendAdapter::FindItem(const ItemId& itemId) const {
  for (const auto& inventory : _inventories) {
    if (Item* item = inventory->Find(itemId)) return {inventory.get(), item};
  }
  return {};
}

ItemTemplate* OrbellBackendAdapter::FindTemplate(std::string_view name) const {
  // The map's transparent comparison allows a lookup by string_view without building a string.
  const auto found = _templates.find(name);
  return found == _templates.end() ? nullptr : found->second.get();
}

// Meant to be called once for each change, before sending. Sending the same variables again
// repeats the id, so the server counts one change; calling this again would make it a second one.
orbell::TrackVars OrbellBackendAdapter::Once(TrackVars trackVars) {
  trackVars.BackingMap()[std::string(kInventoryRequestIdKey)] = Guid::NewGuid().ToString();
  return trackVars;
}

void OrbellBackendAdapter::Track(Task<orbell::InventoryResponse> request,
                                 const InventoryId& inventoryId, bool refetchOnFailure) {
  // The synchronization receives the wrapped task, not the bare request, so an ordinary failure is
  // already logged and handled before the request counts as finished.
  _orbellSynchronization.TrackRequest(Logged(std::move(request), inventoryId, refetchOnFailure),
                                      inventoryId);
}

Task<bool> OrbellBackendAdapter::Answered(Task<orbell::InventoryResponse> request) {
  try {
    // The response itself is dropped, as only success matters here; records reach the model
    // through OnInventoryUpdated.
    co_await request;
    co_return true;
  } catch (const OperationCanceled&) {
    // A cancellation is passed on and not turned into false, so Logged ends there and starts no
    // new fetch.
    throw;
  } catch (const std::exception& failure) {
    CoreLogger::LogError(failure.what(), kLogTag);
  }
  co_return false;
}

// A change whose answer was lost may have been made all the same: the server is asked, and its
// answer counts once no other request of the inventory is pending.
Task<> OrbellBackendAdapter::Logged(Task<orbell::InventoryResponse> request,
                                    InventoryId inventoryId, bool refetchOnFailure) {
  // The id is taken by value because the coroutine goes on after Track has returned, when a
  // reference to the caller's id might no longer be valid.
  const bool answered = co_await Answered(std::move(request));
  // The new fetch is registered before this task ends, so there is no moment between the two when
  // the inventory seems to have no request pending.
  if (!answered && refetchOnFailure) FetchInventory(inventoryId);
}

}  // namespace tessary::economy
