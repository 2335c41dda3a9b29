/*
 * Shows product items in the player's default inventory by local prediction, then fetches the
 * inventory to bring it in line with the server. PredictAddition hands out ids that RevertAddition
 * later needs to undo the same addition. GenerateItemIds makes ids beforehand, and ShowGranted
 * predicts the items under them. In all of these, a stackable template uses one item for the whole
 * count and other templates use one item per unit.
 */
#include "economy/inventory/inventory_product_items.h"

#include <algorithm>

#include "foundation/logging/core_logger.h"

namespace tessary::economy {
namespace {

constexpr std::string_view kTag = "PurchasingApi";

}  // namespace

InventoryProductItems::InventoryProductItems(IInventoryApi& inventoryApi)
    : _inventoryApi(inventoryApi) {
  inventoryApi.Templates().TemplatesUpdated.Subscribe(*this,
                                                      [this] { TemplatesChanged.RaiseGuarded(); });
}

// Matches the exact name by a linear search, and gives null for an unknown template.
const IReadOnlyItemTemplate* InventoryProductItems::FindTemplate(
    std::string_view templateName) const {
  const auto templates = _inventoryApi.Templates().Templates();
  const auto found = std::ranges::find(templates, templateName, &IReadOnlyItemTemplate::Name);
  return found == templates.end() ? nullptr : *found;
}

const IReadOnlyItem* InventoryProductItems::FindStack(
    const IReadOnlyItemTemplate& itemTemplate) const {
  if (!itemTemplate.Stackable()) return nullptr;
  const auto inventory = _inventoryApi.User().GetDefaultInventory();
  // Without a user there is no inventory to search, which callers see the same way as having no
  // stack.
  if (inventory.HasFailed()) return nullptr;
  for (const IReadOnlyItem* item : inventory.Value()->Items()) {
    if (item->Template().Name() == itemTemplate.Name()) return item;
  }
  return nullptr;
}

// No value means that the prediction failed. An empty list means that it worked without new items,
// and RevertAddition relies on that difference.
std::optional<IProductItems::ItemIds> InventoryProductItems::PredictAddition(
    const ItemAmount& items) {
  IUserInventories& user = _inventoryApi.User();
  const auto predicted = user.PredictItemAddition(items.TemplateName, items.Count, {},
                                                  user.DefaultInventoryNamespace());
  if (predicted.HasFailed()) {
    CoreLogger::LogWarning("Item Prediction didn't succeed. " + ToText(predicted.Error()), kTag);
    return std::nullopt;
  }
  ItemIds ids;
  for (const ItemId& id : predicted.Value()) ids.push_back(id.Str());
  return ids;
}

void InventoryProductItems::RevertAddition(const ItemAmount& items, const ItemIds& predicted) {
  IUserInventories& user = _inventoryApi.User();
  const auto inventory = user.GetDefaultInventory();
  const auto takeBack = [&](const IReadOnlyItem* item, std::int64_t quantity) {
    // The item may be gone by now, in which case there is nothing to take back.
    if (!item) return;
    const auto removed = user.PredictItemRemoval(item->Id(), quantity);
    if (removed.HasFailed())
      CoreLogger::LogWarning("Item revert didn't succeed. " + ToText(removed.Error()), kTag);
  };
  const IReadOnlyItemTemplate* itemTemplate = FindTemplate(items.TemplateName);
  // Without the template there is no telling whether the items stack, so nothing is removed
  // locally and only a fetch is made.
  if (!itemTemplate) return Fetch();
  if (predicted.empty()) {
    // A stack grew by exactly this much.
    takeBack(FindStack(*itemTemplate), items.Count);
  } else if (inventory.HasSucceeded()) {
    // A new stack holds the whole count; other items one each.
    for (const std::string& id : predicted) {
      // For a count of 3, a new stack has one id and loses 3, while three separate items lose 1
      // each.
      takeBack((*inventory.Value())[ItemId::FromString(id)],
               itemTemplate->Stackable() ? items.Count : 1);
    }
  }
  // Runs even when a removal failed, so the fetch can still correct what is shown.
  Fetch();
}

// For a count of 3 this gives no ids if a stack exists, one id for a new stack, and three for
// items that don't stack. It throws for an unknown template or a failed id, and then returns none
// of the ids made so far.
IProductItems::ItemIds InventoryProductItems::GenerateItemIds(const ItemAmount& items) {
  const IReadOnlyItemTemplate* itemTemplate = FindTemplate(items.TemplateName);
  if (!itemTemplate)
    throw std::invalid_argument("Couldn't generate ItemId for " + items.TemplateName);
  ItemIds ids;
  if (FindStack(*itemTemplate)) return ids;
  const std::int64_t count = itemTemplate->Stackable() ? 1 : items.Count;
  for (std::int64_t i = 0; i < count; ++i) {
    const auto id = _inventoryApi.GenerateItemId();
    if (id.HasFailed())
      throw std::runtime_error("Couldn't generate ItemId for " + items.TemplateName);
    ids.push_back(id.Value().Str());
  }
  return ids;
}

void InventoryProductItems::ShowGranted(const ItemAmount& items, const ItemIds& ids) {
  IUserInventories& user = _inventoryApi.User();
  std::vector<ItemId> itemIds;
  for (const std::string& id : ids) itemIds.push_back(ItemId::FromString(id));
  // A record of the server may have brought them already.
  const auto inventory = user.GetDefaultInventory();
  // One id already present is enough to skip the prediction, which would otherwise add the same
  // items twice. With an empty list nothing matches, and the prediction runs.
  if (inventory.HasSucceeded() && std::ranges::any_of(itemIds, [&](const ItemId& id) {
        return (*inventory.Value())[id] != nullptr;
      })) {
    return Fetch();
  }
  const auto shown = user.PredictItemAddition(items.TemplateName, items.Count, itemIds, {},
                                              user.DefaultInventoryNamespace());
  if (shown.HasFailed())
    CoreLogger::LogWarning("Item Prediction didn't succeed. " + ToText(shown.Error()), kTag);
  Fetch();
}

// The result is dropped, as callers have no use for it here; UserInventories logs a missing user
// itself.
void InventoryProductItems::Fetch() {
  IUserInventories& user = _inventoryApi.User();
  user.FetchInventory(user.DefaultInventoryNamespace());
}

}  // namespace tessary::economy
