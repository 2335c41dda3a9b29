#include "tracking/events/standard_records.h"

namespace tessary::tracking::standard {

void StandardEvent::Describe(Fields& f) {
  f("core_level", CoreLevel, kOmitNull);
  f("energy_currency_balance", EnergyCurrencyBalance, kOmitNull);
  f("game_id", GameId, kOmitNull);
  f("game_mode_tier1", GameModeTier1, kOmitNull);
  f("game_mode_tier2", GameModeTier2, kOmitNull);
  f("global_happening_edition", GlobalHappeningEdition, kOmitNull);
  f("global_happening_leaderboard_position", GlobalHappeningLeaderboardPosition, kOmitNull);
  f("global_happening_start_ts", GlobalHappeningStartTs, kOmitNull);
  f("global_happening_type", GlobalHappeningType, kOmitNull);
  f("happening_edition", HappeningEdition, kOmitNull);
  f("happening_leaderboard_position", HappeningLeaderboardPosition, kOmitNull);
  f("happening_start_ts", HappeningStartTs, kOmitNull);
  f("happening_tier1_id", HappeningTier1Id, kOmitNull);
  f("happening_tier2_id", HappeningTier2Id, kOmitNull);
  f("happening_type_tier1", HappeningTypeTier1, kOmitNull);
  f("happening_type_tier2", HappeningTypeTier2, kOmitNull);
  f("hints_balance", HintsBalance, kOmitNull);
  f("location", Location);
  f("merge_board_fillrate", MergeBoardFillrate, kOmitNull);
  f("primary_currency_balance", PrimaryCurrencyBalance);
  f("progression", Progression, kOmitNull);
  f("room_id", RoomId, kOmitNull);
  f("round_id", RoundId, kOmitNull);
  f("secondary_currency_balance", SecondaryCurrencyBalance, kOmitNull);
  f("skill", Skill, kOmitNull);
  f("swaps_balance", SwapsBalance, kOmitNull);
  f("xp", Xp, kOmitNull);
}

void Ping::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("ping_interval", PingInterval);
}

void CoreLevelComplete::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("core_level_complete_info", CoreLevelCompleteInfo, kOmitNull);
}

void EconomyEngagement::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("econ_fail_reason", EconFailReason, kOmitNull);
  f("econ_reason", EconReason);
  f("econ_received_amounts", EconReceivedAmounts);
  f("econ_received_units", EconReceivedUnits);
  f("econ_spent_amount", EconSpentAmount);
  f("econ_spent_unit", EconSpentUnit);
  f("econ_transaction_id", EconTransactionId);
}

void EconomyPrecursor::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("econ_reason", EconReason);
  f("econ_type_of_engagement", EconTypeOfEngagement);
}

void GameEvent::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("game_board_id", GameBoardId, kOmitNull);
  f("game_board_type", GameBoardType, kOmitNull);
  f("game_boosters_active", GameBoostersActive, kOmitNull);
  f("game_difficulty", GameDifficulty, kOmitNull);
  f("game_difficulty_components", GameDifficultyComponents, kOmitNull);
  f("game_difficulty_components_amounts", GameDifficultyComponentsAmounts, kOmitNull);
  f("game_difficulty_display", GameDifficultyDisplay, kOmitNull);
  f("game_difficulty_display_reason", GameDifficultyDisplayReason, kOmitNull);
  f("game_is_friend", GameIsFriend, kOmitNull);
  f("game_is_recorded", GameIsRecorded, kOmitNull);
  f("game_language", GameLanguage, kOmitNull);
  f("game_opponent_type", GameOpponentType, kOmitNull);
  f("game_opponent_userid", GameOpponentUserid, kOmitNull);
  f("game_start_code", GameStartCode, kOmitNull);
}

void GameStarted::Describe(Fields& f) {
  GameEvent::Describe(f);
  f("game_boosters_available", GameBoostersAvailable, kOmitNull);
  f("game_boosters_available_amounts", GameBoostersAvailableAmounts, kOmitNull);
}

void GameRoundFinished::Describe(Fields& f) {
  GameEvent::Describe(f);
  f("round_bonus", RoundBonus, kOmitNull);
  f("round_items_attempted", RoundItemsAttempted, kOmitNull);
  f("round_items_available", RoundItemsAvailable, kOmitNull);
  f("round_items_successful", RoundItemsSuccessful, kOmitNull);
  f("round_number", RoundNumber, kOmitNull);
  f("round_opponent_bonus", RoundOpponentBonus, kOmitNull);
  f("round_opponent_running_score", RoundOpponentRunningScore, kOmitNull);
  f("round_opponent_score", RoundOpponentScore, kOmitNull);
  f("round_player_sequence", RoundPlayerSequence, kOmitNull);
  f("round_running_score", RoundRunningScore, kOmitNull);
  f("round_score", RoundScore, kOmitNull);
  f("round_slots_available", RoundSlotsAvailable, kOmitNull);
  f("round_streak", RoundStreak, kOmitNull);
  f("round_total_rounds", RoundTotalRounds, kOmitNull);
  f("round_word", RoundWord, kOmitNull);
}

void GameFinished::Describe(Fields& f) {
  GameEvent::Describe(f);
  f("game_final_bonus", GameFinalBonus, kOmitNull);
  f("game_final_score", GameFinalScore, kOmitNull);
  f("game_is_victory", GameIsVictory);
  f("game_opponent_final_bonus", GameOpponentFinalBonus, kOmitNull);
  f("game_opponent_final_score", GameOpponentFinalScore, kOmitNull);
  f("game_streak_count", GameStreakCount, kOmitNull);
  f("game_win_lose_margin", GameWinLoseMargin, kOmitNull);
}

void GuiInteraction::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("gui_adjust_id", GuiAdjustId, kOmitNull);
  f("gui_element", GuiElement, kOmitNull);
  f("gui_screen", GuiScreen, kOmitNull);
  f("gui_value", GuiValue, kOmitNull);
}

void HappeningStarted::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("happening_end_ts", HappeningEndTs);
  f("happening_is_recurring", HappeningIsRecurring);
}

void HappeningTierEvent::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("happening_detail", HappeningDetail, kOmitNull);
}

void HappeningTierResult::Describe(Fields& f) {
  HappeningTierEvent::Describe(f);
  f("happening_is_success", HappeningIsSuccess, kOmitNull);
}

void Magic::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("magic_type_tier1", MagicTypeTier1);
  f("magic_type_tier2", MagicTypeTier2, kOmitNull);
}

void ShowAd::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("ad_class", AdClass);
  f("ad_id", AdId);
  f("ad_info", AdInfo, kOmitNull);
  f("ad_is_generating_rev", AdIsGeneratingRev);
  f("ad_is_impression", AdIsImpression);
  f("ad_placement", AdPlacement);
  f("ad_reason", AdReason);
  f("econ_transaction_id", EconTransactionId, kOmitNull);
}

void TutorialStepEntered::Describe(Fields& f) {
  StandardEvent::Describe(f);
  f("tutorial_name", TutorialName);
  f("tutorial_step_tier1", TutorialStepTier1);
  f("tutorial_step_tier1_name", TutorialStepTier1Name);
  f("tutorial_step_tier2", TutorialStepTier2, kOmitNull);
  f("tutorial_step_tier2_name", TutorialStepTier2Name, kOmitNull);
}

}  // namespace tessary::tracking::standard
