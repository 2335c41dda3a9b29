// What using an item of a template does, by the game server's name for it, and how much a claim
// that fills up with time holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/data/enum_names.h"
#include "platform/core/time/date_time.h"

namespace tessary::economy {

// Note that the filling claim comes before the plain one.
BOOST_DEFINE_ENUM_CLASS(UseAction, None, Consume, ClaimCurrencyRegenAction, ClaimCurrencyAction)

namespace UseItemExtensions {

inline constexpr std::string_view NoActionAction = "no_action";
inline constexpr std::string_view ConsumeAction = "consume";
inline constexpr std::string_view ClaimCurrencyAction = "claim_currency";
inline constexpr std::string_view ClaimCurrencyRegenAction = "claim_currency_regen";

// Throws std::domain_error for any other name, letter case included.
UseAction GetUseActionFromOrbellString(std::string_view actionType);

// regenAmount units per whole minute since lastEmptied (a half rounds to even), at most
// maxAmount; never below zero, and held within 32 bits.
std::int32_t GetPredictedCurrencyRegenAmount(DateTime currentTime, DateTime lastEmptied,
                                             std::int64_t maxAmount, std::int64_t regenAmount);

}  // namespace UseItemExtensions
}  // namespace tessary::economy
