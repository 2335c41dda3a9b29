// What analytics know about the game in progress. Fields are spelt as they are sent, and an empty
// text is not sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/quenby/tracking/user_context.h"

namespace tessary::quenby {

struct GameContext {
  // The given id; else one that is always the same for this player in this room; else a random
  // one. It is kept from then on.
  const std::string& GetGameId(std::int64_t userId);

  // Without the game id.
  void Describe(Fields& f);

  std::string game_id;
  std::string room_id;
  std::string round_id;
  std::string core_level;
  std::string game_mode_tier1;
  std::string game_mode_tier2;
  std::string game_board_id;
  std::string game_opponent_userid;
  std::string game_opponent_type;
  bool game_is_friend = false;
  std::string game_language;
  bool game_is_recorded = false;
  std::string game_start_code;
  int game_difficulty = 0;
  std::string game_difficulty_display;
  std::string game_difficulty_display_reason;
  std::string game_difficulty_components;
  std::string game_difficulty_components_amounts;
  std::string game_boosters_active;
  std::string game_special_list;
  std::string game_special_list_amounts;
};

}  // namespace tessary::quenby
