// The item inventory module of the backend client: sends the inventory requests, and keeps the
// server's last answers for this run and the player's inventories and the templates on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/inventory_records.h"
#include "platform/core/async/task.h"
#include "platform/core/events/event.h"

namespace tessary::vantor {

class IInventoryMethods {
 public:
  using Identifier = orbell::InventoryIdentifier;
  using Updates = std::vector<orbell::AttributeBundleUpdate>;

  virtual ~IInventoryMethods() = default;

  // Each of these, on success, first stores the answer and raises its event.
  virtual Task<orbell::InventoryTemplatesResponse> ListTemplates() = 0;
  // Without an identifier, the player's default inventory.
  virtual Task<orbell::InventoryResponse> GetInventory(std::optional<Identifier> identifier) = 0;
  virtual Task<orbell::InventoryResponse> AddItem(std::string templateName,
                                                  std::vector<std::string> itemIds,
                                                  std::int64_t quantity, Updates updates,
                                                  Identifier identifier,
                                                  orbell::TrackVars trackVars) = 0;
  virtual Task<orbell::InventoryResponse> AddItems(
      std::vector<orbell::AddItemRequestParameters> additions, Identifier identifier,
      orbell::TrackVars trackVars) = 0;
  // By the item's id, else by its template. Without either it throws std::invalid_argument.
  virtual Task<orbell::InventoryResponse> UseItem(std::string templateName, std::string itemId,
                                                  std::int64_t quantity, Identifier identifier,
                                                  orbell::TrackVars trackVars) = 0;
  virtual Task<orbell::InventoryResponse> DropItem(std::string itemId, std::int64_t quantity,
                                                   Identifier identifier,
                                                   orbell::TrackVars trackVars) = 0;
  virtual Task<orbell::InventoryResponse> UpdateItemAttributes(std::string itemId, Updates updates,
                                                               Identifier identifier,
                                                               orbell::TrackVars trackVars) = 0;

  // Keeps the game's own view of one of the player's inventories, for the next run.
  virtual void SetLocalInventory(const orbell::InventoryResponse& inventory) = 0;
  // The last answer for each inventory in this run.
  virtual const std::vector<orbell::InventoryResponse>& LastServerInventories() const = 0;
  // One for each namespace kept; one never kept has no Inventory.
  virtual std::vector<orbell::InventoryResponse> PersistedInventories() const = 0;
  virtual const orbell::InventoryTemplatesResponse& InventoryTemplates() const = 0;
  // Whether the templates, or any of the inventories, have been kept.
  virtual bool IsTemplatesPersistedDataSet() const = 0;
  virtual bool IsInventoriesPersistedDataSet() const = 0;

  Event<orbell::InventoryTemplatesResponse> OnItemTemplatesUpdated;
  Event<orbell::InventoryResponse> OnInventoryUpdated;
  // At a logout, when nothing of the player's inventories is left.
  Event<> OnInventoriesCleared;
};

}  // namespace tessary::vantor
