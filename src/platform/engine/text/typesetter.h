// Sets a text into a box: shaped once, then broken into lines, shrunk to fit and aligned as often
// as the box changes.
#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/markup.h"

namespace tessary {

// What becomes of a text too long for its box. Shrink ends in an ellipsis too, at the least size.
enum class TextOverflow { Shrink, Ellipsis, Spill };
TESSARY_ENUM(TextOverflow, Shrink, Ellipsis, Spill)

struct TextFrame {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  glm::vec2 Box{kUnbounded};
  glm::vec2 Alignment{0.5f};  // 0 is left or top, 1 is right or bottom
  float Size = 40;
  float MinSize = 0;
  float LineHeight = 1.2f;  // ems
  bool Wraps = true;
  TextOverflow Overflow = TextOverflow::Shrink;

  bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
  const Font* Face = nullptr;  // none for white space and pictures
  std::uint32_t Id = 0;
  char32_t Code = 0;
  int Character = 0;
  int Span = 0;
  int Line = 0;
  glm::vec2 Pen{0};  // on the baseline, from the box's top left, y up
  float Advance = 0;
  float Size = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;
  glm::vec2 Extent{0};
  float Size = 0;  // after shrinking
  int LineCount = 0;
  bool IsCutShort = false;
};

class Typesetter {
 public:
  // `letterSpacing` is in ems.
  Typesetter(Markup markup, const Font& font, float letterSpacing = 0);

  const Markup& Source() const { return _markup; }
  // At the frame's full size, however tall that is.
  glm::vec2 Measure(const TextFrame& frame) const;
  TextLayout Set(const TextFrame& frame) const;

 private:
  // Lengths in these two are ems of the text's size.
  struct Item {
    const Font* Face;
    std::uint32_t Id;
    char32_t Code;
    int Character;
    int Span;
    float Advance;
    glm::vec2 Offset;
    float Scale;
  };
  struct Line {
    int First = 0;
    int End = 0;
    float Width = 0;  // without trailing spaces, with the mark
    float Scale = 1;
    const Item* Mark = nullptr;  // a hyphen or an ellipsis
    bool SplitsWord = false;
  };
  using Lines = std::vector<Line>;

  void ShapeSpan(int span, float letterSpacing);
  void ShapeRun(const Font& font, int from, int to, int span, float letterSpacing);
  Item MarkFor(char32_t code) const;

  Lines Break(const TextFrame& frame, float size) const;
  Line NextLine(int first, float width) const;
  Line LineOf(int first, int end, const Item* mark) const;
  static glm::vec2 ExtentOf(const Lines& lines, const TextFrame& frame, float size);
  bool Fits(const TextFrame& frame, float size) const;
  float FittingSize(const TextFrame& frame) const;
  bool CutShort(Lines& lines, const TextFrame& frame, float size) const;

  Markup _markup;
  const Font* _font;
  std::vector<Item> _items;
  Item _hyphen;
  Item _ellipsis;
};

}  // namespace tessary
