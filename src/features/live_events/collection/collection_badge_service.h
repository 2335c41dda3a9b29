// Keeps the collection event's badge in step with the player's score, and plays its progress when
// a finished game brings new items.
#pragma once

#include "features/live_events/competitions/competition_badge_service.h"
#include "features/live_events/competitions/competition_popup_service.h"
#include "features/live_events/data/game_event_data.h"
#include "platform/core/async/cancellation.h"

namespace tessary {

class CompetitionCollectionBadge;
class ICollectionMessagesController;
class ScreenInputBlockerController;

class CollectionBadgeService final : public CompetitionBadgeService {
 public:
  static constexpr Seconds kHideDelay = Seconds(3);

  CollectionBadgeService(CompetitionPopupService& popupService,
                         CollectionGameEventData applicationSetting,
                         ICollectionMessagesController& collectionMessageController,
                         competitions::CompetitionPtr competition,
                         ScreenInputBlockerController& screenInputBlockerController);

  // Shown while the player takes part and the event has not ended.
  bool BadgeShouldBeDisplayed() override;
  void OnBadgeAdded(HomeScreenBadge& badge) override;
  // Runs detached: plays the new score before the engine has it.
  void SoftUpdateBadge(int scoreReceived) override;
  // Snaps to the engine's score.
  void UpdateBadge() override;
  void OnBadgeClicked(HomeScreenBadge& badge) override;

  int CurrentScoreValue() const { return _currentScoreValue; }

 private:
  bool BadgeDestroyed() const;
  CompetitionCollectionBadge* CollectionBadge() const;
  int PlayerScore() const;
  void CancelAnimation() { _animateProgressCts.Cancel(); }
  void SetBadgeProgress();
  Task<> SoftUpdate(int scoreReceived);
  Task<> AnimateBadgeProgress(bool levelUp);
  Task<> ShowProgressBar(Handle<CompetitionCollectionBadge> badge);
  Task<> HideProgressBarAfterDelay(Handle<CompetitionCollectionBadge> badge);

  CompetitionPopupService& _popupService;
  CollectionGameEventData _applicationSetting;
  ScreenInputBlockerController& _screenInputBlockerController;
  ICollectionMessagesController& _collectionMessageController;
  int _currentScoreValue = 0;
  CancellationSource _animateProgressCts;
  CancellationSource _hideProgressCts;
};

}  // namespace tessary
