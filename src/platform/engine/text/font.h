// The installed typefaces: shaping with kerning, and glyphs rasterised at any size.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/draw/atlas.h"

namespace tessary {

// Lengths are in ems.
struct ShapedGlyph {
  std::uint32_t Id = 0;
  int Character = 0;  // index of the first code point that it stands for
  float Advance = 0;
  glm::vec2 Offset{0};
};

class Font {
 public:
  // "heading", "clue", "body", "bold", "icons", "emoji" or "symbols". Throws for any other name,
  // and for a font whose package is not installed.
  static const Font& Named(std::string_view name);

  Font(std::string_view name, const char* file);
  ~Font();

  std::string_view Name() const { return _name; }
  std::uint64_t SourceId() const { return _sourceId; }
  bool IsColored() const { return _isColored; }
  float CapHeight() const { return _capHeight; }

  const Font& Bold() const;
  // This font if it can show the grapheme, else the first of its fallbacks that can.
  const Font& For(std::u32string_view grapheme) const;
  bool Has(char32_t code) const;

  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

  // White unless the font is coloured. `outline` widens the shape and `shift` moves it to the
  // right; all three lengths are pixels.
  Stamp Rasterise(std::uint32_t glyph, float size, float outline = 0, float shift = 0) const;
  // A coloured glyph at the only size that the font holds.
  Bitmap ColorBitmap(std::uint32_t glyph) const;

 private:
  struct Faces;

  std::string_view _name;
  std::uint64_t _sourceId = Atlas::NewSourceId();
  std::unique_ptr<Faces> _faces;
  bool _isColored = false;
  float _capHeight = 0.72f;
};

}  // namespace tessary
