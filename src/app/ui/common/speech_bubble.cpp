/*
 * Runs a bubble through a cycle of tweens: Animate scales it up, OnScaled starts a wait,
 * CloseAfter calls Animate again to shrink it, and the second OnScaled deactivates the object.
 * _shown holds the direction last asked for, and _isAnimating covers the scaling but not the
 * waits. The dynamic bubble adds a measuring step before it opens, which moves its text area away
 * from the screen's edge.
 */
#include "app/ui/common/speech_bubble.h"

#include <bit>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"

namespace tessary {
namespace {

// The lowest layer of the mask other than the default one, or else the default one.
int ToSingleLayer(std::uint32_t mask) {
  // Bit 0 is the default layer. A mask of 0b10100 gives 2, while 0b1 gives 0; counting the zeros
  // of an empty mask would give 32, which is no layer.
  const std::uint32_t others = mask & ~1U;
  return others == 0 ? 0 : std::countr_zero(others);
}

}  // namespace

void SpeechBubble::Describe(Fields& f) {
  f("TextLabel", _text)("BubbleTransform", _bubbleTransform)("Content", _content);
  f("OpenAnimationDuration", _openAnimationDuration);
  f("HideAnimationDuration", _hideAnimationDuration);
  f("AnimationDelayShow", _animationDelayShow)("AnimationDelayClose", _animationDelayClose);
}

void SpeechBubble::Awake() {
  if (_bubbleTransform) _bubbleTransform->SetLocalScale(0);
}

void SpeechBubble::Setup(std::string text) {
  // A pending close would otherwise run Animate(false) later and activate the object that is
  // switched off below.
  KillTweens();
  _shown = false;
  if (_bubbleTransform) _bubbleTransform->SetLocalScale(0);
  if (_text) _text->SetText(std::move(text));
  Object().SetActive(false);
}

void SpeechBubble::Show() {
  if (!_shown && !_isAnimating) Animate(true);
}

void SpeechBubble::Hide() {
  if (_shown && !_isAnimating) CloseAfter(_animationDelayClose);
}

void SpeechBubble::Animate(bool show) {
  if (SpeechBubbleIsNull()) return;
  KillTweens();
  // Set after KillTweens, which clears it.
  _isAnimating = true;
  // Changed as the animation starts, so that a Toggle halfway through turns it round.
  _shown = show;
  Object().SetActive(true);
  _scaleTween = Tween::Scale(_bubbleTransform, show ? _fullScaleValue : 0,
                             show ? _openAnimationDuration : _hideAnimationDuration)
                    .With(show ? Ease::OutBack : Ease::InBack)
                    .OnComplete(*this, [this] { OnScaled(); });
}

void SpeechBubble::KillTweens() {
  _scaleTween.Kill();
  _delayTween.Kill();
  _isAnimating = false;
}

void SpeechBubble::OnScaled() {
  _isAnimating = false;
  if (_shown) {
    CloseAfter(_animationDelayShow);
  } else {
    Object().SetActive(false);
  }
}

void SpeechBubble::CloseAfter(Seconds delay) {
  // Only one close may be pending. A Hide during the wait after opening replaces that wait with
  // its own delay.
  _delayTween.Kill();
  _delayTween = Tween::DelayedCall(this, delay, [this] { Animate(false); });
}

void DynamicSpeechBubble::Describe(Fields& f) {
  SpeechBubble::Describe(f);
  f("LeftSide", _leftSide)("RightSide", _rightSide)("TextAreaTransform", _textAreaTransform);
  f("OffsetBy", _offsetBy)("LayerMask", _layer);
}

void DynamicSpeechBubble::Setup(std::string text, Camera* camera) {
  _camera = camera;
  SpeechBubble::Setup(std::move(text));
}

void DynamicSpeechBubble::Toggle() {
  if (SpeechBubbleIsNull()) return;
  // Measuring sets the scale to full and then to zero, which would make a bubble already on screen
  // jump.
  if (!Object().IsActiveSelf()) KeepOnScreen();
  Object().SetLayerRecursively(ToSingleLayer(_layer));
  SpeechBubble::Toggle();
}

// Measures at full size: the edges of a closed bubble all lie on its tip.
void DynamicSpeechBubble::KeepOnScreen() {
  const auto shift = [this](int direction) {
    const float x = static_cast<float>(direction) * _offsetBy;
    _textAreaTransform->SetLocalPosition(Vec2{x, _textAreaTransform->LocalPosition().y});
  };
  // Clears the shift of an earlier opening, so that the edges are measured from the unshifted
  // place.
  shift(0);
  _bubbleTransform->SetLocalScale(_fullScaleValue);
  const int right = ScreenOffsetDirection(*_rightSide);
  // The right edge goes first, and the left one is measured only if the right one is on screen.
  // With an offset of 1, a right edge beyond the screen moves the text area to x = -1.
  shift(right != 0 ? right : ScreenOffsetDirection(*_leftSide));
  _bubbleTransform->SetLocalScale(0);
}

int DynamicSpeechBubble::ScreenOffsetDirection(const RectTransform& edge) const {
  const Affine toScreen = _camera ? _camera->WorldToScreen() : WorldToScreen(edge.Object());
  const float x = toScreen.Point(Vec2{edge.Position()}).x;
  // On a screen 1000 wide, an x of 0 gives 1, 999 gives 0 and 1000 gives -1.
  if (x <= 0) return 1;
  return x < Screen::Size().x ? 0 : -1;
}

void SpeechBubbleButton::Describe(Fields& f) {
  ButtonListener::Describe(f);
  f("Bubble", _bubble);
}

void SpeechBubbleButton::OnClick() {
  if (_bubble && IsActiveAndEnabled()) _bubble->Toggle();
}

}  // namespace tessary
