/*
 * Keeps the count and goal of the current step and shows them on a sliding bar, at once or
 * animated. SetProgress and AnimateProgress store the new values first, because both the fill and
 * the text are worked out from them. Showing and hiding share one cancellation source and kill
 * running tweens before starting, so the latest request wins. Without a bar the counts are still
 * kept, but nothing moves.
 */
#include "features/live_events/collection/competition_collection_badge.h"

#include "app/ui/components/progress_bar.h"
#include "app/ui/items/animatable_item_view.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Seconds kSlide = Seconds(0.5);
constexpr Seconds kSettle = Seconds(0.25);

}  // namespace

void CompetitionCollectionBadge::Describe(Fields& f) {
  CompetitionTimerBadge::Describe(f);
  f("RewardItem", _rewardItem)("ProgressBar", _progressBar);
  f("ProgressBarShownPos", _progressBarShownPos)("ProgressBarHiddenPos", _progressBarHiddenPos);
  f("HiddenScale", _hiddenScale);
}

void CompetitionCollectionBadge::SetProgress(int currentProgress, int maxProgress) {
  _currentValue = currentProgress;
  _maxValue = maxProgress;
  if (_progressBar) _progressBar->SetProgress(GetProgressPercentage(), GetProgressText());
}

// Gives a fraction, not a percentage: 3 of 4 gives 0.75. A goal of zero or less gives 0 and avoids
// the division; a count above the goal is not capped here, so 5 of 4 gives 1.25.
float CompetitionCollectionBadge::GetProgressPercentage() const {
  if (_maxValue <= 0) return 0;
  return static_cast<float>(_currentValue) / static_cast<float>(_maxValue);
}

std::string CompetitionCollectionBadge::GetProgressText() const {
  return fmt::format("{0}/{1}", _currentValue, _maxValue);
}

Task<> CompetitionCollectionBadge::AnimateProgress(int newProgress, CancellationToken token) {
  _currentValue = newProgress;
  if (!_progressBar) co_return;
  co_await _progressBar->AnimateProgress(GetProgressPercentage(), GetProgressText(), token);
}

// Fills the bar to its end without changing the stored count, which still supplies the text.
Task<> CompetitionCollectionBadge::AnimateProgressToMax(CancellationToken token) {
  if (!_progressBar) co_return;
  co_await _progressBar->AnimateProgress(1.0f, GetProgressText(), token);
}

bool CompetitionCollectionBadge::ProgressBarShown() const {
  return _progressBar && _progressBar->Object().IsActiveSelf();
}

Task<> CompetitionCollectionBadge::ShowProgressBar() {
  if (!_progressBar) co_return;
  // Restarting cancels the wait of an earlier show or hide, so a pending hide cannot switch the
  // bar off after it was shown again.
  const CancellationToken token = _progressBarVisibilityCts.Restart();
  SceneObject& bar = _progressBar->Object();
  Tween::KillAll(bar);
  bar.SetActive(true);
  if (_progressBarShownPos) {
    Tween::Move(bar, _progressBarShownPos->GetTransform().Position(), kSlide);
  }
  Tween::Scale(bar, 1.0f, kSlide);
  co_await SuppressCancellation(Delay(kSettle, token));
}

Task<> CompetitionCollectionBadge::HideProgressBar(bool instant) {
  if (!_progressBar) co_return;
  const CancellationToken token = _progressBarVisibilityCts.Restart();
  SceneObject& bar = _progressBar->Object();
  Tween::KillAll(bar);
  const Vec2 hiddenScale{_hiddenScale.x, _hiddenScale.y};
  if (instant) {
    bar.SetActive(false);
    if (_progressBarHiddenPos) {
      bar.GetTransform().SetPosition(_progressBarHiddenPos->GetTransform().Position());
    }
    bar.GetTransform().SetLocalScale(hiddenScale);
    co_return;
  }
  if (_progressBarHiddenPos) {
    Tween::Move(bar, _progressBarHiddenPos->GetTransform().Position(), kSlide);
  }
  Tween::Scale(bar, hiddenScale, kSlide);
  const bool cancelled = co_await SuppressCancellation(Delay(kSettle, token));
  if (!cancelled && !token.IsCancellationRequested()) bar.SetActive(false);
}

}  // namespace tessary
