#include "framework/quenby/tracking/game_context.h"

#include <algorithm>

#include "platform/core/crypto/digest.h"
#include "platform/core/random/guid.h"

namespace tessary::quenby {
namespace {

Guid GenerateGuidFromStrings(const std::string& first, const std::string& second) {
  Bytes bytes = Sha256(first + second);
  bytes.resize(16);
  // The first three groups are read as little-endian numbers.
  for (const auto& [from, to] : {std::pair{0, 4}, {4, 6}, {6, 8}}) {
    std::reverse(bytes.begin() + from, bytes.begin() + to);
  }
  return Guid::TryParse(ToHex(bytes)).value();
}

}  // namespace

const std::string& GameContext::GetGameId(std::int64_t userId) {
  if (game_id.empty()) {
    const Guid id = room_id.empty() ? Guid::NewGuid()
                                    : GenerateGuidFromStrings(room_id, std::to_string(userId));
    game_id = id.ToString();
  }
  return game_id;
}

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

}  // namespace tessary::quenby
