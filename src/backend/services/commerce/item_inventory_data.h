// The item inventory's records: one inventory, and the templates of all items.
#pragma once

#include <string>

#include "backend/connector/records/inventory_records.h"
#include "backend/services/client/persisted_data.h"

namespace tessary::vantor {

// Each namespace has a record of its own, "default" being kept as user_inventory_default, so that
// inventories do not overwrite one another.
class UserInventoryPersistedData final : public VantorPersistedData<orbell::InventoryResponse> {
 public:
  // The base is built first, while the parameter still holds its text; only then is it moved into
  // the member.
  explicit UserInventoryPersistedData(Environment environment,
                                      std::string inventoryNamespace = "default")
      : VantorPersistedData(environment, "user_inventory_" + inventoryNamespace),
        _inventoryNamespace(std::move(inventoryNamespace)) {}

  const std::string& InventoryNamespace() const { return _inventoryNamespace; }
  const orbell::InventoryResponse& Inventory() const { return GetOrCreateNew(); }

 private:
  // Has no setter, because the record's name was made from it.
  std::string _inventoryNamespace;
};

class InventoryTemplatesPersistedData final
    : public VantorPersistedData<orbell::InventoryTemplatesResponse> {
 public:
  // Takes no namespace: one record serves them all.
  explicit InventoryTemplatesPersistedData(Environment environment)
      : VantorPersistedData(environment, "inventory_templates") {}

  const orbell::InventoryTemplatesResponse& InventoryTemplates() const { return GetOrCreateNew(); }
};

}  // namespace tessary::vantor
