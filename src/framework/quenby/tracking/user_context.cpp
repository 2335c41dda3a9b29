/*
 * Builds the user context by asking a handler for each key, then turns it into texts for an event.
 * The member names of UserContext, the names of UserContextKey and the names sent are one and the
 * same, and the loops here rely on it to go from a member to its handler and back. Handlers may be
 * missing or have nothing to say; the member then stays unset.
 */
#include "framework/quenby/tracking/user_context.h"

#include "framework/quenby/tracking/game_context.h"
#include "platform/core/data/value_ref.h"

namespace tessary::quenby {

using Number = std::optional<std::int64_t>;
using Text = std::optional<std::string>;

// These are the property names of the remote settings, so renaming one here cuts it off from its
// value.
void TrackingConfig::Describe(Fields& f) {
  f("Enabled", Enabled)("PrimaryCurrency", PrimaryCurrency)("SecondaryCurrency", SecondaryCurrency);
  f("PingIntervalInSeconds", PingIntervalInSeconds);
}

// A new member needs a key of the same name, or value() in the loops below throws. It must also be
// an optional number or an optional text, the only two types that those loops handle.
void UserContext::Describe(Fields& f) {
  f("primary_currency_balance", primary_currency_balance);
  f("secondary_currency_balance", secondary_currency_balance);
  f("energy_currency_balance", energy_currency_balance);
  f("swaps_balance", swaps_balance);
  f("hints_balance", hints_balance);
  f("location", location);
  f("game_id", game_id);
  f("game_mode_tier1", game_mode_tier1);
  f("game_mode_tier2", game_mode_tier2);
  f("core_level", core_level);
  f("room_id", room_id);
  f("round_id", round_id);
  f("merge_board_fillrate", merge_board_fillrate);
  f("skill", skill);
  f("global_happening_type", global_happening_type);
  f("global_happening_edition", global_happening_edition);
  f("global_happening_start_ts", global_happening_start_ts);
  f("global_happening_leaderboard_position", global_happening_leaderboard_position);
  f("happening_type_tier1", happening_type_tier1);
  f("happening_type_tier2", happening_type_tier2);
  f("happening_edition", happening_edition);
  f("happening_leaderboard_position", happening_leaderboard_position);
  f("happening_start_ts", happening_start_ts);
  f("happening_tier1_id", happening_tier1_id);
  f("happening_tier2_id", happening_tier2_id);
  f("progression", progression);
  f("xp", xp);
}

orbell::TrackVars UserContext::ToTrackVars(const orbell::TrackVars& customTrackVars) const {
  orbell::TrackVars trackVars;
  for (const auto& [name, field] : ValueRef::To(*this).Members()) {
    // As gives null when the member has another type, so this tells numbers from texts.
    if (const Number* number = field.As<Number>()) {
      AddNullable(trackVars, ParseEnum<UserContextKey>(name).value(), *number);
    } else {
      trackVars.Add(name, *field.As<Text>());
    }
  }
  // Added last and written straight into the map, so a custom variable replaces a context value of
  // the same name.
  for (const auto& [key, text] : customTrackVars.BackingMap()) trackVars.BackingMap()[key] = text;
  return trackVars;
}

void UserContext::AddNullable(orbell::TrackVars& trackVars, UserContextKey key, Number val) {
  // An unset number is left out, while 0 is added like any other.
  if (val) trackVars.Add(EnumName(key), *val);
}

UserContextManager::UserContextManager(TrackingSystem& trackingSystem,
                                       TrackingConfig trackingConfig)
    : _trackingConfig(std::move(trackingConfig)), _trackingSystem(trackingSystem) {}

// Defined here, where GameContextHandler is a complete type, as the unique_ptr needs that to
// delete it.
UserContextManager::~UserContextManager() = default;

// Kept out of the constructor because the handler registers back through the tracking system's
// GetUserContextManager, and so needs this manager fully made.
void UserContextManager::RegisterTrackers() {
  _gameContextHandler = std::make_unique<GameContextHandler>(_trackingSystem);
}

void UserContextManager::RegisterUserContextHandler(UserContextKey trackingKey,
                                                    IUserContextHandler& handler) {
  // The last to register wins; this is how the tracking system's own game handler takes over from
  // the one made above.
  _handlers[trackingKey] = handler;
}

DynamicValue UserContextManager::GetTrackingVariable(UserContextKey trackingKey) {
  const auto handler = _handlers.find(trackingKey);
  // Both a key that was never registered and an entry that no longer holds a handler count as no
  // value.
  if (handler == _handlers.end() || !handler->second) return {};
  return handler->second->GetTrackingVariable(_trackingConfig, trackingKey);
}

// A number key holds a number; a handler that gives anything else is wrong, and throws.
UserContext UserContextManager::GetUserContext() {
  UserContext context;
  for (const auto& [name, field] : ValueRef::To(context).Members()) {
    const DynamicValue value = GetTrackingVariable(ParseEnum<UserContextKey>(name).value());
    // Skipping leaves the member unset, so an absent balance stays distinct from a balance of 0.
    if (!value.HasValue()) continue;
    // The pointer leads into context itself, so a handler's 250 for primary_currency_balance lands
    // directly in that member.
    if (Number* number = field.As<Number>()) {
      *number = value.As<std::int64_t>();
    } else {
      *field.As<Text>() = value.As<std::string>();
    }
  }
  return context;
}

}  // namespace tessary::quenby
