// The plain elements of the centre's screens. Each sits on one of the game's widgets and gives it
// the colours of the centre's theme, unless AutoApplyTheme is off. A part that is absent is
// skipped.
#pragma once

#include <optional>
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/controls/toggle.h"
#include "playercentre/settings/kol_center_theme.h"

namespace tessary::playercentre {

class BaseElement : public Component {
 public:
  // Themes the element again, unless AutoApplyTheme is off.
  void Init() {
    if (_autoApplyTheme) ApplyTheme();
  }
  virtual void ApplyTheme() = 0;
  virtual void Show() { Object().SetActive(true); }
  virtual void Hide() { Object().SetActive(false); }
  void SetShown(bool shown) { shown ? Show() : Hide(); }
  void SetBackgroundColor(Color color);

  void Describe(Fields& f) override;

 protected:
  static const KolCenterTheme& Theme();
  // What an element does when it first starts, before it is themed.
  virtual void OnStart() {}

 private:
  void Start() final {
    OnStart();
    Init();
  }

  bool _autoApplyTheme = true;
  Handle<Graphic> _background;
};

class SpaceElement : public BaseElement {
 public:
  void ApplyTheme() override { SetBackgroundColor(Theme().GenericElement.Background); }
};

class TextElement : public BaseElement {
 public:
  std::string GetText() const { return _textField ? _textField->GetText() : ""; }
  void SetText(std::string text);
  Color GetTextColor() const { return _textField ? _textField->GetColor() : Color::Clear(); }
  // Of its icons too.
  virtual void SetTextColor(Color color);

  void ApplyTheme() override { Dress(Theme().BodyFont, Theme().BodyFontSize, Theme().Body); }
  void Describe(Fields& f) override;

 protected:
  void Dress(FontName font, float size, const ColorPair& colors);
  void SetColors(const ColorPair& colors);

 private:
  Handle<Text> _textField;
};

class TitleElement : public TextElement {
 public:
  void ApplyTheme() override { DressAsTitle(Theme().Title); }

 protected:
  void DressAsTitle(const ColorPair& colors) {
    Dress(Theme().TitleFont, Theme().TitleFontSize, colors);
  }
};

class ButtonElement : public TitleElement {
 public:
  Event<>& OnClick() const { return RequireComponent<Button>().Clicked; }
  void SetTextColor(Color color) override;

  void ApplyTheme() override { DressAsButton(Theme().GenericButton); }
  void Describe(Fields& f) override;

 protected:
  void DressAsButton(const ColorPair& colors) {
    Dress(Theme().TitleFont, Theme().ButtonFontSize, colors);
  }

  Handle<Image> _buttonIcon, _actionIcon;
};

class GenericButton final : public ButtonElement {
 public:
  void ApplyTheme() override {
    DressAsTitle({Theme().GenericButton.Background, Theme().GenericElement.Foreground});
  }
};

class CategoryButtonElement final : public ButtonElement {
 public:
  void ApplyTheme() override { DressAsButton(Theme().Category); }
};

class ToggleElement final : public TextElement {
 public:
  bool IsOn() const { return _toggle->IsOn(); }
  void SetOn(bool on) { _toggle->SetOn(on); }
  Event<bool>& OnToggleValueChanged() const { return _toggle->ValueChanged; }
  // Of its checkmark too.
  void SetTextColor(Color color) override;

  void Describe(Fields& f) override;

 private:
  Handle<Toggle> _toggle;
  Handle<Image> _checkmark;
};

class InputTextElement : public BaseElement {
 public:
  TextInput& InputField() const { return *_inputField; }
  std::string GetText() const { return _inputField->GetText(); }
  void SetText(const std::string& text) { _inputField->SetText(text); }
  void SetAlignment(TextAlign align) { _label->SetAlign(align); }
  void SetPlaceholderText(std::string text) {
    if (_placeholder) _placeholder->SetText(std::move(text));
  }

  void ApplyTheme() override;
  void Describe(Fields& f) override;

 protected:
  void DressInput(FontName font, Color ink);

 private:
  Handle<TextInput> _inputField;
  Handle<Text> _label, _placeholder;
};

class LogoElement final : public BaseElement {
 public:
  Color GetColor() const { return _logoImage->GetColor(); }
  void SetColor(Color color) { _logoImage->SetColor(color); }

  void ApplyTheme() override;
  void Describe(Fields& f) override;

 private:
  Handle<Image> _logoImage;
};

// Shows the logo of the configured company in the image on its object.
class LogoSelector final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Sprite _kolLogo, _tovrickLogo;
};

// Colours the graphic on its object: as the theme says, unless it is given a colour.
class OverlayBackground final : public Component {
 public:
  void SetColor(Color color);
  // The theme's colour, whatever it was given.
  void ApplyTheme();

 private:
  void Start() override;
  Graphic* Overlay();

  bool _lookedUp = false;
  Handle<Graphic> _overlay;
  std::optional<Color> _colorOverride;
};

// Keeps its object clear of notches and system bars, along either axis or both.
class ApplySafeArea final : public Component {
 public:
  // Whether the device keeps part of the screen for itself, and what it leaves, in pixels.
  static bool HasSafeArea();
  static Rect GetSafeArea() { return Screen::SafeArea(); }

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;

  bool _correctX = true, _correctY = true;
};

}  // namespace tessary::playercentre
