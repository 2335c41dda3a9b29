// The add-ons that turn a slide show's pages: by its buttons, and after a drag.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/controls/button.h"
#include "puzzle/view/tutorial/slides/scroll_addon_base.h"

namespace tessary::puzzle {

class ScrollAnimateToChild final : public ScrollAddonBase {
 public:
  // From the last page it returns to the first.
  void AnimateToNext();
  void AnimateToPrevious();
  void AnimateToChildIndex(int index, Seconds duration, bool easeIn);
  bool IsTweening() const { return _tween.IsActive(); }

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnDragStateChanged(bool dragging) override;

  Handle<Button> _nextButton;
  Handle<Button> _prevButton;
  Tween _tween;
};

// A drag ends at most one page from where it began. Needs a ScrollAnimateToChild beside it.
class ScrollSnapToChild final : public ScrollAddonBase {
 public:
  void Describe(Fields& f) override;

 private:
  void Update() override;
  void OnDragStateChanged(bool dragging) override;
  void Snap(ScrollAnimateToChild& animate);

  Seconds _minSnapDuration = 0.1s;
  Seconds _maxSnapDuration = 0.35s;
  float _snapDirectionVelocityThreshold = 1;
  float _velocityToDuration = 10;
  bool _canSnap = false;
  int _startIndex = 0;
};

}  // namespace tessary::puzzle
