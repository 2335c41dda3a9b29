// Fades a layer in, then fades and grows its first child. Both need a canvas group; without one
// the layer simply appears.
#pragma once

#include "framework/quenby/navigation/transition_base.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/animation/ease.h"

namespace tessary {

class ThemedGamesViewTransition final : public quenby::LayerTransitionBase {
 public:
  Task<> TransitionIn(quenby::ScreenLayer& layer) const override;
  Task<> TransitionOut(quenby::ScreenLayer& layer) const override;

  void Describe(Fields& f) override;

 private:
  Seconds _fadeInTime = 0.6s;
  Seconds _fadeOutTime = 0.3s;
  float _startScale = 0.8f;
  Seconds _scaleInTime = 0.5s;
  Seconds _scaleInDelay = 0.2s;
  Seconds _fadeOutDelay = 0s;
  Seconds _scaleOutFirstChildTime = 0.25s;
  Seconds _fadeInFirstChildDelay = 0.15s;
  Seconds _fadeOutFirstChildTime = 0.15s;
  Ease _scaleInEase = Ease::OutExpo;
  Ease _scaleOutEase = Ease::Linear;
};

}  // namespace tessary
