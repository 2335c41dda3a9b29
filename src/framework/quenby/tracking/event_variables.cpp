/*
 * Gives the name under which each variable of an event is sent. StandardTrackingApi takes a filled
 * record, walks the members listed here in this order and turns them into texts, which it lays
 * over the user context and, for games and rounds, the game context. A member that is not listed
 * here is not sent. The names share one map with those contexts, where an equal key would
 * overwrite the earlier value; none of the present ones clash.
 */
#include "framework/quenby/tracking/event_variables.h"

#include "platform/core/data/fields.h"

namespace tessary::quenby {

void GameFinishedVariables::Describe(Fields& f) {
  f("game_is_victory", game_is_victory);
  f("game_final_bonus", game_final_bonus);
  f("game_final_score", game_final_score);
  f("game_opponent_final_bonus", game_opponent_final_bonus);
  f("game_opponent_final_score", game_opponent_final_score);
  f("game_outcome", game_outcome);
  f("game_streak_count", game_streak_count);
  f("game_target", game_target);
  f("game_win_lose_margin", game_win_lose_margin);
}

// The bonuses and running scores are texts and drop out when left empty, while the plain scores
// and counts are numbers and have no empty state.
void RoundFinishedVariables::Describe(Fields& f) {
  f("round_number", round_number);
  f("round_total_rounds", round_total_rounds);
  f("round_sequence", round_sequence);
  f("round_score", round_score);
  f("round_opponent_score", round_opponent_score);
  f("round_bonus", round_bonus);
  f("round_opponent_bonus", round_opponent_bonus);
  f("round_running_score", round_running_score);
  f("round_opponent_running_score", round_opponent_running_score);
  f("round_word", round_word);
  f("round_items_attempted", round_items_attempted);
  f("round_items_available", round_items_available);
  f("round_items_successful", round_items_successful);
  f("round_slots_available", round_slots_available);
  f("round_streak", round_streak);
}

// All four are texts, so a record left at its defaults adds nothing to the event.
void GuiInteractionVariables::Describe(Fields& f) {
  f("gui_screen", gui_screen);
  f("gui_element", gui_element);
  f("gui_value", gui_value);
  f("gui_adjust_id", gui_adjust_id);
}

// Nothing here ties the result to the reason: the caller sets both, and leaves the reason empty to
// keep its key out of the event.
void DeepLinkVariables::Describe(Fields& f) {
  f("deep_link_type_tier1", deep_link_type_tier1);
  f("deep_link_type_tier2", deep_link_type_tier2);
  f("deep_link_id", deep_link_id);
  f("deep_link_is_new_install", deep_link_is_new_install);
  f("deep_link_sender_id", deep_link_sender_id);
  f("deep_link_is_friend", deep_link_is_friend);
  f("deep_link_is_successful", deep_link_is_successful);
  f("deep_link_fail_reason", deep_link_fail_reason);
}

void SocialVariables::Describe(Fields& f) {
  f("social_type_tier1", social_type_tier1);
  f("social_type_tier2", social_type_tier2);
  f("social_interaction_id", social_interaction_id);
  f("social_is_successful", social_is_successful);
}

void TutorialStepVariables::Describe(Fields& f) {
  f("tutorial_name", tutorial_name);
  f("tutorial_step_tier1", tutorial_step_tier1);
  f("tutorial_step_tier1_name", tutorial_step_tier1_name);
  f("tutorial_step_tier2", tutorial_step_tier2);
  f("tutorial_step_tier2_name", tutorial_step_tier2_name);
}

// The last key stands apart from the ad_ names; it is sent exactly as spelt, like the others.
void ShowAdVariables::Describe(Fields& f) {
  f("ad_id", ad_id);
  f("ad_class", ad_class);
  f("ad_info", ad_info);
  f("ad_is_impression", ad_is_impression);
  f("ad_is_generating_rev", ad_is_generating_rev);
  f("ad_placement", ad_placement);
  f("ad_reason", ad_reason);
  f("econ_transaction_id", econ_transaction_id);
}

}  // namespace tessary::quenby
