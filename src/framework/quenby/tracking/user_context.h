// What analytics know about the player when an event is built. Each value comes from the handler
// that is registered for its key; a key without one is absent.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/connector/records/track_vars.h"
#include "framework/quenby/ports/dynamic_value.h"
#include "platform/core/data/fields.h"
#include "platform/core/lifetime/owner.h"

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

// A snapshot, built anew for each request. Every field is named as its key.
struct UserContext {
  // Every field absent.
  UserContext() = default;

  // Absent numbers are left out; absent texts are there without a value. A custom pair goes after
  // the others, or replaces the value of its key.
  orbell::TrackVars ToTrackVars(const orbell::TrackVars& customTrackVars = {}) const;
  // Adds the number, as decimal text, only when there is one.
  static void AddNullable(orbell::TrackVars& trackVars, UserContextKey key,
                          std::optional<std::int64_t> val);

  // In the order in which they are built and sent.
  void Describe(Fields& f);

  std::optional<std::int64_t> primary_currency_balance;
  std::optional<std::int64_t> secondary_currency_balance;
  std::optional<std::int64_t> energy_currency_balance;
  std::optional<std::int64_t> swaps_balance;
  std::optional<std::int64_t> hints_balance;
  std::optional<std::string> location;
  std::optional<std::string> game_id;
  std::optional<std::string> game_mode_tier1;
  std::optional<std::string> game_mode_tier2;
  std::optional<std::string> core_level;
  std::optional<std::string> room_id;
  std::optional<std::string> round_id;
  std::optional<std::int64_t> merge_board_fillrate;
  std::optional<std::int64_t> skill;
  std::optional<std::string> global_happening_type;
  std::optional<std::string> global_happening_edition;
  std::optional<std::string> global_happening_start_ts;
  std::optional<std::int64_t> global_happening_leaderboard_position;
  std::optional<std::string> happening_type_tier1;
  std::optional<std::string> happening_type_tier2;
  std::optional<std::string> happening_edition;
  std::optional<std::int64_t> happening_leaderboard_position;
  std::optional<std::string> happening_start_ts;
  std::optional<std::string> happening_tier1_id;
  std::optional<std::string> happening_tier2_id;
  std::optional<std::string> progression;
  std::optional<std::int64_t> xp;
};

class TrackingSystem;
class GameContextHandler;

// Asks each key's handler for its value; a key without one is absent.
class UserContextManager {
 public:
  UserContextManager(TrackingSystem& trackingSystem, TrackingConfig trackingConfig);
  ~UserContextManager();

  // The handler of the game's own keys.
  void RegisterTrackers();
  // Replaces the key's earlier handler.
  void RegisterUserContextHandler(UserContextKey trackingKey, IUserContextHandler& handler);
  // Nothing without a handler.
  DynamicValue GetTrackingVariable(UserContextKey trackingKey);
  // Each handler is asked once for each of its keys.
  UserContext GetUserContext();

 private:
  TrackingConfig _trackingConfig;
  std::map<UserContextKey, Handle<IUserContextHandler>> _handlers;
  TrackingSystem& _trackingSystem;
  std::unique_ptr<GameContextHandler> _gameContextHandler;
};

}  // namespace tessary::quenby
