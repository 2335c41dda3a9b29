/*
 * Shows a fraction by setting the width of a mask, at once or growing over time. Show records the
 * fraction in _shown, from which Refit restores the width when the track's size changes.
 */
#include "app/ui/components/progress_bar.h"

#include <cmath>
#include <utility>

#include "platform/core/async/waits.h"

namespace tessary {
namespace {

constexpr Seconds kGrowthTime = 0.4s;

// Nothing out of nothing is an empty bar.
float Bounded(float fraction) { return std::isnan(fraction) ? 0 : Clamp01(fraction); }

}  // namespace

void ProgressBar::SetProgress(float percentageFill, std::string progressText) {
  if (!_mask) return;
  // A growth still running would overwrite the new width.
  _growth.Kill();
  Show(Bounded(percentageFill));
  SetProgressText(std::move(progressText));
}

Task<> ProgressBar::AnimateProgress(float percentageFill, std::string progressText,
                                    CancellationToken token) {
  if (!_mask) co_return;
  const float target = Bounded(percentageFill);
  // Before any progress was set, the mask's present width counts: 50 in a container of 200 is
  // 0.25.
  const float shown = _shown.value_or(InverseLerp(0, FillAmount(1).x, _mask->Size().x));
  // From 0.8 to 0.3 the bar starts at 0; from 0.3 to 0.8 it starts at 0.3.
  const float start = target < shown ? 0 : shown;
  SetProgress(start, std::move(progressText));

  // The local copy matters after the wait: by then _growth may belong to a later call, whose tween
  // must not be ended here.
  const Tween growth = _growth =
      Tween::Value(*this, start, target, kGrowthTime, [this](float fraction) { Show(fraction); });
  const bool wasCancelled = co_await SuppressCancellation(Delay(kGrowthTime, token));
  wasCancelled ? growth.Kill() : growth.Complete();
}

void ProgressBar::SetProgressText(std::string progressText) {
  if (_progressText) _progressText->SetText(std::move(progressText));
}

Vec2 ProgressBar::FillAmount(float fraction) const {
  if (!_fillContainer || !_mask) return Vec2{0};
  return {Bounded(fraction) * _fillContainer->Size().x, _mask->Size().y};
}

void ProgressBar::Describe(Fields& f) {
  f("FillContainer", _fillContainer)("Mask", _mask)("ProgressText", _progressText);
}

void ProgressBar::Refit() {
  if (_shown && _mask) Show(*_shown);
}

void ProgressBar::Show(float fraction) {
  _shown = fraction;
  _mask->SetSize(FillAmount(fraction));
}

}  // namespace tessary
