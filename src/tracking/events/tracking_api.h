// The analytics events of the game, one operation each:
//
//   TrackingApi::Trackgui_interaction({.GuiElement = "zoom_clue", .GuiScreen = "Game"});
//
// An operation adds the context variables, checks every value and submits the event. It throws
// std::logic_error while no provider of the context is set.
#pragma once

#include "tracking/events/event_arguments.h"
#include "tracking/events/tracking_parameters.h"

namespace tessary::tracking::TrackingApi {

void SetTrackingParameters(const ITrackingParameters& provider);

void Trackapp_launch(const AppLaunchEvent& event = {});
void Trackping(const ActiveHappenings& happenings = {});
void Trackcore_level_complete(const CoreLevelCompleteEvent& event = {});
void Trackdeep_link(const DeepLinkEvent& event);
void Trackeconomy_engagement(const EconomyEngagementEvent& event);
void Trackeconomy_precursor(const EconomyPrecursorEvent& event);
void Trackgame_started(const GameStartedEvent& event);
void Trackgame_continued(const GameContinuedEvent& event);
void Trackgame_round_finished(const GameRoundFinishedEvent& event);
void Trackgame_finished(const GameFinishedEvent& event);
void Trackgui_interaction(const GuiInteractionEvent& event = {});
void Trackhappening_started(const ActiveHappenings& happenings = {});
void Trackhappening_finished(const ActiveHappenings& happenings = {});
void Trackhappening_tier1_started(const ActiveHappenings& happenings = {});
void Trackhappening_tier1_finished(const ActiveHappenings& happenings = {});
void Trackhappening_tier2_started(const ActiveHappenings& happenings = {});
void Trackhappening_tier2_finished(const ActiveHappenings& happenings = {});
void Trackmagic(const MagicEvent& event);
void Trackshow_ad(const ShowAdEvent& event);
void Tracksocial(const SocialEvent& event);
void Tracktutorial_step_entered(const TutorialStepEnteredEvent& event);
void Trackuser_feedback(const UserFeedbackEvent& event);

}  // namespace tessary::tracking::TrackingApi
