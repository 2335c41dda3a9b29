/*
 * Two components share the work of turning pages. ScrollAnimateToChild owns the tween that moves
 * the offset; ScrollSnapToChild picks a page and a duration and leaves the movement to it. A drag
 * comes first: its start kills the tween, and snapping waits until it is over.
 */
#include "puzzle/view/tutorial/slides/scroll_movement_addons.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log/log.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kTurnDuration = 0.2s;

}  // namespace

void ScrollAnimateToChild::Awake() {
  ScrollAddonBase::Awake();
  if (_nextButton) _nextButton->Clicked.Subscribe(*this, &ScrollAnimateToChild::AnimateToNext);
  if (_prevButton) _prevButton->Clicked.Subscribe(*this, &ScrollAnimateToChild::AnimateToPrevious);
}

void ScrollAnimateToChild::AnimateToNext() {
  // Of four pages, the last has index 3, and (3 + 1) % 4 leads back to 0. A press during a turn
  // counts from the page nearest at that moment.
  AnimateToChildIndex((NearestPage() + 1) % SlideCount(), kTurnDuration, true);
}

void ScrollAnimateToChild::AnimateToPrevious() {
  AnimateToChildIndex(std::max(NearestPage() - 1, 0), kTurnDuration, true);
}

void ScrollAnimateToChild::AnimateToChildIndex(int index, Seconds duration, bool easeIn) {
  if (index < 0 || index >= SlideCount()) return Log::Error("Index out of bounds");
  // Leftover momentum or an earlier tween would go on moving the offset against the new tween, so
  // both are ended first.
  Scroll().StopMovement();
  _tween.Kill();
  _tween = Tween::Value(*this, Scroll().Offset(), PageWidth() * static_cast<float>(index), duration,
                        [this](float offset) { Scroll().SetOffset(offset); })
               .With(easeIn ? Ease::InOutSine : Ease::OutSine);
}

void ScrollAnimateToChild::OnDragStateChanged(bool dragging) {
  if (dragging) _tween.Kill();
}

void ScrollAnimateToChild::Describe(Fields& f) {
  ScrollAddonBase::Describe(f);
  f("NextButton", _nextButton)("PrevButton", _prevButton);
}

void ScrollSnapToChild::OnDragStateChanged(bool dragging) {
  // Letting go arms a single snap, which Snap disarms once it has started the movement.
  _canSnap = !dragging;
  if (dragging) _startIndex = NearestPage();
}

void ScrollSnapToChild::Update() {
  // Runs first because it reports the end of a drag, which arms the snap that is checked below in
  // the same frame.
  ScrollAddonBase::Update();
  auto& animate = RequireComponent<ScrollAnimateToChild>();
  // During a tween the offset lies between pages and would be taken for a turn of the wheel.
  if (animate.IsTweening() || Scroll().IsDragging()) return;
  if (_canSnap) return Snap(animate);

  // The mouse wheel moves the pages without a drag: it turns one.
  const float stray = Scroll().Offset() - PageWidth() * static_cast<float>(NearestPage());
  if (std::abs(stray) < 1) return;
  // With pages 300 wide, an offset of 320 is 20 past page 1 and leads to page 2, while 280 leads
  // back to page 0. At the ends the clamp keeps the page within the show.
  const int page = std::clamp(NearestPage() + (stray > 0 ? 1 : -1), 0, SlideCount() - 1);
  animate.AnimateToChildIndex(page, _maxSnapDuration, false);
}

void ScrollSnapToChild::Snap(ScrollAnimateToChild& animate) {
  const float velocity = Scroll().Velocity();
  const float speed = std::abs(velocity);
  int target = NearestPage();
  if (speed > _snapDirectionVelocityThreshold) target += velocity > 0 ? 1 : -1;
  // A drag that began on page 1 and was let go nearest page 3 ends on page 2. The outer clamp then
  // keeps the target among the existing pages.
  target = std::clamp(std::clamp(target, _startIndex - 1, _startIndex + 1), 0, SlideCount() - 1);

  // With the default settings, a speed of 50 gives 10 / 50 = 0.2 s, and a speed of 1000 gives 0.01
  // s, which is raised to 0.1 s. A standing view would mean a division by zero, so it takes the
  // longest duration.
  const Seconds duration = speed > 0 ? Seconds(_velocityToDuration / speed) : _maxSnapDuration;
  animate.AnimateToChildIndex(target, std::clamp(duration, _minSnapDuration, _maxSnapDuration),
                              false);
  _canSnap = false;
}

void ScrollSnapToChild::Describe(Fields& f) {
  ScrollAddonBase::Describe(f);
  f("MinSnapDuration", _minSnapDuration)("MaxSnapDuration", _maxSnapDuration);
  f("SnapDirectionVelocityThreshold", _snapDirectionVelocityThreshold);
  f("VelocityToDuration", _velocityToDuration);
}

}  // namespace tessary::puzzle
