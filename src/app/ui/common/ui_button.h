// The game's standard button: it springs under the finger, and answers a click with a pulse and a
// sound. In the game every <Button/>, and so every button widget of the theme, is one of these.
#pragma once

#include "device/audio/audio_data.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

class UIButton : public Button {
 public:
  // Also ends a press.
  void SetInteractable(bool interactable);

  // The label is the child "Label" and the background the object's own image, unless others are
  // authored. What is missing is skipped.
  void SetText(std::string text);
  std::string GetTextString() const;
  void SetTextAsset(FontName font);
  void SetButtonBackground(Sprite sprite);
  Text* Label() const;

  // These click from code, whether or not the button is interactable.
  void ExternalClick() { OnClick(); }
  virtual void FakeClick() { OnClick(); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { SpringTo(1); }
  void OnPointerUp(const PointerEvent&) override { _pointerDown = false; }
  void OnPointerClick(const PointerEvent&) override;

  void Describe(Fields& f) override;

  Event<>& OnButtonClick = Clicked;

 protected:
  virtual void OnClick();
  void Awake() override;
  void OnDisable() override;

 private:
  void SpringTo(float factor);
  device::Sound PressAudio() const;

  device::Sound _pressAudio;  // The standard press sound, unless set.
  bool _silent = false;
  Handle<Text> _text;
  Handle<Image> _backgroundImage;
  bool _shouldAnimate = true;
  float _scaleWhenPressed = 0.95f;

  Tween _scaleTween;
  bool _pointerDown = false;
  bool _shrunk = false;
  float _origScale = 1;
};

// A button whose label and icon hide themselves when they are empty.
class UITextIconButton : public UIButton {
 public:
  void SetTextAndIcon(std::string text, Sprite icon);
  void SetText(std::string text);
  void SetIcon(Sprite icon);

  void Describe(Fields& f) override;

 private:
  Handle<Image> _icon;
};

}  // namespace tessary
