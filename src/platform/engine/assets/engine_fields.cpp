/*
 * Converts the text of an attribute or element into templates, colours, rectangles, insets and
 * links between objects. Names that are not plain values are looked up in the current catalog or
 * theme, so parsing a field can load another asset.
 */
#include "platform/engine/assets/engine_fields.h"

#include <fmt/format.h>

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/reference_scope.h"
#include "platform/engine/assets/theme.h"
#include "platform/engine/assets/value_text.h"

namespace tessary {

TemplateRef TemplateRef::Parse(std::string_view key) {
  // Only looks the file up without loading it, so a template may name itself.
  if (!key.empty()) AssetCatalog::Current().RequireFile(key, {".xml"});
  return {std::string{key}};
}

SceneObject& TemplateRef::Instantiate(SceneObject* parent) const {
  return AssetCatalog::Current().Instantiate(Key, parent);
}

void Converter<Color>::Describe(Fields& f, Color& color) {
  f("r", color.R)("g", color.G)("b", color.B)("a", color.A);
}

void Converter<Color>::Parse(std::string_view text, Color& color) {
  const std::optional<Color> hex = Color::FromHex(text);
  color = hex ? *hex : Theme::Current().GetColor(text);
}

void Converter<Rect>::Describe(Fields& f, Rect& rect) { f("Min", rect.Min)("Max", rect.Max); }

void Converter<Rect>::Parse(std::string_view text, Rect& rect) {
  const std::vector<float> n = ValueText::Numbers(text, {4});
  // The text gives position and size, while the nested form gives Min and Max.
  rect = Rect::FromSize({n[0], n[1]}, {n[2], n[3]});
}

void Converter<Insets>::Describe(Fields& f, Insets& insets) {
  f("Left", insets.Left)("Top", insets.Top)("Right", insets.Right)("Bottom", insets.Bottom);
}

void Converter<Insets>::Parse(std::string_view text, Insets& insets) {
  const std::vector<float> n = ValueText::Numbers(text, {1, 2, 4});
  // The index wraps around: "4 8" gives 4, 8, 4, 8, and "4" gives 4 four times.
  insets = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

void LinkType::Parse(std::string_view text, void* field, ReadContext* context) const {
  if (text.empty()) return Clear(field);
  if (Point) {
    Owner* object = ResolveReference(text, *this, context);
    return object ? Point(field, *object) : Clear(field);
  }

  const std::string& target = ShortTypeName(*Target);
  if (!Share) throw AssetError(fmt::format("a {} is written as a nested element", target));
  const std::shared_ptr<Asset> asset = AssetCatalog::Current().LoadAsset(text);
  // Checked first because the cast in Share would quietly leave a null pointer.
  if (!Accepts(*asset)) {
    throw AssetError(fmt::format("'{}' is a {}, not a {}", text, asset->TypeName(), target));
  }
  Share(field, asset);
}

}  // namespace tessary
