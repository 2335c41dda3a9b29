// A layer's view whose background fades in and out, dimming what lies below.
#pragma once

#include "app/ui/navigation/navigation_layer_view.h"

namespace tessary {

class UIOverlayView : public NavigationLayerView {
 public:
  void Describe(Fields& f) override;

 protected:
  // An override calls this first.
  void Awake() override;
  Task<> ShowAnimation() override;
  Task<> HideAnimation() override;
  void KillTween() { _fadeTween.Kill(); }

  Handle<Image> _background;

 private:
  void FadeBackground(float alpha);

  Tween _fadeTween;
  float _activeAlpha = 1;
};

}  // namespace tessary
