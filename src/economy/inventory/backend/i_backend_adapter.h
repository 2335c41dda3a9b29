// The seam between the inventory API and a backend. Every operation changes the local model before
// it returns and answers at once; the backend's answers are reconciled later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/connector/records/track_vars.h"
#include "economy/inventory/inventories/inventory.h"
#include "economy/inventory/inventory_errors.h"
#include "foundation/results/expect.h"

namespace tessary::economy {

struct ItemAddition {
  std::string TemplateName;
  std::int64_t Quantity = 0;
  std::vector<BoxedAttributeValue> AttributeValues;
};

class IBackendAdapter {
 public:
  using TrackVars = orbell::TrackVars;
  using Values = std::vector<BoxedAttributeValue>;

  virtual ~IBackendAdapter() = default;

  virtual const std::string& DefaultNamespace() const = 0;
  virtual std::vector<const IReadOnlyItemTemplate*> Templates() const = 0;
  // Both ask and succeed at once; what comes back arrives through the events.
  virtual ExpectSuccess<> FetchTemplates() = 0;
  virtual ExpectSuccess<> FetchInventory(const InventoryId& inventoryId) = 0;
  // The first request for an id makes the inventory, empty, and fetches it.
  virtual const IReadOnlyInventory& GetInventory(const InventoryId& inventoryId) = 0;
  virtual std::vector<const IReadOnlyInventory*> Inventories() const = 0;

  virtual ExpectSuccess<AddItemErrorCode> AddItem(const std::string& templateName,
                                                  std::int64_t quantity, const Values& values,
                                                  const InventoryId& inventoryId,
                                                  TrackVars trackVars) = 0;
  // Every entry is checked before any is added. The callback hears whether the server took them.
  virtual ExpectSuccess<AddItemErrorCode> AddItems(const std::vector<ItemAddition>& additions,
                                                   const InventoryId& inventoryId,
                                                   std::function<void(bool)> syncResultCallback,
                                                   TrackVars trackVars) = 0;
  virtual ExpectSuccess<RemoveItemErrorCode> RemoveItem(const ItemId& itemId, std::int64_t quantity,
                                                        TrackVars trackVars) = 0;
  virtual ExpectSuccess<UseItemErrorCode> UseItem(const ItemId& itemId, std::int64_t quantity,
                                                  TrackVars trackVars) = 0;
  // The first item of the template in that inventory.
  virtual ExpectSuccess<UseItemErrorCode> UseItem(const std::string& templateName,
                                                  std::int64_t quantity,
                                                  const InventoryId& inventoryId,
                                                  TrackVars trackVars) = 0;
  // In one request. A value of another kind than the item's attribute is an InvalidCast, which
  // leaves the values before it set.
  virtual ExpectSuccess<SetAttributeErrorCode> SetAttributes(const ItemId& itemId,
                                                             const Values& values,
                                                             TrackVars trackVars) = 0;

  // Local only, with new ids: none when a stack grew.
  virtual Expect<std::vector<ItemId>, AddItemErrorCode> PredictItemAddition(
      const std::string& templateName, std::int64_t quantity, const Values& values,
      const InventoryId& inventoryId) = 0;
  // Local only, with the ids given: one for a new stack, one each for other items.
  virtual ExpectSuccess<AddItemErrorCode> PredictItemAddition(const std::string& templateName,
                                                              std::int64_t quantity,
                                                              const std::vector<ItemId>& itemIds,
                                                              const Values& values,
                                                              const InventoryId& inventoryId) = 0;
  virtual ExpectSuccess<RemoveItemErrorCode> PredictItemRemoval(const ItemId& itemId,
                                                                std::int64_t quantity) = 0;
  virtual Expect<ItemId> GenerateItemId() = 0;

  template <class T>
  ExpectSuccess<SetAttributeErrorCode> SetAttribute(const ItemId& itemId,
                                                    const ItemAttributeDescriptor<T>& descriptor,
                                                    T value, TrackVars trackVars = {}) {
    return SetAttributes(itemId, {BoxedAttributeValue::Create(descriptor, std::move(value))},
                         std::move(trackVars));
  }

  Event<const IReadOnlyItemTemplate&> TemplateAdded;
  // Once after each batch of template changes.
  Event<> TemplatesUpdated;
  Event<const IReadOnlyInventory&> InventoryAdded;
  Event<const IReadOnlyInventory&> InventoryRemoved;
};

}  // namespace tessary::economy
