// The attribute bundles that the economy itself reads: a claim of a fixed amount of a currency,
// and a claim that fills up with time.
#pragma once

#include "economy/inventory/items/item_attribute.h"

namespace tessary::economy {

// NOLINTBEGIN(readability-identifier-naming): named like the bundles and attributes they describe.
namespace claim_currency {
inline constexpr std::string_view name = "claim_currency";
inline const ItemTemplateAttributeDescriptor<std::int32_t> currency_id{name, "currency_id"};
inline const ItemTemplateAttributeDescriptor<std::int64_t> amount{name, "amount"};
}  // namespace claim_currency

namespace claim_currency_regen {
inline constexpr std::string_view name = "claim_currency_regen";
inline const ItemTemplateAttributeDescriptor<std::int64_t> max_amount{name, "max_amount"};
// Units per minute since the claim was last emptied.
inline const ItemTemplateAttributeDescriptor<std::int64_t> regen_rate{name, "regen_rate"};
inline const ItemTemplateAttributeDescriptor<std::int32_t> currency_id{name, "currency_id"};
inline const ItemAttributeDescriptor<AttributeTime> last_emptied{name, "last_emptied"};
}  // namespace claim_currency_regen
// NOLINTEND(readability-identifier-naming)

}  // namespace tessary::economy
