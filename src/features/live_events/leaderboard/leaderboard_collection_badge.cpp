/*
 * Chooses between the rank mark and the claim mark according to the competition's stage. Setup
 * stores the competition and settings that later updates read, and UpdateNotificationBadge then
 * re-evaluates the mark without touching the countdown unless the competition has finished. Each
 * path that changes the mark ends in SafeSetUnreadText, which keeps the stored text, the label and
 * the badge object in step.
 */
#include "features/live_events/leaderboard/leaderboard_collection_badge.h"

#include "app/shell/widgets/label_timer.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/text/text.h"

namespace tessary {

void LeaderboardCollectionBadge::Describe(Fields& f) {
  CompetitionTimerBadge::Describe(f);
  f("NotificationBadge", _notificationBadge)("NotificationLabel", _notificationLabel);
}

void LeaderboardCollectionBadge::Setup(const LeaderboardCompetitionPlayerState& playerState,
                                       competitions::CompetitionPtr competition,
                                       LeaderboardCollectionGameEventData applicationSetting) {
  _competition = std::move(competition);
  _applicationSetting = std::move(applicationSetting);
  // A null competition is stored, but the countdown and mark stay as they were until the next
  // update.
  if (!_competition) return;
  switch (_competition->Stage()) {
    case competitions::CompetitionStage::Running:
      SetActiveState(playerState);
      break;
    case competitions::CompetitionStage::Finished:
      SetRewardState();
      break;
    default:
      SetNotificationBadge(playerState);
      break;
  }
}

void LeaderboardCollectionBadge::SetActiveState(const LeaderboardCompetitionPlayerState& state) {
  // The running countdown is stopped before the new end time is set.
  if (_timer) _timer->StopTimer();
  SetEndTime(_competition->Definition().EndTimeUtc);
  SetNotificationBadge(state);
}

// The mark appears here whatever the player's rank or registration.
void LeaderboardCollectionBadge::SetRewardState() {
  if (_timer) _timer->StopTimer();
  SetEndTime(_competition->Definition().EndTimeUtc);
  SafeSetUnreadText(std::string(kNotification), true, true);
}

void LeaderboardCollectionBadge::UpdateNotificationBadge(
    const LeaderboardCompetitionPlayerState& playerState) {
  // The stage is tested first, as an unchanged rank would otherwise hide the mark of a waiting
  // claim.
  if (_competition && _competition->Stage() == competitions::CompetitionStage::Finished) {
    SetRewardState();
    return;
  }
  SetNotificationBadge(playerState);
}

void LeaderboardCollectionBadge::SetNotificationBadge(
    const LeaderboardCompetitionPlayerState& playerState) {
  if (_applicationSetting && _competition &&
      _competition->RegistrationStatus() == competitions::RegistrationStatus::Registered) {
    // UpdateBadge dereferences the leaderboard without a test, so this check must come before it.
    if (!_competition->GetLeaderboard()) {
      SafeSetUnreadText("", false, true);
      return;
    }
    UpdateBadge(playerState);
    return;
  }
  SafeSetUnreadText("", false, true);
}

void LeaderboardCollectionBadge::UpdateBadge(const LeaderboardCompetitionPlayerState& playerState) {
  const auto& player = _competition->Player();
  if (!player) return SafeSetUnreadText("", false, true);
  const int position = _competition->GetLeaderboard()->GetPositionOf(*player);
  // Movement either way counts: last seen 5 and now 3, or now 8, shows the mark; still 5 hides it.
  if (position == playerState.LastSeenPosition) {
    SafeSetUnreadText("", false, true);
  } else {
    SafeSetUnreadText(std::string(kNotification), true, true);
  }
}

// With show false the text is dropped whatever was passed. With show true, hideWhenEmpty decides
// whether an empty text still leaves the badge visible.
void LeaderboardCollectionBadge::SafeSetUnreadText(std::string text, bool show,
                                                   bool hideWhenEmpty) {
  _notificationText = show ? text : std::string();
  if (_notificationLabel) _notificationLabel->SetText(_notificationText);
  if (_notificationBadge) {
    _notificationBadge->SetActive(show && !(hideWhenEmpty && _notificationText.empty()));
  }
}

}  // namespace tessary
