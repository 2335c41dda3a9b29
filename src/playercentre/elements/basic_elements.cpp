/*
 * Applies the theme's fonts and colours to the widgets behind the centre's elements. Start and
 * Init lead to an element's ApplyTheme, which passes theme values to the shared helpers for text,
 * background and input. Those helpers go through the virtual SetTextColor, so elements with icons
 * or a checkmark colour them in the same pass. The logo choice, the overlay and the safe area
 * stand apart from that path and act on their own object when it wakes, starts or is enabled.
 */
#include "playercentre/elements/basic_elements.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/screen.h"
#include "playercentre/settings/kol_center_settings.h"

namespace tessary::playercentre {

const KolCenterTheme& BaseElement::Theme() { return *KolCenterSettings::Instance().Theme; }

void BaseElement::SetBackgroundColor(Color color) {
  if (_background) _background->SetColor(color);
}

void BaseElement::Describe(Fields& f) {
  f("AutoApplyTheme", _autoApplyTheme)("Background", _background);
}

void TextElement::SetText(std::string text) {
  if (_textField) _textField->SetText(std::move(text));
}

void TextElement::SetTextColor(Color color) {
  if (_textField) _textField->SetColor(color);
}

void TextElement::SetColors(const ColorPair& colors) {
  // This call is virtual: for a button it reaches the icons, and for a toggle the checkmark,
  // without either having its own version of Dress.
  SetTextColor(colors.Foreground);
  SetBackgroundColor(colors.Background);
}

void TextElement::Dress(FontName font, float size, const ColorPair& colors) {
  // Colours come before the check for a text field, so an element with only a background or icons
  // is still coloured.
  SetColors(colors);
  if (!_textField) return;
  _textField->SetFont(font);
  _textField->SetFontSize(size);
}

void TextElement::Describe(Fields& f) {
  BaseElement::Describe(f);
  f("TextField", _textField);
}

void ButtonElement::SetTextColor(Color color) {
  TitleElement::SetTextColor(color);
  for (const Handle<Image>& icon : {_buttonIcon, _actionIcon}) {
    if (icon) icon->SetColor(color);
  }
}

void ButtonElement::Describe(Fields& f) {
  TitleElement::Describe(f);
  f("ButtonIcon", _buttonIcon)("ActionIcon", _actionIcon);
}

void ToggleElement::SetTextColor(Color color) {
  TextElement::SetTextColor(color);
  if (_checkmark) _checkmark->SetColor(color);
}

void ToggleElement::Describe(Fields& f) {
  TextElement::Describe(f);
  f("Toggle", _toggle)("Checkmark", _checkmark);
}

void InputTextElement::ApplyTheme() {
  DressInput(Theme().BodyFont, Theme().Body.Foreground);
  SetBackgroundColor(Theme().Body.Background);
}

void InputTextElement::DressInput(FontName font, Color ink) {
  // The placeholder gets the same ink at half opacity, which sets it apart from typed text.
  for (const auto& [text, alpha] : {std::pair{_label, 1.0f}, std::pair{_placeholder, 0.5f}}) {
    if (!text) continue;
    text->SetFont(font);
    text->SetFontSize(Theme().BodyFontSize);
    text->SetColor(ink.WithAlpha(alpha));
  }
}

void InputTextElement::Describe(Fields& f) {
  BaseElement::Describe(f);
  f("InputField", _inputField)("InputText", _label)("PlaceHolderText", _placeholder);
}

void LogoElement::ApplyTheme() {
  SetColor(Theme().Logo.Foreground);
  SetBackgroundColor(Theme().Logo.Background);
}

void LogoElement::Describe(Fields& f) {
  BaseElement::Describe(f);
  f("LogoImage", _logoImage);
}

void LogoSelector::Describe(Fields& f) { f("KolLogo", _kolLogo)("TovrickLogo", _tovrickLogo); }

void LogoSelector::Awake() {
  const bool isTovrick = KolCenterSettings::Instance().Company == Company::Tovrick;
  // Any company other than Tovrick gets the KOL logo.
  RequireComponent<Image>().SetSprite(isTovrick ? _tovrickLogo : _kolLogo);
}

Graphic* OverlayBackground::Overlay() {
  // The lookup runs once, and a miss is remembered too: an object without a graphic at the first
  // call yields null from then on.
  if (!std::exchange(_lookedUp, true)) {
    if (auto* overlay = GetComponent<Graphic>()) _overlay = *overlay;
  }
  return _overlay.Get();
}

void OverlayBackground::Start() {
  if (!Overlay()) return;
  // SetColor may be called before Start. The colour kept then wins here, where the theme would
  // otherwise paint over it.
  if (_colorOverride) {
    _overlay->SetColor(*_colorOverride);
  } else {
    ApplyTheme();
  }
}

void OverlayBackground::SetColor(Color color) {
  _colorOverride = color;
  if (Overlay()) _overlay->SetColor(color);
}

void OverlayBackground::ApplyTheme() {
  if (Overlay()) _overlay->SetColor(KolCenterSettings::Instance().Theme->OverlayBackgroundColor);
}

void ApplySafeArea::Describe(Fields& f) { f("CorrectX", _correctX)("CorrectY", _correctY); }

bool ApplySafeArea::HasSafeArea() {
  const Vec2 safe = GetSafeArea().Size(), screen = Screen::Size();
  // One shortened axis is enough, as with a notch that takes only from the height.
  return safe.x < screen.x || safe.y < screen.y;
}

void ApplySafeArea::OnEnable() {
  // A screen that is all safe leaves the object where the scene put it.
  if (!HasSafeArea()) return;
  const Rect safe = GetSafeArea();
  const glm::bvec2 corrects{_correctX, _correctY};
  // Anchors are fractions of the parent, and mix picks per axis between the full extent and the
  // safe edge. On a 1000 by 2000 screen that is safe from y 100 to 1900, the y anchors become 0.05
  // and 0.95. With CorrectY off they are 0 and 1.
  GetTransform().SetAnchors(glm::mix(Vec2{0}, safe.Min / Screen::Size(), corrects),
                            glm::mix(Vec2{1}, safe.Max / Screen::Size(), corrects));
}

}  // namespace tessary::playercentre
