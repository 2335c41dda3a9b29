/*
 * Turns calls into named events with text variables and hands them to the backend integration.
 * Most methods only choose a name, say whether the event is about the player or the game, and
 * gather their own variables; Track then stops the event if tracking is off, and Submit does the
 * work. Submit layers the user context, the game context and the event's own variables, later
 * layers winning, and drops what is empty at the end.
 */
#include "framework/quenby/tracking/standard_tracking_api.h"

#include "framework/quenby/tracking/tracking_system.h"

namespace tessary::quenby {
namespace {

// Works for any type that describes its members. The order of its Describe becomes the order in
// the map, and so the order in the event.
template <class Record>
OrderedMap<std::string, orbell::TrackText> VariablesOf(Record& record) {
  OrderedMap<std::string, orbell::TrackText> variables;
  for (const auto& [key, value] : ValueRef::To(record).Members()) {
    variables[key] = orbell::ToTrackText(value.ToJson());
  }
  return variables;
}

}  // namespace

// Goes straight to Submit, past the check in Track. With tracking off the user context is empty,
// but a game context that is set is still added.
void StandardTrackingApi::TrackCustomEvent(const std::string& eventName,
                                           const orbell::TrackVars& trackVars) {
  Submit(eventName, About::Game, trackVars.BackingMap());
}

void StandardTrackingApi::TrackLevelComplete(const std::string& info) {
  Track("core_level_complete", About::Game, {{"core_level_complete_info", info}});
}

void StandardTrackingApi::TrackGameContinued() { Track("game_continued", About::Game); }

void StandardTrackingApi::TrackGameStarted(const std::string& boostersAvailable,
                                           const std::string& amounts) {
  Track("game_started", About::Game,
        {{"boosters_available", boostersAvailable}, {"game_boosters_available_amounts", amounts}});
}

void StandardTrackingApi::TrackGameFinished(GameFinishedVariables variables) {
  Track("game_finished", About::Game, VariablesOf(variables));
}

void StandardTrackingApi::TrackRoundFinished(RoundFinishedVariables variables) {
  Track("round_finished", About::Game, VariablesOf(variables));
}

// Sends the configured number itself, even where the timer uses its default interval instead.
void StandardTrackingApi::TrackPing() {
  Track("ping", About::Game,
        {{"ping_interval", ToText(_trackingSystem.Config().PingIntervalInSeconds)}});
}

void StandardTrackingApi::TrackGuiInteraction(GuiInteractionVariables variables) {
  Track("gui_interaction", About::Player, VariablesOf(variables));
}

void StandardTrackingApi::TrackDeepLink(DeepLinkVariables variables) {
  Track("deep_link", About::Player, VariablesOf(variables));
}

// Variables are texts, so numbers and flags go through ToText first. The timestamp is passed on in
// whatever unit the caller uses.
void StandardTrackingApi::TrackHappeningStarted(std::int64_t endTimestamp, bool isRecurring) {
  Track("happening_started", About::Player,
        {{"happening_end_ts", ToText(endTimestamp)},
         {"happening_is_recurring", ToText(isRecurring)}});
}

void StandardTrackingApi::TrackHappeningFinished() { Track("happening_finished", About::Player); }

// The tier 1 and tier 2 events carry the same variables and differ only in name; finishing adds
// whether it succeeded.
void StandardTrackingApi::TrackHappeningTier1Started(const std::string& detail) {
  Track("happening_tier1_started", About::Player, {{"happening_detail", detail}});
}

void StandardTrackingApi::TrackHappeningTier1Finished(const std::string& detail, bool isSuccess) {
  Track("happening_tier1_finished", About::Player,
        {{"happening_detail", detail}, {"happening_is_success", ToText(isSuccess)}});
}

void StandardTrackingApi::TrackHappeningTier2Started(const std::string& detail) {
  Track("happening_tier2_started", About::Player, {{"happening_detail", detail}});
}

void StandardTrackingApi::TrackHappeningTier2Finished(const std::string& detail, bool isSuccess) {
  Track("happening_tier2_finished", About::Player,
        {{"happening_detail", detail}, {"happening_is_success", ToText(isSuccess)}});
}

void StandardTrackingApi::TrackMagic(const std::string& typeTier1, const std::string& typeTier2) {
  Track("magic", About::Player, {{"magic_type_tier1", typeTier1}, {"magic_type_tier2", typeTier2}});
}

void StandardTrackingApi::TrackSocial(SocialVariables variables) {
  Track("social", About::Player, VariablesOf(variables));
}

void StandardTrackingApi::TrackTutorialStepEntered(TutorialStepVariables variables) {
  Track("tutorial_step_entered", About::Player, VariablesOf(variables));
}

void StandardTrackingApi::TrackShowAd(ShowAdVariables variables) {
  Track("show_ad", About::Player, VariablesOf(variables));
}

// The setting is checked before anything is gathered, so an event that is stopped here does not
// ask for contexts or settle a game id.
void StandardTrackingApi::Track(const std::string& eventName, About about, const Variables& own) {
  if (_trackingSystem.Config().Enabled) Submit(eventName, about, own);
}

void StandardTrackingApi::Submit(const std::string& eventName, About about, const Variables& own) {
  // A key that comes again takes the new value and keeps its first place.
  OrderedMap<std::string, std::string> variables;
  // A missing text leaves an earlier layer's value in place. An empty one overwrites it, which is
  // how a later layer can remove a variable.
  const auto add = [&](const Variables& block) {
    for (const auto& [key, text] : block) {
      if (text) variables[key] = *text;
    }
  };

  // Comes first so that the more specific layers below can overwrite it.
  add(_trackingSystem.GetUserContext().ToTrackVars().BackingMap());
  // An event about the player skips this block but may still carry game_id and the like, since the
  // user context answers those keys too.
  if (GameContext* game = _trackingSystem.GetGameContext(); game && about == About::Game) {
    // The game context does not list its own id, so it is added by hand. While tracking is on the
    // key is normally there already, with the same value.
    variables["game_id"] = game->GetGameId(_trackingSystem.Integration().GetUserId());
    add(VariablesOf(*game));
  }
  add(own);

  // Empty texts go only after all layers are merged. If the context gives core_level "5" and the
  // event gives core_level "", the result has no core_level; filtering each layer on its own would
  // bring the "5" back.
  OrderedMap<std::string, std::string> tracked;
  for (const auto& [key, text] : variables) {
    if (!text.empty()) tracked[key] = text;
  }
  // Sent even when no variable is left.
  _trackingSystem.Integration().EvaluateAndSubmitEvent(eventName, tracked);
}

}  // namespace tessary::quenby
