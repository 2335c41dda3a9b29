/*
 * Springs a panel in over the fading background and takes both away in turn. Awake puts the
 * content in its starting state, small and transparent, from which ShowAnimation tweens it.
 */
#include "app/ui/common/ui_popup_view.h"

#include "platform/core/async/waits.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr float kStartScale = 0.85f;
constexpr Seconds kSpringTime = 0.5s;
constexpr float kSpringAmplitude = 0.01f;
constexpr float kSpringPeriod = 0.25f;
constexpr Seconds kFadeInTime = 0.165s;
constexpr Seconds kShrinkTime = 0.2s;
constexpr Seconds kFadeOutTime = 0.1s;

}  // namespace

void UIPopupView::Describe(Fields& f) {
  UIOverlayView::Describe(f);
  f("Content", _content)("ContentCanvasGroup", _contentCanvasGroup);
}

void UIPopupView::Awake() {
  UIOverlayView::Awake();
  if (_content) _content->SetLocalScale(kStartScale);
  if (_contentCanvasGroup) _contentCanvasGroup->SetAlpha(0);
}

Task<> UIPopupView::ShowAnimation() {
  // Not awaited, so background and content move together; its 0.25 s end within the 0.5 s awaited
  // below.
  UIOverlayView::ShowAnimation().Forget();
  if (_content) {
    _contentScale = Tween::Scale(_content, 1.0f, kSpringTime)
                        .With(Ease::OutElastic, kSpringAmplitude, kSpringPeriod);
  }
  if (_contentCanvasGroup) {
    _contentFade = Tween::Fade(_contentCanvasGroup, 1, kFadeInTime).With(Ease::OutCubic);
  }
  co_await Delay(kSpringTime);
}

Task<> UIPopupView::HideAnimation() {
  // The background starts to fade only after the content's 0.1 s, so a full hide takes 0.45 s.
  co_await HideContent();
  co_await UIOverlayView::HideAnimation();
}

Task<> UIPopupView::HideContent() {
  _contentScale.Kill();
  _contentFade.Kill();
  if (_content) _contentScale = Tween::Scale(_content, 0.0f, kShrinkTime).With(Ease::InOutCubic);
  if (_contentCanvasGroup) {
    _contentFade = Tween::Fade(_contentCanvasGroup, 0, kFadeOutTime).With(Ease::InCubic);
  }
  // Waits for the fade alone; the 0.2 s shrink runs on for another 0.1 s after this returns.
  co_await Delay(kFadeOutTime);
}

}  // namespace tessary
