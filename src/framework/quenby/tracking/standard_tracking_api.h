// The framework's fixed catalogue of analytics events. Each goes out with the user context, those
// about a game with the game context too. While tracking is off only custom events are sent.
#pragma once

#include <cstdint>
#include <string>

#include "backend/connector/records/track_vars.h"
#include "framework/quenby/tracking/event_variables.h"

namespace tessary::quenby {

// Offers one method for each standard event, plus one for events that the caller names. The object
// keeps no state but a reference to the tracking system, from which it takes the settings,
// contexts and backend at each call. Events are therefore built from what is set at the time of
// the call, and a game context must be set before its events and cleared after them.
class TrackingSystem;

class StandardTrackingApi {
 public:
  // Only stores the reference, as the tracking system makes this object while it is itself still
  // being made.
  explicit StandardTrackingApi(TrackingSystem& trackingSystem) : _trackingSystem(trackingSystem) {}

  // The given variables win over both contexts where keys are equal.
  void TrackCustomEvent(const std::string& eventName, const orbell::TrackVars& trackVars = {});

  void TrackLevelComplete(const std::string& info);
  void TrackGameContinued();
  void TrackGameStarted(const std::string& boostersAvailable, const std::string& amounts);
  void TrackGameFinished(GameFinishedVariables variables);
  void TrackRoundFinished(RoundFinishedVariables variables);
  void TrackPing();

  void TrackGuiInteraction(GuiInteractionVariables variables);
  void TrackDeepLink(DeepLinkVariables variables);
  void TrackHappeningStarted(std::int64_t endTimestamp, bool isRecurring);
  void TrackHappeningFinished();
  void TrackHappeningTier1Started(const std::string& detail);
  void TrackHappeningTier1Finished(const std::string& detail, bool isSuccess);
  void TrackHappeningTier2Started(const std::string& detail);
  void TrackHappeningTier2Finished(const std::string& detail, bool isSuccess);
  void TrackMagic(const std::string& typeTier1, const std::string& typeTier2);
  void TrackSocial(SocialVariables variables);
  void TrackTutorialStepEntered(TutorialStepVariables variables);
  void TrackShowAd(ShowAdVariables variables);

 private:
  // Decides whether Submit adds the full game context. Player does not mean free of game data: the
  // user context may hold some.
  enum class About { Player, Game };
  using Variables = OrderedMap<std::string, orbell::TrackText>;

  void Track(const std::string& eventName, About about, const Variables& own = {});
  // Does not look at whether tracking is on; callers that should respect the setting go through
  // Track.
  void Submit(const std::string& eventName, About about, const Variables& own);

  TrackingSystem& _trackingSystem;
};

}  // namespace tessary::quenby
