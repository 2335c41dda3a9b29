// The ready-made ways for a layer to come and go. A layer's content is its first child.
#pragma once

#include "framework/quenby/navigation/transition_base.h"
#include "framework/quenby/navigation/transitions/canvas_slide.h"

namespace tessary::quenby {

// The layer's CanvasGroup fades while its content grows or shrinks.
class FadeAndScaleLayerTransition final : public LayerTransitionBase {
 public:
  Task<> TransitionIn(ScreenLayer& layer) const override;
  Task<> TransitionOut(ScreenLayer& layer) const override;
  void Describe(Fields& f) override;

 private:
  Seconds _fadeInTime = 0.6s;
  Seconds _fadeOutTime = 0.3s;
  float _startScale = 0;
  float _endScale = 0.85f;
  Seconds _scaleInTime = 0.5s;
  Seconds _scaleInDelay = 0.2s;
  Ease _scaleInEase = Ease::OutExpo;
  Ease _scaleOutEase = Ease::Linear;
};

// The layer's CanvasGroup fades.
class FadeLayerTransition final : public LayerTransitionBase {
 public:
  Task<> TransitionIn(ScreenLayer& layer) const override;
  Task<> TransitionOut(ScreenLayer& layer) const override;
  void Describe(Fields& f) override;

 private:
  Seconds _fadeInTime{0};
  Seconds _fadeOutTime{0};
};

// The layer's own image darkens the screen while its content rises. Without one, nothing happens.
class ModalToastLayerTransition final : public LayerTransitionBase {
 public:
  Task<> TransitionIn(ScreenLayer& layer) const override;
  Task<> TransitionOut(ScreenLayer& layer) const override;
  void Describe(Fields& f) override;

 private:
  Seconds _fadeInTime = 0.6s;
  Seconds _fadeOutTime = 0.3s;
  float _backgroundStartY = 0;
  float _backgroundEndY = 0;
  Seconds _moveInTime = 0.5s;
  Seconds _moveInDelay = 0.2s;
  Seconds _moveOutTime = 0.5s;
  Seconds _moveOutDelay = 0.2s;
  Ease _moveInEase = Ease::OutExpo;
  Ease _moveOutEase = Ease::Linear;
};

// The whole layer comes in from one side, and leaves the same way.
class SlideLayerTransition final : public LayerTransitionBase {
 public:
  enum class Direction { Right, Left, Top, Bottom };
  TESSARY_NESTED_ENUM(Direction, Right, Left, Top, Bottom)

  Task<> TransitionIn(ScreenLayer& layer) const override;
  Task<> TransitionOut(ScreenLayer& layer) const override;
  void Describe(Fields& f) override;

 private:
  Vec2 Side() const;

  CanvasSlide _slide;
  Direction _direction = Direction::Right;
};

}  // namespace tessary::quenby
