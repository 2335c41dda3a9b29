// The ready-made ways for one screen to give way to another.
#pragma once

#include "framework/quenby/navigation/transition_base.h"
#include "framework/quenby/navigation/transitions/canvas_slide.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::quenby {

// Both screens move together; going forward, the new one comes from the right or the top.
class SlideTransition final : public ScreenTransitionBase {
 public:
  Task<> PlayIn(ScreenRoot& screen, bool isMovingForward) const override;
  Task<> PlayOut(ScreenRoot& screen, bool isMovingForward) const override;
  void ResetToInitialState(ScreenRoot& screen, bool isMovingForward) const override;
  void Describe(Fields& f) override;

 private:
  CanvasSlide _slide;
  Orientation _direction = Orientation::Horizontal;
};

// One screen slides over the other, or off it, while that one waits behind.
class CoverSlideTransition final : public ScreenTransitionBase {
 public:
  enum class Behaviour { AlwaysCover, AlwaysUncover, CoverForwardUncoverBack };
  TESSARY_NESTED_ENUM(Behaviour, AlwaysCover, AlwaysUncover, CoverForwardUncoverBack)
  enum class ForwardDirection { UpRight, DownLeft };
  TESSARY_NESTED_ENUM(ForwardDirection, UpRight, DownLeft)

  Task<> PlayIn(ScreenRoot& screen, bool isMovingForward) const override;
  Task<> PlayOut(ScreenRoot& screen, bool isMovingForward) const override;
  void Describe(Fields& f) override;

 private:
  bool IncomingScreenMoves(bool isMovingForward) const;
  Vec2 EntrySide(bool isMovingForward) const;

  CanvasSlide _slide;
  Orientation _direction = Orientation::Horizontal;
  Behaviour _behaviour = Behaviour::AlwaysCover;
  ForwardDirection _forwardDirection = ForwardDirection::UpRight;
};

// The later screen fades in or out over the earlier one. Both need a CanvasGroup.
class FadeTransition final : public ScreenTransitionBase {
 public:
  Task<> PlayIn(ScreenRoot& screen, bool isMovingForward) const override;
  Task<> PlayOut(ScreenRoot& screen, bool isMovingForward) const override;
  void ResetToInitialState(ScreenRoot& screen, bool isMovingForward) const override;
  void Describe(Fields& f) override;

 private:
  Ease _easingCurve = Ease::Linear;
  Seconds _duration = 0.75s;
  bool _snapToCenter = false;
};

// The old screen folds flat, and then the new one unfolds.
class ScaleTransition final : public ScreenTransitionBase {
 public:
  Task<> PlayIn(ScreenRoot& screen, bool isMovingForward) const override;
  Task<> PlayOut(ScreenRoot& screen, bool isMovingForward) const override;
  void ResetToInitialState(ScreenRoot& screen, bool isMovingForward) const override;
  void Describe(Fields& f) override;

 private:
  Seconds _duration{0};
};

}  // namespace tessary::quenby
