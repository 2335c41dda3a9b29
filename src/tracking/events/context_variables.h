// The context variables in the groups in which events carry them.
#pragma once

#include <string_view>
#include <variant>

#include "tracking/events/tracking_parameters.h"

namespace tessary::tracking {

struct ContextVariable {
  template <class T>
  using Getter = T (ITrackingParameters::*)() const;

  std::string_view Name;
  std::variant<Getter<ITrackingParameters::Text>, Getter<ITrackingParameters::Number>,
               Getter<ITrackingParameters::Flag>>
      Get;
};

namespace context {

using Provider = ITrackingParameters;

inline constexpr ContextVariable kCommon[] = {
    {"active_games", &Provider::GetActive_games},
    {"core_level", &Provider::GetCore_level},
    {"energy_currency_balance", &Provider::GetEnergy_currency_balance},
    {"game_id", &Provider::GetGame_id},
    {"game_mode_tier1", &Provider::GetGame_mode_tier1},
    {"game_mode_tier2", &Provider::GetGame_mode_tier2},
    {"global_happening_edition", &Provider::GetGlobal_happening_edition},
    {"global_happening_leaderboard_position", &Provider::GetGlobal_happening_leaderboard_position},
    {"global_happening_start_ts", &Provider::GetGlobal_happening_start_ts},
    {"global_happening_type", &Provider::GetGlobal_happening_type},
    {"happening_edition", &Provider::GetHappening_edition},
    {"happening_leaderboard_position", &Provider::GetHappening_leaderboard_position},
    {"happening_start_ts", &Provider::GetHappening_start_ts},
    {"happening_tier1_id", &Provider::GetHappening_tier1_id},
    {"happening_tier2_id", &Provider::GetHappening_tier2_id},
    {"happening_type_tier1", &Provider::GetHappening_type_tier1},
    {"happening_type_tier2", &Provider::GetHappening_type_tier2},
    {"hints_balance", &Provider::GetHints_balance},
    {"location", &Provider::GetLocation},
    {"merge_board_fillrate", &Provider::GetMerge_board_fillrate},
    {"primary_currency_balance", &Provider::GetPrimary_currency_balance},
    {"progression", &Provider::GetProgression},
    {"room_id", &Provider::GetRoom_id},
    {"round_id", &Provider::GetRound_id},
    {"secondary_currency_balance", &Provider::GetSecondary_currency_balance},
    {"skill", &Provider::GetSkill},
    {"swaps_balance", &Provider::GetSwaps_balance},
    {"xp", &Provider::GetXp},
};

inline constexpr ContextVariable kAppLaunch[] = {
    {"app_launch_id", &Provider::GetApp_launch_id},
    {"app_launch_is_cold_start", &Provider::GetApp_launch_is_cold_start},
    {"app_launch_time_since_start_ms", &Provider::GetApp_launch_time_since_start_ms},
};

inline constexpr ContextVariable kGame[] = {
    {"game_difficulty", &Provider::GetGame_difficulty},
    {"game_difficulty_components", &Provider::GetGame_difficulty_components},
    {"game_difficulty_components_amounts", &Provider::GetGame_difficulty_components_amounts},
    {"game_difficulty_display", &Provider::GetGame_difficulty_display},
    {"game_difficulty_display_reason", &Provider::GetGame_difficulty_display_reason},
    {"game_is_friend", &Provider::GetGame_is_friend},
    {"game_is_recorded", &Provider::GetGame_is_recorded},
    {"game_language", &Provider::GetGame_language},
    {"game_opponent_type", &Provider::GetGame_opponent_type},
    {"game_opponent_userid", &Provider::GetGame_opponent_userid},
    {"game_start_code", &Provider::GetGame_start_code},
};

inline constexpr ContextVariable kGameFinished[] = {
    {"game_final_bonus", &Provider::GetGame_final_bonus},
    {"game_opponent_final_bonus", &Provider::GetGame_opponent_final_bonus},
    {"game_streak_count", &Provider::GetGame_streak_count},
};

inline constexpr ContextVariable kRound[] = {
    {"round_bonus", &Provider::GetRound_bonus},
    {"round_opponent_bonus", &Provider::GetRound_opponent_bonus},
    {"round_total_rounds", &Provider::GetRound_total_rounds},
    {"round_word", &Provider::GetRound_word},
};

inline constexpr ContextVariable kGameStarted[] = {
    {"game_boosters_available", &Provider::GetGame_boosters_available},
    {"game_boosters_available_amounts", &Provider::GetGame_boosters_available_amounts},
};

inline constexpr ContextVariable kHappeningStarted[] = {
    {"happening_end_ts", &Provider::GetHappening_end_ts},
    {"happening_is_recurring", &Provider::GetHappening_is_recurring},
};

inline constexpr ContextVariable kTier[] = {
    {"happening_detail", &Provider::GetHappening_detail},
};

inline constexpr ContextVariable kTierFinished[] = {
    {"happening_is_success", &Provider::GetHappening_is_success},
};

inline constexpr ContextVariable kPing[] = {
    {"ping_interval", &Provider::GetPing_interval},
};

}  // namespace context
}  // namespace tessary::tracking
