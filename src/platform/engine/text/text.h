// Shows a text, given literally or as a term, in its object's rectangle. It wraps, shrinks to fit
// and understands the tags of markup.h. A side of no length does not bound it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/typesetter.h"

namespace tessary {

enum class TextAlign { Left, Center, Right };
TESSARY_ENUM(TextAlign, Left, Center, Right)
enum class VerticalAlign { Top, Middle, Bottom };
TESSARY_ENUM(VerticalAlign, Top, Middle, Bottom)

// A field that names a font.
struct FontName {
  std::string_view Name = "body";

  static FontName Parse(std::string_view name) { return {Font::Named(name).Name()}; }
  bool operator==(const FontName&) const = default;
};

// One code point of the text as it is shown, without its tags.
struct TextCharacter {
  char32_t Code = 0;
  Rect Bounds;  // in the object's own space, as tall as the font's size
  int Line = 0;
  bool IsVisible = false;
};

class Text final : public Graphic {
 public:
  Text() { SetColor(Color::Black()); }

  // What it shows, with its tags.
  const std::string& GetText() const;
  // Replaces the term, if there was one.
  void SetText(std::string text);
  // Follows the language. The arguments take the places of {0}, {1} and so on.
  void SetTerm(std::string key, std::vector<std::string> arguments = {});
  const std::string& TermKey() const { return _term.Key; }

  FontName GetFont() const { return _style.Face; }
  void SetFont(FontName font) { Restyle(_style.Face, font); }
  float FontSize() const { return _style.Size; }
  // In font sizes.
  float LineHeight() const { return _style.LineHeight; }
  void SetFontSize(float size) { Restyle(_style.Size, size); }
  void SetAlign(TextAlign align) { Restyle(_style.Align, align); }
  void SetVerticalAlign(VerticalAlign align) { Restyle(_style.Vertical, align); }
  void SetWrap(bool wraps) { Restyle(_style.Wraps, wraps); }
  void SetOverflow(TextOverflow overflow) { Restyle(_style.Overflow, overflow); }
  // Off for what players type, so that their angle brackets stay what they are.
  void SetRich(bool rich) { Restyle(_style.IsRich, rich); }
  void SetOutline(float width, Color color);

  Vec2 PreferredSize(float width) const override;
  // Raised when it shows another text.
  Event<> TextChanged;

  // How it is set in its present rectangle.
  const TextLayout& Typeset() const;
  std::vector<TextCharacter> Characters() const;
  // The id of the <link> at a point of the object's own space.
  std::optional<std::string> LinkAt(Vec2 point) const;

  // Scales one character about its middle, without moving the others, until the text changes.
  void SetCharacterScale(int character, Vec2 scale);
  void ResetCharacterScales();
  // Moves and turns the characters, one transform for each, until the text changes.
  void SetCharacterWarps(std::vector<Affine> warps) { Change(_characterWarps, warps); }

  void Describe(Fields& f) override;
  void OnFieldsChanged() override;

 private:
  // All that decides where the glyphs go, apart from the text and the rectangle.
  struct Style {
    FontName Face;
    float Size = 40;
    float MinSize = 0;
    float LineHeight = 1.2f;
    float LetterSpacing = 0;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    TextOverflow Overflow = TextOverflow::Shrink;
    bool Wraps = true;
    bool IsRich = true;

    bool operator==(const Style&) const = default;
  };
  struct SpanLook {
    std::optional<Color> Ink;
    Sprite Picture;
  };
  // Worked out when first asked for, and kept until the text or the style changes.
  struct Shaped {
    Typesetter Setter;
    std::vector<SpanLook> Spans;
    std::optional<TextFrame> Frame;
    TextLayout Result;
  };
  // One pass over the glyphs: the shadow, the outline or the letters themselves.
  struct Coat {
    std::optional<Color> Ink;
    float Outline = 0;
    Vec2 Offset{0};
  };

  void Awake() override;
  void Paint(Painter& painter) override;
  Rect PaintBounds() const override;

  template <class T>
  void Restyle(T& field, const T& value) {
    if (Change(field, value)) Refresh();
  }
  std::string Resolve() const;
  void Refresh();
  Shaped& Shape() const;
  TextFrame FrameFor(Vec2 size) const;
  Vec2 TopLeft() const;
  Rect BoundsOf(const PlacedGlyph& glyph) const;
  void PaintCoat(Painter& painter, const Coat& coat) const;

  std::string _text;
  Term _term;
  std::vector<std::string> _arguments;
  Style _style;
  float _outline = 0;
  Color _outlineColor = Color::Black();
  Vec2 _shadow{0};
  Color _shadowColor = Color::Black().WithAlpha(0.25f);

  mutable std::optional<std::string> _shown;
  mutable std::optional<Shaped> _shaped;
  mutable Style _shapedStyle;
  std::vector<Vec2> _characterScales;
  std::vector<Affine> _characterWarps;
};

}  // namespace tessary
