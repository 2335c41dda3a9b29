// The players' item inventories, as purchases need them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/core/api.h"

namespace tessary::server {

inline constexpr std::string_view kDefaultInventory = "default";

// Into the caller's inventory, under the ids given where there are enough of them. An id that the
// player holds already is not added twice. Refuses an unknown or inactive template.
void AddItems(Call& call, const std::string& inventoryNamespace, const std::string& templateName,
              std::int64_t quantity, const std::vector<std::string>& itemIds);

}  // namespace tessary::server
