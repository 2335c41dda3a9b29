// A popup: over the dimmed screen its content springs in, and shrinks away before the light
// returns.
#pragma once

#include "app/ui/common/ui_overlay_view.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {

class UIPopupView : public UIOverlayView {
 public:
  // Takes the panel away and leaves the overlay.
  Task<> HideContent();

  void Describe(Fields& f) override;

 protected:
  void Awake() override;
  Task<> ShowAnimation() override;
  Task<> HideAnimation() override;

  Handle<RectTransform> _content;
  Handle<CanvasGroup> _contentCanvasGroup;

 private:
  // Each replaces the one before it, so that a hide during the show wins.
  Tween _contentScale;
  Tween _contentFade;
};

}  // namespace tessary
