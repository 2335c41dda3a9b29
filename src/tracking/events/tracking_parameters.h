// The provider of the context variables: what the game knows about the moment of an event. Each
// operation answers the variable that it is named after; no value leaves the variable out.
#pragma once

#include <optional>
#include <string>

namespace tessary::tracking {

class ITrackingParameters {
 public:
  using Text = std::string;
  using Number = std::optional<int>;
  using Flag = std::optional<bool>;

  // A provider that is still installed withdraws itself.
  virtual ~ITrackingParameters();

  // Read by every event.
  virtual Number GetActive_games() const { return {}; }
  virtual Text GetCore_level() const { return {}; }
  virtual Number GetEnergy_currency_balance() const { return {}; }
  virtual Text GetGame_id() const { return {}; }
  virtual Text GetGame_mode_tier1() const { return {}; }
  virtual Text GetGame_mode_tier2() const { return {}; }
  virtual Text GetGlobal_happening_edition() const { return {}; }
  virtual Number GetGlobal_happening_leaderboard_position() const { return {}; }
  virtual Text GetGlobal_happening_start_ts() const { return {}; }
  virtual Text GetGlobal_happening_type() const { return {}; }
  virtual Text GetHappening_edition() const { return {}; }
  virtual Number GetHappening_leaderboard_position() const { return {}; }
  virtual Text GetHappening_start_ts() const { return {}; }
  virtual Text GetHappening_tier1_id() const { return {}; }
  virtual Text GetHappening_tier2_id() const { return {}; }
  virtual Text GetHappening_type_tier1() const { return {}; }
  virtual Text GetHappening_type_tier2() const { return {}; }
  virtual Number GetHints_balance() const { return {}; }
  virtual Text GetLocation() const { return {}; }
  virtual Number GetMerge_board_fillrate() const { return {}; }
  virtual Number GetPrimary_currency_balance() const { return {}; }
  virtual Text GetProgression() const { return {}; }
  virtual Text GetRoom_id() const { return {}; }
  virtual Text GetRound_id() const { return {}; }
  virtual Number GetSecondary_currency_balance() const { return {}; }
  virtual Number GetSkill() const { return {}; }
  virtual Number GetSwaps_balance() const { return {}; }
  virtual Number GetXp() const { return {}; }

  // Read by app_launch.
  virtual Text GetApp_launch_id() const { return {}; }
  virtual Flag GetApp_launch_is_cold_start() const { return {}; }
  virtual Number GetApp_launch_time_since_start_ms() const { return {}; }

  // Read by the four game events.
  virtual Number GetGame_difficulty() const { return {}; }
  virtual Text GetGame_difficulty_components() const { return {}; }
  virtual Text GetGame_difficulty_components_amounts() const { return {}; }
  virtual Text GetGame_difficulty_display() const { return {}; }
  virtual Text GetGame_difficulty_display_reason() const { return {}; }
  virtual Flag GetGame_is_friend() const { return {}; }
  virtual Flag GetGame_is_recorded() const { return {}; }
  virtual Text GetGame_language() const { return {}; }
  virtual Text GetGame_opponent_type() const { return {}; }
  virtual Text GetGame_opponent_userid() const { return {}; }
  virtual Text GetGame_start_code() const { return {}; }

  // Read by game_finished.
  virtual Number GetGame_final_bonus() const { return {}; }
  virtual Number GetGame_opponent_final_bonus() const { return {}; }
  virtual Number GetGame_streak_count() const { return {}; }

  // Read by game_round_finished.
  virtual Text GetRound_bonus() const { return {}; }
  virtual Text GetRound_opponent_bonus() const { return {}; }
  virtual Number GetRound_total_rounds() const { return {}; }
  virtual Text GetRound_word() const { return {}; }

  // Read by game_started.
  virtual Text GetGame_boosters_available() const { return {}; }
  virtual Text GetGame_boosters_available_amounts() const { return {}; }

  // Read by happening_started.
  virtual Text GetHappening_end_ts() const { return {}; }
  virtual Flag GetHappening_is_recurring() const { return {}; }

  // Read by the four happening tier events.
  virtual Text GetHappening_detail() const { return {}; }

  // Read by the two finished tier events.
  virtual Flag GetHappening_is_success() const { return {}; }

  // Read by ping.
  virtual Number GetPing_interval() const { return {}; }
};

}  // namespace tessary::tracking
