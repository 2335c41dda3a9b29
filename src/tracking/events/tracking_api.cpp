/*
 * Sends the game's analytics events through one function for each kind. Each of them starts an
 * `EventPayload`, which already holds the common context and the happenings, adds the context
 * blocks and arguments of its event, and submits it within the same statement. The context values
 * come from one installed provider shared by all of them, so `SetTrackingParameters` has to be
 * called before the first event; otherwise `Payload` throws. As the payload sorts the other
 * variables itself, the order of calls in a chain matters only for required names that are
 * capitalised.
 */
#include "tracking/events/tracking_api.h"

#include <stdexcept>

#include "tracking/events/event_payload.h"

namespace tessary::tracking {
namespace {

// Not owned. Null until a provider is installed, and again once the installed provider is
// destroyed.
const ITrackingParameters* installedProvider = nullptr;

EventPayload Payload(std::string_view eventName, const ActiveHappenings& happenings) {
  // Checked before the payload is built, because its constructor already reads the common context
  // through the provider.
  if (!installedProvider) throw std::logic_error("No tracking parameters have been set.");
  // The caller's chain works on a temporary that lasts until the end of its statement, so the
  // chain has to end in `Submit()`; without it the gathered variables are dropped and nothing is
  // sent.
  return EventPayload(eventName, *installedProvider, happenings);
}

}  // namespace

ITrackingParameters::~ITrackingParameters() {
  // The comparison protects a successor: if A is installed, then B, destroying A leaves B in
  // place. Destroying B clears the pointer, so a later event throws instead of reading a dead
  // object.
  if (installedProvider == this) installedProvider = nullptr;
}

namespace TrackingApi {

// Stores only the address, so the provider must stay alive for as long as events use it. A second
// call replaces the first provider for later events.
void SetTrackingParameters(const ITrackingParameters& provider) { installedProvider = &provider; }

// With no required arguments, an empty record still sends the common and launch contexts with the
// version.
void Trackapp_launch(const AppLaunchEvent& event) {
  Payload("app_launch", event.Happenings)
      .Context(context::kAppLaunch)
      .Optional("app_launch_source_id", event.AppLaunchSourceId)
      .Optional("app_launch_source_type", event.AppLaunchSourceType)
      .Optional("app_launch_stage", event.AppLaunchStage)
      .Submit();
}

// Takes no record, since beyond the happenings everything comes from the provider.
void Trackping(const ActiveHappenings& happenings) {
  Payload("ping", happenings).Context(context::kPing).Submit();
}

// Adds no context block, so the level itself has to come from the common block or the info text.
void Trackcore_level_complete(const CoreLevelCompleteEvent& event) {
  Payload("core_level_complete", event.Happenings)
      .Optional("core_level_complete_info", event.CoreLevelCompleteInfo)
      .Submit();
}

void Trackdeep_link(const DeepLinkEvent& event) {
  // Being lower-case and required, this is sorted in among the context. The optional arguments
  // form the last run, between the `active_happening` arrays and `tracking_version`.
  Payload("deep_link", event.Happenings)
      .Required("deep_link_type_tier1", event.DeepLinkTypeTier1)
      .Optional("deep_link_fail_reason", event.DeepLinkFailReason)
      .Optional("deep_link_id", event.DeepLinkId)
      .Optional("deep_link_is_friend", event.DeepLinkIsFriend)
      .Optional("deep_link_is_new_install", event.DeepLinkIsNewInstall)
      .Optional("deep_link_is_successful", event.DeepLinkIsSuccessful)
      .Optional("deep_link_sender_id", event.DeepLinkSenderId)
      .Optional("deep_link_type_tier2", event.DeepLinkTypeTier2)
      .Submit();
}

// The failure reason is sent apart from the other econ variables: they are required and sort with
// the context, while it goes into the last run. Making it required would therefore also move it in
// the sent and hashed order.
void Trackeconomy_engagement(const EconomyEngagementEvent& event) {
  Payload("economy_engagement", event.Happenings)
      .Required("econ_reason", event.EconReason)
      .Required("econ_received_amounts", event.EconReceivedAmounts)
      .Required("econ_received_units", event.EconReceivedUnits)
      .Required("econ_spent_amount", event.EconSpentAmount)
      .Required("econ_spent_unit", event.EconSpentUnit)
      .Required("econ_transaction_id", event.EconTransactionId)
      .Optional("econ_fail_reason", event.EconFailReason)
      .Submit();
}

// Both arguments are required, so the last run holds just the happenings and the version.
void Trackeconomy_precursor(const EconomyPrecursorEvent& event) {
  Payload("economy_precursor", event.Happenings)
      .Required("econ_reason", event.EconReason)
      .Required("econ_type_of_engagement", event.EconTypeOfEngagement)
      .Submit();
}

void Trackgame_started(const GameStartedEvent& event) {
  Payload("game_started", event.Happenings)
      .Context(context::kGame)
      .Context(context::kGameStarted)
      .Required("Opponent_profile", event.OpponentProfile)
      .Optional("game_board_id", event.GameBoardId)
      .Optional("game_board_type", event.GameBoardType)
      .Optional("game_boosters_active", event.GameBoostersActive)
      .Optional("game_boosters_deactivated", event.GameBoostersDeactivated)
      .Optional("game_opponent_boosters_active", event.GameOpponentBoostersActive)
      .Optional("game_opponent_boosters_deactivated", event.GameOpponentBoostersDeactivated)
      .Optional("game_special_list", event.GameSpecialList)
      .Optional("game_special_list_amounts", event.GameSpecialListAmounts)
      .Submit();
}

// Carries the shared game context but not the `kGameStarted` block, and takes no deactivated or
// opponent boosters.
void Trackgame_continued(const GameContinuedEvent& event) {
  Payload("game_continued", event.Happenings)
      .Context(context::kGame)
      .Required("Opponent_profile", event.OpponentProfile)
      .Optional("game_board_id", event.GameBoardId)
      .Optional("game_board_type", event.GameBoardType)
      .Optional("game_boosters_active", event.GameBoostersActive)
      .Optional("game_special_list", event.GameSpecialList)
      .Optional("game_special_list_amounts", event.GameSpecialListAmounts)
      .Submit();
}

void Trackgame_round_finished(const GameRoundFinishedEvent& event) {
  Payload("game_round_finished", event.Happenings)
      .Context(context::kGame)
      .Context(context::kRound)
      .Required("Round_opponent_items_successful", event.RoundOpponentItemsSuccessful)
      .Required("Opponent_profile", event.OpponentProfile)
      .Required("Round_boosters_available", event.RoundBoostersAvailable)
      .Required("Round_boosters_available_amount", event.RoundBoostersAvailableAmount)
      .Required("Round_boosters_activated", event.RoundBoostersActivated)
      .Required("Round_boosters_activated_amount", event.RoundBoostersActivatedAmount)
      .Required("Round_boosters_attempted", event.RoundBoostersAttempted)
      .Required("Round_boosters_attempted_amount", event.RoundBoostersAttemptedAmount)
      .Required("Round_opponent_boosters_available", event.RoundOpponentBoostersAvailable)
      .Required("Round_opponent_boosters_available_amount",
                event.RoundOpponentBoostersAvailableAmount)
      .Required("Round_opponent_boosters_activated", event.RoundOpponentBoostersActivated)
      .Required("Round_opponent_boosters_activated_amount",
                event.RoundOpponentBoostersActivatedAmount)
      .Optional("game_board_id", event.GameBoardId)
      .Optional("game_board_type", event.GameBoardType)
      .Optional("game_boosters_active", event.GameBoostersActive)
      .Optional("game_special_list", event.GameSpecialList)
      .Optional("game_special_list_amounts", event.GameSpecialListAmounts)
      .Optional("round_items_attempted", event.RoundItemsAttempted)
      .Optional("round_items_available", event.RoundItemsAvailable)
      .Optional("round_items_successful", event.RoundItemsSuccessful)
      .Optional("round_number", event.RoundNumber)
      .Optional("round_opponent_running_score", event.RoundOpponentRunningScore)
      .Optional("round_opponent_score", event.RoundOpponentScore)
      .Optional("round_player_sequence", event.RoundPlayerSequence)
      .Optional("round_running_score", event.RoundRunningScore)
      .Optional("round_score", event.RoundScore)
      .Optional("round_slots_available", event.RoundSlotsAvailable)
      .Optional("round_streak", event.RoundStreak)
      .Submit();
}

// The two required arguments part ways: `game_is_victory` is sorted in with the context, while
// `Opponent_profile` follows that whole run. Swapping the two lines would change nothing.
void Trackgame_finished(const GameFinishedEvent& event) {
  Payload("game_finished", event.Happenings)
      .Context(context::kGame)
      .Context(context::kGameFinished)
      .Required("game_is_victory", event.GameIsVictory)
      .Required("Opponent_profile", event.OpponentProfile)
      .Optional("game_board_id", event.GameBoardId)
      .Optional("game_board_type", event.GameBoardType)
      .Optional("game_boosters_active", event.GameBoostersActive)
      .Optional("game_final_score", event.GameFinalScore)
      .Optional("game_finished_reason", event.GameFinishedReason)
      .Optional("game_opponent_final_score", event.GameOpponentFinalScore)
      .Optional("game_special_list", event.GameSpecialList)
      .Optional("game_special_list_amounts", event.GameSpecialListAmounts)
      .Optional("game_win_lose_margin", event.GameWinLoseMargin)
      .Submit();
}

// Every argument is optional, so the sender decides which parts of the interaction are worth
// filling in.
void Trackgui_interaction(const GuiInteractionEvent& event) {
  Payload("gui_interaction", event.Happenings)
      .Optional("gui_adjust_id", event.GuiAdjustId)
      .Optional("gui_element", event.GuiElement)
      .Optional("gui_screen", event.GuiScreen)
      .Optional("gui_value", event.GuiValue)
      .Submit();
}

// The happening that started is described by the context from the provider; the argument supplies
// the list of active happenings, as it does for the other events.
void Trackhappening_started(const ActiveHappenings& happenings) {
  Payload("happening_started", happenings).Context(context::kHappeningStarted).Submit();
}

// Unlike the start, this needs nothing beyond the common block.
void Trackhappening_finished(const ActiveHappenings& happenings) {
  Payload("happening_finished", happenings).Submit();
}

// Both tiers use the same `kTier` block; only the event name says which tier is meant. Make sure
// the provider's values are those of the right tier when this is called.
void Trackhappening_tier1_started(const ActiveHappenings& happenings) {
  Payload("happening_tier1_started", happenings).Context(context::kTier).Submit();
}

// Adds `kTierFinished` to what the start sends. The two blocks are sorted together, so their order
// here has no effect.
void Trackhappening_tier1_finished(const ActiveHappenings& happenings) {
  Payload("happening_tier1_finished", happenings)
      .Context(context::kTier)
      .Context(context::kTierFinished)
      .Submit();
}

void Trackhappening_tier2_started(const ActiveHappenings& happenings) {
  Payload("happening_tier2_started", happenings).Context(context::kTier).Submit();
}

// Mirrors the first tier's finish, so a change to the context of one usually belongs in the other.
void Trackhappening_tier2_finished(const ActiveHappenings& happenings) {
  Payload("happening_tier2_finished", happenings)
      .Context(context::kTier)
      .Context(context::kTierFinished)
      .Submit();
}

// The first tier sorts with the context and the second goes into the last run, so the pair isn't
// adjacent when sent.
void Trackmagic(const MagicEvent& event) {
  Payload("magic", event.Happenings)
      .Required("magic_type_tier1", event.MagicTypeTier1)
      .Optional("magic_type_tier2", event.MagicTypeTier2)
      .Submit();
}

// The transaction id is optional here and goes into the last run, after `ad_info` and before
// `tracking_version`. In `Trackeconomy_engagement` the same name is required and sorts with the
// context.
void Trackshow_ad(const ShowAdEvent& event) {
  Payload("show_ad", event.Happenings)
      .Required("ad_class", event.AdClass)
      .Required("ad_id", event.AdId)
      .Required("ad_is_generating_rev", event.AdIsGeneratingRev)
      .Required("ad_is_impression", event.AdIsImpression)
      .Required("ad_placement", event.AdPlacement)
      .Required("ad_reason", event.AdReason)
      .Optional("ad_info", event.AdInfo)
      .Optional("econ_transaction_id", event.EconTransactionId)
      .Submit();
}

// `social_is_successful` comes from an optional flag, so a sender that doesn't know the outcome
// yet can leave it unset instead of reporting false.
void Tracksocial(const SocialEvent& event) {
  Payload("social", event.Happenings)
      .Required("social_type_tier1", event.SocialTypeTier1)
      .Optional("social_interaction_id", event.SocialInteractionId)
      .Optional("social_is_successful", event.SocialIsSuccessful)
      .Optional("social_type_tier2", event.SocialTypeTier2)
      .Submit();
}

// The version isn't the last variable here: `tutorial_step_tier2` and its name sort after
// `tracking_version`, since `tr` precedes `tu`.
void Tracktutorial_step_entered(const TutorialStepEnteredEvent& event) {
  Payload("tutorial_step_entered", event.Happenings)
      .Required("tutorial_name", event.TutorialName)
      .Required("tutorial_step_tier1", event.TutorialStepTier1)
      .Required("tutorial_step_tier1_name", event.TutorialStepTier1Name)
      .Optional("tutorial_step_tier2", event.TutorialStepTier2)
      .Optional("tutorial_step_tier2_name", event.TutorialStepTier2Name)
      .Submit();
}

// Elements and values are required arrays while details are optional, so they travel in different
// runs. The optional `user_feedback` names sort after `tracking_version`, as in the tutorial
// event.
void Trackuser_feedback(const UserFeedbackEvent& event) {
  Payload("user_feedback", event.Happenings)
      .Required("user_feedback_elements", event.UserFeedbackElements)
      .Required("user_feedback_type_tier1", event.UserFeedbackTypeTier1)
      .Required("user_feedback_values", event.UserFeedbackValues)
      .Optional("user_feedback_details", event.UserFeedbackDetails)
      .Optional("user_feedback_id", event.UserFeedbackId)
      .Optional("user_feedback_type_tier2", event.UserFeedbackTypeTier2)
      .Submit();
}

}  // namespace TrackingApi
}  // namespace tessary::tracking
