/*
 * Turns the plain records into lists of named fields. A derived record has its parent list the
 * inherited fields into a local `Fields`, adds its own, and lets `InNameOrder` sort the lot and
 * pass it to the caller's list. `GameStarted`, for instance, goes through `GameEvent`, which has
 * itself gone through `StandardEvent`. The parent's method must be named in full, since each
 * `Describe` hides the one it inherits and a bare call would call itself without end.
 */
#include "tracking/events/standard_records.h"

#include <algorithm>
#include <vector>

namespace tessary::tracking::standard {
namespace {

// A record's properties stand in the order of their names, whatever class declares them.
void InNameOrder(const Fields& listed, Fields& f) {
  // Sorting is done on a copy, as the list passed in is constant.
  std::vector<Field> fields(listed.begin(), listed.end());
  // Compares names alone; fields of equal name would keep the order in which they were listed.
  std::ranges::stable_sort(fields, {}, &Field::Name);
  // Options travel with the field, so a `kOmitNull` given while listing carries over to the
  // caller's list.
  for (const Field& field : fields) f.Add(field.Name, field.Value, field.Options);
}

}  // namespace

void StandardEvent::Describe(Fields& f) {
  // These lines are kept in name order by hand, because nothing sorts them here.
  // `HappeningFinished` inherits this method and uses the list as it stands, so a field added out
  // of place would stay out of place there.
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
  // `Location` is optional yet listed without `kOmitNull`, unlike the other optional fields of
  // this record.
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
  Fields all;
  StandardEvent::Describe(all);
  // Sorting moves this from the end to between `merge_board_fillrate` and
  // `primary_currency_balance`.
  all("ping_interval", PingInterval);
  InNameOrder(all, f);
}

void CoreLevelComplete::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  // A name sorts before any longer name that begins with it, so this follows `core_level` directly
  // and precedes `energy_currency_balance`.
  all("core_level_complete_info", CoreLevelCompleteInfo, kOmitNull);
  InNameOrder(all, f);
}

void EconomyEngagement::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  // The only field added here with `kOmitNull`; the texts below are listed without it even though
  // they are optional in the record. The whole group sorts between `core_level` and
  // `energy_currency_balance`.
  all("econ_fail_reason", EconFailReason, kOmitNull);
  all("econ_reason", EconReason);
  all("econ_received_amounts", EconReceivedAmounts);
  all("econ_received_units", EconReceivedUnits);
  all("econ_spent_amount", EconSpentAmount);
  all("econ_spent_unit", EconSpentUnit);
  all("econ_transaction_id", EconTransactionId);
  InNameOrder(all, f);
}

void EconomyPrecursor::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  // Both fields are optional texts listed without `kOmitNull`, as `econ_reason` is in
  // `EconomyEngagement`.
  all("econ_reason", EconReason);
  all("econ_type_of_engagement", EconTypeOfEngagement);
  InNameOrder(all, f);
}

// Also serves `GameContinued`, which adds no fields. The inherited `game_id` and `game_mode_tier1`
// end up inside this group: `game_id`, for example, lands between `game_difficulty_display_reason`
// and `game_is_friend`.
void GameEvent::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  all("game_board_id", GameBoardId, kOmitNull);
  all("game_board_type", GameBoardType, kOmitNull);
  all("game_boosters_active", GameBoostersActive, kOmitNull);
  all("game_difficulty", GameDifficulty, kOmitNull);
  all("game_difficulty_components", GameDifficultyComponents, kOmitNull);
  all("game_difficulty_components_amounts", GameDifficultyComponentsAmounts, kOmitNull);
  all("game_difficulty_display", GameDifficultyDisplay, kOmitNull);
  all("game_difficulty_display_reason", GameDifficultyDisplayReason, kOmitNull);
  all("game_is_friend", GameIsFriend, kOmitNull);
  all("game_is_recorded", GameIsRecorded, kOmitNull);
  all("game_language", GameLanguage, kOmitNull);
  all("game_opponent_type", GameOpponentType, kOmitNull);
  all("game_opponent_userid", GameOpponentUserid, kOmitNull);
  all("game_start_code", GameStartCode, kOmitNull);
  InNameOrder(all, f);
}

void GameStarted::Describe(Fields& f) {
  Fields all;
  // This list arrives sorted, but the additions below still need a second sort:
  // `game_boosters_available` belongs between `game_boosters_active` and `game_difficulty`.
  GameEvent::Describe(all);
  all("game_boosters_available", GameBoostersAvailable, kOmitNull);
  all("game_boosters_available_amounts", GameBoostersAvailableAmounts, kOmitNull);
  InNameOrder(all, f);
}

void GameRoundFinished::Describe(Fields& f) {
  Fields all;
  GameEvent::Describe(all);
  // The inherited `round_id` sorts in among these, after `round_bonus` and before
  // `round_items_attempted`.
  all("round_bonus", RoundBonus, kOmitNull);
  all("round_items_attempted", RoundItemsAttempted, kOmitNull);
  all("round_items_available", RoundItemsAvailable, kOmitNull);
  all("round_items_successful", RoundItemsSuccessful, kOmitNull);
  all("round_number", RoundNumber, kOmitNull);
  all("round_opponent_bonus", RoundOpponentBonus, kOmitNull);
  all("round_opponent_running_score", RoundOpponentRunningScore, kOmitNull);
  all("round_opponent_score", RoundOpponentScore, kOmitNull);
  all("round_player_sequence", RoundPlayerSequence, kOmitNull);
  all("round_running_score", RoundRunningScore, kOmitNull);
  all("round_score", RoundScore, kOmitNull);
  all("round_slots_available", RoundSlotsAvailable, kOmitNull);
  all("round_streak", RoundStreak, kOmitNull);
  all("round_total_rounds", RoundTotalRounds, kOmitNull);
  all("round_word", RoundWord, kOmitNull);
  InNameOrder(all, f);
}

void GameFinished::Describe(Fields& f) {
  Fields all;
  GameEvent::Describe(all);
  all("game_final_bonus", GameFinalBonus, kOmitNull);
  all("game_final_score", GameFinalScore, kOmitNull);
  // A plain bool, so there is no null to omit. It sorts between `game_is_recorded` and
  // `game_language`, both from `GameEvent`.
  all("game_is_victory", GameIsVictory);
  all("game_opponent_final_bonus", GameOpponentFinalBonus, kOmitNull);
  all("game_opponent_final_score", GameOpponentFinalScore, kOmitNull);
  all("game_streak_count", GameStreakCount, kOmitNull);
  all("game_win_lose_margin", GameWinLoseMargin, kOmitNull);
  InNameOrder(all, f);
}

void GuiInteraction::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  // The four names stay together when sorted, after the `global_happening` fields and before the
  // `happening` ones.
  all("gui_adjust_id", GuiAdjustId, kOmitNull);
  all("gui_element", GuiElement, kOmitNull);
  all("gui_screen", GuiScreen, kOmitNull);
  all("gui_value", GuiValue, kOmitNull);
  InNameOrder(all, f);
}

void HappeningStarted::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  // Both additions are plain values listed without `kOmitNull`. They sort between
  // `happening_edition` and `happening_leaderboard_position`.
  all("happening_end_ts", HappeningEndTs);
  all("happening_is_recurring", HappeningIsRecurring);
  InNameOrder(all, f);
}

// Used as it is by the two tier-started records, and by the finished ones through
// `HappeningTierResult`.
void HappeningTierEvent::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  all("happening_detail", HappeningDetail, kOmitNull);
  InNameOrder(all, f);
}

void HappeningTierResult::Describe(Fields& f) {
  Fields all;
  // Starts from the tier event rather than `StandardEvent`, which would lose `happening_detail`.
  // The sorted result runs `happening_detail`, `happening_edition`, `happening_is_success`.
  HappeningTierEvent::Describe(all);
  all("happening_is_success", HappeningIsSuccess, kOmitNull);
  InNameOrder(all, f);
}

void Magic::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  // Listed without `kOmitNull`, unlike the second tier. Both sort between `location` and
  // `merge_board_fillrate`.
  all("magic_type_tier1", MagicTypeTier1);
  all("magic_type_tier2", MagicTypeTier2, kOmitNull);
  InNameOrder(all, f);
}

void ShowAd::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  all("ad_class", AdClass);
  all("ad_id", AdId);
  all("ad_info", AdInfo, kOmitNull);
  all("ad_is_generating_rev", AdIsGeneratingRev);
  all("ad_is_impression", AdIsImpression);
  all("ad_placement", AdPlacement);
  all("ad_reason", AdReason);
  // Sorting parts this from the `ad_` fields: those come first of all, then `core_level`, then
  // this one.
  all("econ_transaction_id", EconTransactionId, kOmitNull);
  InNameOrder(all, f);
}

void TutorialStepEntered::Describe(Fields& f) {
  Fields all;
  StandardEvent::Describe(all);
  all("tutorial_name", TutorialName);
  // `tutorial_step_tier1` sorts before `tutorial_step_tier1_name`, so each number directly
  // precedes its name. The group stands between `swaps_balance` and `xp`.
  all("tutorial_step_tier1", TutorialStepTier1);
  all("tutorial_step_tier1_name", TutorialStepTier1Name);
  all("tutorial_step_tier2", TutorialStepTier2, kOmitNull);
  all("tutorial_step_tier2_name", TutorialStepTier2Name, kOmitNull);
  InNameOrder(all, f);
}

}  // namespace tessary::tracking::standard
