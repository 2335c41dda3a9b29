/*
 * Holds what is known of the current game and answers the user context's questions about it. The
 * game's id is settled at the first request and then stays, so the room must be set before
 * anything asks. The handler registers itself for six keys and answers them from the context set
 * at that moment, or with nothing between games.
 */
#include "framework/quenby/tracking/game_context.h"

#include <algorithm>

#include "framework/quenby/tracking/tracking_system.h"
#include "platform/core/crypto/digest.h"
#include "platform/core/data/value_ref.h"
#include "platform/core/random/guid.h"

namespace tessary::quenby {

// The digest's first 16 bytes, the first three groups of them read as little-endian numbers.
Guid GameContext::GenerateGuidFromStrings(const std::string& str1, const std::string& str2) {
  Bytes bytes = Sha256(str1 + str2);
  // SHA-256 gives 32 bytes, so this only ever cuts.
  bytes.resize(16);
  // Bytes 00 01 02 03 04 05 06 07 become 03 02 01 00, 05 04, 07 06, and the last eight stay as
  // they are. A change to this order would change the id of every room and player.
  for (const auto& [from, to] : {std::pair{0, 4}, {4, 6}, {6, 8}}) {
    std::reverse(bytes.begin() + from, bytes.begin() + to);
  }
  // Sixteen bytes make 32 hex digits with no dashes, a form that TryParse has to accept, as
  // value() throws on an empty result.
  return Guid::TryParse(ToHex(bytes)).value();
}

const std::string& GameContext::GetGameId(std::int64_t userId) {
  // An id once set wins over later changes of room_id or userId.
  if (_gameId.empty()) {
    // With a room, asking again from a fresh context gives the same id, and another player in that
    // room gets a different one. Without a room the id lives only as long as this context and its
    // copies.
    const Guid id = room_id.empty() ? Guid::NewGuid()
                                    : GenerateGuidFromStrings(room_id, std::to_string(userId));
    _gameId = id.ToString();
  }
  return _gameId;
}

// Besides naming what is sent, this list is where GetTrackingVariable looks members up by key, so
// the names of those five must match their keys.
void GameContext::Describe(Fields& f) {
  f("room_id", room_id);
  f("round_id", round_id);
  f("core_level", core_level);
  f("game_mode_tier1", game_mode_tier1);
  f("game_mode_tier2", game_mode_tier2);
  f("game_board_id", game_board_id);
  f("game_opponent_userid", game_opponent_userid);
  f("game_opponent_type", game_opponent_type);
  f("game_is_friend", game_is_friend);
  f("game_language", game_language);
  f("game_is_recorded", game_is_recorded);
  f("game_start_code", game_start_code);
  f("game_difficulty", game_difficulty);
  f("game_difficulty_display", game_difficulty_display);
  f("game_difficulty_display_reason", game_difficulty_display_reason);
  f("game_difficulty_components", game_difficulty_components);
  f("game_difficulty_components_amounts", game_difficulty_components_amounts);
  f("game_boosters_active", game_boosters_active);
  f("game_special_list", game_special_list);
  f("game_special_list_amounts", game_special_list_amounts);
}

GameContextHandler::GameContextHandler(TrackingSystem& trackingSystem)
    : _trackingSystem(trackingSystem) {
  using enum UserContextKey;
  // Keep in step with the switch in GetTrackingVariable: a key registered here but not handled
  // there would be answered with nothing.
  for (const auto key :
       {game_id, game_mode_tier1, game_mode_tier2, core_level, room_id, round_id}) {
    _trackingSystem.GetUserContextManager().RegisterUserContextHandler(key, *this);
  }
}

DynamicValue GameContextHandler::GetTrackingVariable(const TrackingConfig& /*trackingConfig*/,
                                                     UserContextKey key) {
  if (!_gameContext) return {};
  using enum UserContextKey;
  std::string text;
  switch (key) {
    case game_id:
      // Asking may create the id, so the user context and the events about the game share one.
      text = _gameContext->GetGameId(_trackingSystem.Integration().GetUserId());
      break;
    case game_mode_tier1:
    case game_mode_tier2:
    case core_level:
    case room_id:
    case round_id:
      // The key's own name picks the member: core_level reads the field core_level. A new key of
      // this kind needs only a case here, its registration and a text field of the same name.
      text = ValueRef::To(*_gameContext).Member(EnumName(key)).Get<std::string>();
      break;
    default:
      return {};
  }
  return text.empty() ? DynamicValue() : DynamicValue(std::move(text));
}

}  // namespace tessary::quenby
