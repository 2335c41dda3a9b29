// What analytics know about the player when an event is built. Each value comes from the handler
// that is registered for its key; a key without one is absent.
#pragma once

#include <cstdint>
#include <string>

#include "backend/connector/records/track_vars.h"
#include "framework/quenby/ports/dynamic_value.h"
#include "platform/core/data/fields.h"

namespace tessary::quenby {

// The remote setting "QuenbyTrackingConfig".
struct TrackingConfig {
  bool Enabled = false;
  std::string PrimaryCurrency;
  std::string SecondaryCurrency;
  std::int64_t PingIntervalInSeconds = 0;

  void Describe(Fields& f);
};

// Spelt as they are sent.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(UserContextKey,
    energy_currency_balance, primary_currency_balance, secondary_currency_balance, swaps_balance,
    hints_balance, location, game_id, game_mode_tier1, game_mode_tier2, core_level, room_id,
    round_id, merge_board_fillrate, skill, global_happening_type, global_happening_edition,
    global_happening_start_ts, global_happening_leaderboard_position, happening_type_tier1,
    happening_type_tier2, happening_edition, happening_leaderboard_position, happening_start_ts,
    happening_tier1_id, happening_tier2_id, progression, xp)
// clang-format on

// Implemented by an Owner.
class IUserContextHandler {
 public:
  virtual ~IUserContextHandler() = default;
  // A number or a text, or nothing.
  virtual DynamicValue GetTrackingVariable(const TrackingConfig& trackingConfig,
                                           UserContextKey key) = 0;
};

struct UserContext {
  // Every key absent.
  UserContext();

  // Absent numbers are left out; absent texts are there without a value. A custom pair goes after
  // the others, or replaces the value of its key.
  orbell::TrackVars ToTrackVars(const orbell::TrackVars& customTrackVars = {}) const;

  // In the order in which they are sent.
  OrderedMap<UserContextKey, DynamicValue> Values;
};

}  // namespace tessary::quenby
