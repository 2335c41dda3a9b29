// What the lives keep beyond the inventory: per family, when the next life is due and whether the
// first lives were given. Kept in the user-state namespace "Lives".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/items/item_attribute.h"
#include "platform/core/data/fields.h"

namespace tessary::quenby {

struct LifeFamilyData {
  std::string Name;
  // Milliseconds since 1970 of the next life; 0 while none is due.
  std::int64_t NextRenewUnixEpochMsOffset = 0;
  bool InitialQuantityReceived = false;

  void Describe(Fields& f) {
    f("Name", Name)("NextRenewUnixEpochMsOffset", NextRenewUnixEpochMsOffset);
    f("InitialQuantityReceived", InitialQuantityReceived);
  }
};

struct LivesData {
  std::vector<LifeFamilyData> LifeFamilies;

  void Describe(Fields& f) { f("LifeFamilies", LifeFamilies); }
};

// The attributes of the item templates that make lives. Every number of the lives comes from them.
// NOLINTBEGIN(readability-identifier-naming): named like the bundles and attributes they describe.
namespace life {
inline constexpr std::string_view name = "life";
inline const economy::ItemTemplateAttributeDescriptor<std::int32_t> max_renew_quantity{
    name, "max_renew_quantity"};
inline const economy::ItemTemplateAttributeDescriptor<std::int32_t> initial_quantity{
    name, "initial_quantity"};
inline const economy::ItemTemplateAttributeDescriptor<economy::AttributeText> family{name,
                                                                                     "family"};
inline const economy::ItemTemplateAttributeDescriptor<std::int32_t> renew_rate_sec{
    name, "renew_rate_sec"};
}  // namespace life

namespace infinite_life {
inline constexpr std::string_view name = "infinite_life";
inline const economy::ItemTemplateAttributeDescriptor<economy::AttributeText> family{name,
                                                                                     "family"};
}  // namespace infinite_life
// NOLINTEND(readability-identifier-naming)

}  // namespace tessary::quenby
