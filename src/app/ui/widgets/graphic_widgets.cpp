/*
 * Copies values from input ports onto the text or image of the widget's own object, or onto an
 * image below it. An absent text, picture, key or material leaves what is already there, so
 * authored content stays until something arrives. The tintable widgets apply their colour after
 * their own value, through a shared base that skips the marker colour.
 */
#include "app/ui/widgets/graphic_widgets.h"

#include "app/ui/common/asset_helpers.h"
#include "app/ui/components/color_tint_apply.h"
#include "platform/engine/text/text.h"

namespace tessary::widgets {
namespace {

void ShowValue(tessary::Text& text, const DynamicValue& value) {
  if (value.HasValue()) text.SetText(value.ToString());
}

// Colours read from text or blended on the way may miss the marker by a rounding error.
bool IsNoColor(Color color) {
  // This is compared with a squared distance, so it stands for a distance of 0.00001. A red that
  // is off by 0.000001 gives about 1e-12 and still counts as the marker; one off by 0.001 gives
  // about 1e-6 and is applied as a colour.
  constexpr float kSameColor = 1e-10f;
  const Color d = color - kNoColor;
  return d.R * d.R + d.G * d.G + d.B * d.B + d.A * d.A < kSameColor;
}

}  // namespace

void TintableWidget::ApplyColor(Graphic& graphic) const {
  if (!IsNoColor(_color.Value())) graphic.SetColor(_color.Value());
}

void Text::SetupPorts(PortBuilder& ports) {
  _text = ports.CreateInput("Text", DynamicValue());
  SetupColorPort(ports);
}

void Text::OnInputsChanged(bool) {
  auto& text = RequireComponent<tessary::Text>();
  ShowValue(text, _text.Value());
  ApplyColor(text);
}

void LegacyText::OnInputsChanged(bool) {
  ShowValue(RequireComponent<tessary::Text>(), _text.Value());
}

void Image::SetupPorts(PortBuilder& ports) {
  _image = ports.CreateInput("Image", Sprite());
  SetupColorPort(ports);
}

void Image::OnInputsChanged(bool) {
  auto& image = RequireComponent<tessary::Image>();
  if (const Sprite picture = _image.Value()) image.SetSprite(picture);
  ApplyColor(image);
}

void ResourceImage::SetupPorts(PortBuilder& ports) {
  _key = ports.CreateInput<std::string>("Image Resource");
  SetupColorPort(ports);
}

void ResourceImage::OnInputsChanged(bool) {
  auto& image = RequireComponent<tessary::Image>();
  if (!_key.Value().empty()) AssetHelpers::LoadAndApplySprite(_key.Value(), image);
  ApplyColor(image);
}

void ColorTintImage::Describe(Fields& f) {
  Widget::Describe(f);
  f("DefaultColor", _defaultColor);
}

void ColorTintImage::OnInputsChanged(bool) {
  // The port starts out with the same default, so an input that is left unset does not add a
  // ColorTintApply to the object.
  if (_tint.Value() != _defaultColor)
    Object().GetOrAddComponent<ColorTintApply>().SetColor(_tint.Value());
}

void MeshMaterial::Describe(Fields& f) {
  Widget::Describe(f);
  f("MaterialIndex", _materialIndex);
}

void MeshMaterial::SetupPorts(PortBuilder& ports) {
  _material = ports.CreateInput<std::shared_ptr<Material>>("Material");
}

void MeshMaterial::OnInputsChanged(bool) {
  // Inactive images count too, so hiding one does not shift the index of those after it.
  const auto surfaces = Object().GetComponentsInChildren<tessary::Image>(Include::Inactive);
  const auto material = _material.Value();
  // With three images, 0 to 2 are valid, and -1 or 3 does nothing. The signed size keeps -1 from
  // turning into a huge unsigned number in the comparison.
  if (!material || _materialIndex < 0 || _materialIndex >= std::ssize(surfaces)) return;
  surfaces[_materialIndex]->SetSprite(material->Picture);
  surfaces[_materialIndex]->SetColor(material->Tint);
}

}  // namespace tessary::widgets
