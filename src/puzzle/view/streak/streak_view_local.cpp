/*
 * Lights, clears and fades the steps of the streak bar. A streak of n stands for the first n
 * items, cut to the length of the bar, and each item plays its own clips and particles. Most
 * animations are started and left to run. The fading of the whole bar is steered by one shared
 * flag, through which a newer call stops an older one.
 */
#include "puzzle/view/streak/streak_view_local.h"

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

Seconds StreakBarItemView::SetActive(bool animated, Seconds delay) {
  // Set before the clip's delay has passed, so SetInactive already knows that there is something
  // to reset.
  _isActive = true;
  if (!animated) {
    _litLook->SetAlpha(1);
    return {};
  }
  PlayAnimation(_animIn, delay).Forget();
  return _animIn->Length();
}

void StreakBarItemView::SetInactive() {
  // A step that is not lit plays no reset clip.
  if (std::exchange(_isActive, false)) _animation->Play(_animReset).Forget();
}

void StreakBarItemView::AnimateStreakSpawn() { PlayAnimation(_animReward, {}).Forget(); }

void StreakBarItemView::SetShown(bool shown, bool instant) {
  Tween::KillAll(_canvasGroup);
  Tween::Fade(_canvasGroup, shown ? 1 : 0, instant ? 0s : 0.15s).With(Ease::OutCirc);
}

void StreakBarItemView::SetAsWildTile() {
  _multiplierLook->SetActive(false);
  _wildTileLook->SetActive(true);
}

void StreakBarItemView::Describe(Fields& f) {
  f("CanvasGroup", _canvasGroup)("LitLook", _litLook);
  f("Animation", _animation)("Particles", _particles);
  f("MultiplierLook", _multiplierLook)("WildTileLook", _wildTileLook);
  f("AnimIn", _animIn)("AnimReset", _animReset)("AnimReward", _animReward);
}

// The clip is taken by value: the coroutine's frame then shares its ownership across the delay.
Task<> StreakBarItemView::PlayAnimation(std::shared_ptr<AnimationClip> clip, Seconds delay) {
  co_await Delay(delay);
  _particles->Play();
  _animation->Play(clip).Forget();
}

void StreakViewLocal::Setup(int streak, const StreakSettings& settings) {
  _streakBarContent->SetActive(settings.IsEnabled);
  if (!settings.IsEnabled) return;
  for (int i = 0; i < std::min(streak, Count(_items)); ++i) _items[i]->SetActive(false);
  // Only the last step can become the wild tile, so the bar needs at least one item here.
  if (settings.MaxStreakRewardType == StreakSettings::kMaxRewardWildTileId) {
    _items.back()->SetAsWildTile();
  }
}

void StreakViewLocal::IncreaseStreak(int streak) {
  // Streaks count from 1 and items from 0: a streak of 2 lights item 1, while 0 or a streak past
  // the end lights nothing.
  if (streak >= 1 && streak <= Count(_items)) _items[streak - 1]->SetActive(true);
}

Seconds StreakViewLocal::RestoreStreak(int streak) {
  Seconds duration{};
  for (int i = 0; i < std::min(streak, Count(_items)); ++i) {
    // The starts are staggered: the first step lights at once, the third after 0.2 seconds.
    duration += _items[i]->SetActive(true, 0.1s * i);
  }
  return duration;
}

Task<> StreakViewLocal::ResetStreak() {
  for (const auto& item : _items | std::views::reverse) {
    item->SetInactive();
    // Waits after unlit steps and after the final one too, so three steps take about 0.3 seconds.
    co_await Delay(0.1s);
  }
}

void StreakViewLocal::AnimateStreakSpawn(int index) { _items.at(index)->AnimateStreakSpawn(); }

void StreakViewLocal::Describe(Fields& f) {
  f("Items", _items)("StreakBarContent", _streakBarContent);
  f("StreakScoreSpawnPosition", _streakScoreSpawnPosition);
}

// The steps come from the left and go from the right.
Task<> StreakViewLocal::SetShown(bool shown, bool instant) {
  _isShown = shown;
  if (shown && !instant) co_await Delay(0.3s);
  // Show and Hide share the flag, so a call the other way ends this loop at its next check. A Hide
  // during the 0.3 second wait keeps the earlier Show from touching a step.
  for (int i = 0; i < Count(_items) && _isShown == shown; ++i) {
    _items[shown ? i : Count(_items) - 1 - i]->SetShown(shown, instant);
    if (!instant) co_await Delay(0.05s);
  }
}

}  // namespace tessary::puzzle
