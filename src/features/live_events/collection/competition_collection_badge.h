// The collection event's home-screen badge: the event's countdown, the reward of the next step,
// and a progress bar of the current step that slides out while new items are counted.
#pragma once

#include "features/live_events/competitions/competition_timer_badge.h"
#include "platform/core/async/cancellation.h"

namespace tessary {

class AnimatableItemView;
class ProgressBar;

class CompetitionCollectionBadge final : public CompetitionTimerBadge {
 public:
  void SetProgress(int currentProgress, int maxProgress);
  float GetProgressPercentage() const;
  std::string GetProgressText() const;
  Task<> AnimateProgress(int newProgress, CancellationToken token = {});
  Task<> AnimateProgressToMax(CancellationToken token = {});
  Task<> ShowProgressBar();
  Task<> HideProgressBar(bool instant);
  AnimatableItemView* GetRewardItemView() const { return _rewardItem.Get(); }
  bool ProgressBarShown() const;

  int CurrentValue() const { return _currentValue; }
  int MaxValue() const { return _maxValue; }

  void Describe(Fields& f) override;

 private:
  Handle<AnimatableItemView> _rewardItem;
  Handle<ProgressBar> _progressBar;
  Handle<SceneObject> _progressBarShownPos;
  Handle<SceneObject> _progressBarHiddenPos;
  Vec3 _hiddenScale{0.8f, 0.8f, 1.0f};
  int _currentValue = 0;
  int _maxValue = 0;
  CancellationSource _progressBarVisibilityCts;
};

}  // namespace tessary
