/*
 * Fades the background up to its authored alpha on show and down to zero on hide, each fade
 * replacing the one before it.
 */
#include "app/ui/common/ui_overlay_view.h"

#include "platform/core/async/waits.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Seconds kFadeTime = 0.25s;
constexpr Seconds kPauseAfterHide = 0.1s;

}  // namespace

void UIOverlayView::Describe(Fields& f) {
  NavigationLayerView::Describe(f);
  f("Background", _background);
}

void UIOverlayView::Awake() {
  if (!_background) return;
  // Read before it is zeroed: a background authored at 0.6 fades back to 0.6.
  _activeAlpha = _background->Alpha();
  _background->SetAlpha(0);
}

Task<> UIOverlayView::ShowAnimation() {
  FadeBackground(_activeAlpha);
  co_await Delay(kFadeTime);
}

Task<> UIOverlayView::HideAnimation() {
  FadeBackground(0);
  // 0.25 s of fade and 0.1 s of rest, 0.35 s in all.
  co_await Delay(kFadeTime + kPauseAfterHide);
}

void UIOverlayView::FadeBackground(float alpha) {
  KillTween();
  if (_background) _fadeTween = Tween::Fade(_background, alpha, kFadeTime).With(Ease::OutCubic);
}

}  // namespace tessary
