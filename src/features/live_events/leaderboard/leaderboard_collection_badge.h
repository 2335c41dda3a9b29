// The collection leaderboard's home-screen badge: the countdown to the end, and "!" when the
// player's rank has changed since the player last looked at the standings, or a claim waits.
#pragma once

#include "features/live_events/competitions/competition_timer_badge.h"
#include "features/live_events/leaderboard/leaderboard_collection_game_event_data.h"

namespace tessary {

class Text;

class LeaderboardCollectionBadge final : public CompetitionTimerBadge {
 public:
  static constexpr std::string_view kNotification = "!";

  void Setup(const LeaderboardCompetitionPlayerState& playerState,
             competitions::CompetitionPtr competition,
             LeaderboardCollectionGameEventData applicationSetting);
  void UpdateNotificationBadge(const LeaderboardCompetitionPlayerState& playerState);
  // The text shown, empty while hidden.
  const std::string& NotificationText() const { return _notificationText; }

  void Describe(Fields& f) override;

 private:
  void SetActiveState(const LeaderboardCompetitionPlayerState& playerState);
  void SetRewardState();
  void SetNotificationBadge(const LeaderboardCompetitionPlayerState& playerState);
  void UpdateBadge(const LeaderboardCompetitionPlayerState& playerState);
  void SafeSetUnreadText(std::string text, bool show, bool hideWhenEmpty);

  // The small mark beside the disc, and its text.
  Handle<SceneObject> _notificationBadge;
  Handle<Text> _notificationLabel;
  std::optional<LeaderboardCollectionGameEventData> _applicationSetting;
  std::string _notificationText;
};

}  // namespace tessary
