/*
 * Turns pointer events into a spring of the button's scale and into clicks. Shrinking and growing
 * back both go through SpringTo, whose _shrunk flag keeps repeated events from starting new
 * tweens, while _pointerDown remembers a press that has slid off the button. A click that
 * TakesClick accepts reaches the virtual OnClick, where listeners run before the sound and pulse.
 */
#include "app/ui/common/ui_button.h"

#include "app/ui/common/button_feedback_controller.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Seconds kSpringTime = 0.45s;
constexpr float kSpringAmplitude = 1.70158f;
constexpr float kSpringPeriod = 0.25f;
constexpr std::string_view kStandardPressSound = "sounds/button_press";

}  // namespace

void UIButton::Describe(Fields& f) {
  Control::Describe(f);
  f("PressAudio", _pressAudio)("Silent", _silent);
  f("TextLabel", _text)("BackgroundImage", _backgroundImage);
  f("ShouldAnimate", _shouldAnimate)("PressedScale", _scaleWhenPressed)("TapOnly", _tapOnly);
}

void UIButton::Awake() {
  Button::Awake();
  // One that is authored at no size, to be grown by a clip, rests at full size.
  const float scale = GetTransform().LocalScale().x;
  _origScale = scale == 0 ? 1 : scale;
}

void UIButton::OnDisable() {
  _pointerDown = false;
  SpringTo(1);
}

void UIButton::SetInteractable(bool interactable) {
  Button::SetInteractable(interactable);
  _pointerDown = false;
}

Text* UIButton::Label() const {
  if (_text) return _text.Get();
  // A child "Label" ends the search even if it has no Text; the object itself is asked only when
  // there is no such child.
  const SceneObject* child = Object().Find("Label");
  return (child ? *child : Object()).GetComponent<Text>();
}

void UIButton::SetText(std::string text) {
  if (Text* label = Label()) label->SetText(std::move(text));
}

std::string UIButton::GetTextString() const {
  const Text* label = Label();
  return label ? label->GetText() : "";
}

void UIButton::SetTextAsset(FontName font) {
  if (Text* label = Label()) label->SetFont(font);
}

void UIButton::SetButtonBackground(Sprite sprite) {
  Image* background = _backgroundImage ? _backgroundImage.Get() : GetComponent<Image>();
  if (background && sprite) background->SetSprite(std::move(sprite));
}

void UIButton::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  _pointerDown = true;
  SpringTo(_scaleWhenPressed);
}

void UIButton::OnPointerEnter(const PointerEvent&) {
  // OnPointerExit keeps _pointerDown, so a finger that slides back on shrinks the button again.
  if (_pointerDown && IsInteractable()) SpringTo(_scaleWhenPressed);
}

void UIButton::OnPointerClick(const PointerEvent& event) {
  _pointerDown = false;
  SpringTo(1);
  if (TakesClick(event)) OnClick();
}

void UIButton::OnClick() {
  OnButtonClick.Raise();
  ButtonFeedbackController::TriggerFeedbackStatic(PressAudio(), device::FeedbackType::Single,
                                                  device::FeedbackStrength::Medium);
}

// A button that was not pressed leaves its scale to whoever else animates it.
void UIButton::SpringTo(float factor) {
  // When a click is followed by the pointer leaving, the first SpringTo(1) starts a tween and the
  // second finds _shrunk already false and returns. With _origScale 0.8 and factor 0.95 the target
  // is 0.76.
  const bool shrinks = factor != 1;
  if (!_shouldAnimate || std::exchange(_shrunk, shrinks) == shrinks) return;
  _scaleTween.Kill();
  if (Object().IsDestroyed()) return;
  _scaleTween = Tween::Scale(this, _origScale * factor, kSpringTime)
                    .With(Ease::OutElastic, kSpringAmplitude, kSpringPeriod);
}

device::Sound UIButton::PressAudio() const {
  // A sound of its own is returned even for a silent button; without one, a silent button gets the
  // empty sound instead of the standard press.
  if (_pressAudio || _silent) return _pressAudio;
  return AssetCatalog::Current().Load<device::AudioData>(kStandardPressSound);
}

void UITextIconButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("IconImage", _icon);
}

void UITextIconButton::SetTextAndIcon(std::string text, Sprite icon) {
  SetText(std::move(text));
  SetIcon(std::move(icon));
}

// Not virtual: a call through a UIButton reference changes the text but leaves the label shown or
// hidden as it was.
void UITextIconButton::SetText(std::string text) {
  if (Text* label = Label()) label->Object().SetActive(!text.empty());
  UIButton::SetText(std::move(text));
}

void UITextIconButton::SetIcon(Sprite icon) {
  if (!_icon) return;
  // Asked before the move below, which may leave `icon` empty.
  _icon->Object().SetActive(static_cast<bool>(icon));
  _icon->SetSprite(std::move(icon));
}

}  // namespace tessary
