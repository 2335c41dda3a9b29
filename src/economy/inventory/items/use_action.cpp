/*
 * Translates the server's action names into UseAction values and works out how much a time-filled
 * currency claim holds. Both are free functions that keep no state.
 */
#include "economy/inventory/items/use_action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/math/rounding.h"

namespace tessary::economy {
namespace {

// Pairs each name with its action explicitly, so the order of the enum does not matter here. A new
// action needs a row, or its name is refused.
constexpr std::pair<std::string_view, UseAction> kWireNames[] = {
    {UseItemExtensions::NoActionAction, UseAction::None},
    {UseItemExtensions::ConsumeAction, UseAction::Consume},
    {UseItemExtensions::ClaimCurrencyRegenAction, UseAction::ClaimCurrencyRegenAction},
    {UseItemExtensions::ClaimCurrencyAction, UseAction::ClaimCurrencyAction},
};

}  // namespace

UseAction UseItemExtensions::GetUseActionFromOrbellString(std::string_view actionType) {
  for (const auto& [name, action] : kWireNames) {
    if (name == actionType) return action;
  }
  throw std::domain_error("Action type " + std::string(actionType) + " not supported");
}

std::int32_t UseItemExtensions::GetPredictedCurrencyRegenAmount(DateTime currentTime,
                                                                DateTime lastEmptied,
                                                                std::int64_t maxAmount,
                                                                std::int64_t regenAmount) {
  // The server counts the same way; a claim that cannot yet have filled holds nothing rather
  // than a debt, and the product saturates instead of wrapping.
  const double minutes = RoundHalfToEven((currentTime - lastEmptied).TotalMinutes());
  // A clock behind lastEmptied gives negative minutes, which count as zero.
  const double amount = std::max(0.0, minutes) * static_cast<double>(regenAmount);
  // With 2.5 minutes, 10 units a minute and a maximum of 15, the minutes round to 2, the amount is
  // 20 and 15 is left.
  const double capped = std::min(amount, static_cast<double>(maxAmount));
  constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
  // The clamp must come before the cast, as casting a double beyond the 32-bit range is undefined.
  // It also turns a negative maximum into zero.
  return static_cast<std::int32_t>(std::clamp(capped, 0.0, kLargest));
}

}  // namespace tessary::economy
