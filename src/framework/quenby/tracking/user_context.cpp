#include "framework/quenby/tracking/user_context.h"

#include <algorithm>
#include <array>

namespace tessary::quenby {
namespace {

using enum UserContextKey;

constexpr std::array kNumericKeys{energy_currency_balance,
                                  primary_currency_balance,
                                  secondary_currency_balance,
                                  swaps_balance,
                                  hints_balance,
                                  merge_board_fillrate,
                                  skill,
                                  global_happening_leaderboard_position,
                                  happening_leaderboard_position,
                                  xp};

}  // namespace

void TrackingConfig::Describe(Fields& f) {
  f("Enabled", Enabled)("PrimaryCurrency", PrimaryCurrency)("SecondaryCurrency", SecondaryCurrency);
  f("PingIntervalInSeconds", PingIntervalInSeconds);
}

UserContext::UserContext() {
  // These two go first; the others follow in the order of the enumeration.
  Values.try_emplace(primary_currency_balance);
  Values.try_emplace(secondary_currency_balance);
  for (const UserContextKey key : kEnumValues<UserContextKey>) Values.try_emplace(key);
}

orbell::TrackVars UserContext::ToTrackVars(const orbell::TrackVars& customTrackVars) const {
  orbell::TrackVars trackVars;
  for (const auto& [key, value] : Values) {
    if (value.HasValue()) {
      trackVars.Add(EnumName(key), value.ToString());
    } else if (std::ranges::find(kNumericKeys, key) == kNumericKeys.end()) {
      trackVars.Add(EnumName(key), std::nullopt);
    }
  }
  for (const auto& [key, text] : customTrackVars.BackingMap()) trackVars.BackingMap()[key] = text;
  return trackVars;
}

}  // namespace tessary::quenby
