/*
 * Opens each font file with both FreeType, which makes the pixels, and HarfBuzz, which shapes
 * text; the glyph ids that Shape returns are the ones Rasterise takes. Named builds a font on
 * first use and keeps it until the program ends. FreeType stores the chosen size and the last
 * loaded glyph in the face, so the const rasterising methods still change state that all users of
 * the font share.
 */
#include "platform/engine/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace tessary {
namespace {

// Bold and Fallback are names from this same table. A face without a bolder one names itself, and
// an empty Fallback ends the chain. Fallbacks must not form a circle, or Font::For would not end:
// "heading" goes on to "bold", "emoji" and "symbols".
struct Typeface {
  std::string_view Name;
  const char* File;
  std::string_view Bold;
  std::string_view Fallback;
};

constexpr std::array kTypefaces = {
    Typeface{"heading", "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", "heading", "bold"},
    Typeface{"clue", "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Medium.ttf", "bold",
             "emoji"},
    Typeface{"body", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
             "bold", "emoji"},
    Typeface{"bold", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf", "bold",
             "emoji"},
    Typeface{"icons",
             "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
             "icons", ""},
    Typeface{"emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "emoji", "symbols"},
    Typeface{"symbols", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "symbols", ""},
};

// The variation selector that asks for the character before it to be shown as an emoji.
constexpr char32_t kEmojiPresentation = 0xFE0F;

std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kTypefaces.size(); ++i) {
    if (kTypefaces[i].Name == name) return i;
  }
  throw std::invalid_argument(fmt::format("unknown font '{}'", name));
}

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos In64ths(float pixels) { return std::lround(pixels * 64); }

// A clear rim keeps the edges smooth when the glyph is scaled or turned.
Stamp FromCoverage(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width),
            height = static_cast<int>(glyph.bitmap.rows);
  // Glyphs without ink, such as a space, give an empty stamp.
  if (width == 0 || height == 0) return {};
  // The offset moves back by one pixel to make up for the rim. FreeType measures `top` upwards,
  // hence the sign: a 10 by 12 glyph with left 1 and top 9 gives a 12 by 14 stamp at (0, -10).
  Stamp stamp{Bitmap({width + 2, height + 2}), {glyph.left - 1, -glyph.top - 1}};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    Pixel* to = stamp.Pixels.Row(y + 1) + 1;
    // Coverage goes into all four channels, which is white with premultiplied alpha.
    for (int x = 0; x < width; ++x) to[x] = {from[x], from[x], from[x], from[x]};
  }
  return stamp;
}

}  // namespace

struct Font::Faces {
  // Also runs when the constructor of Font throws, possibly with a null Shaper, which HarfBuzz
  // accepts. Closing the library frees the face with it.
  ~Faces() {
    hb_font_destroy(Shaper);
    FT_Done_FreeType(Library);
  }

  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
  hb_font_t* Shaper = nullptr;
  float UnitsPerEm = 1;
};

const Font& Font::Named(std::string_view name) {
  static std::array<std::unique_ptr<Font>, kTypefaces.size()> loaded;
  const std::size_t index = IndexOf(name);
  if (!loaded[index]) {
    // The font keeps only a view of its name, so it gets the literal from the table and not the
    // caller's text, which may not last.
    loaded[index] = std::make_unique<Font>(kTypefaces[index].Name, kTypefaces[index].File);
  }
  return *loaded[index];
}

Font::Font(std::string_view name, const char* file)
    : _name(name), _faces(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&_faces->Library) != 0 ||
      FT_New_Face(_faces->Library, file, 0, &_faces->Face) != 0) {
    throw std::runtime_error(fmt::format("The font {} is not installed (see packages.txt)", file));
  }
  // Coloured here means colour bitmaps in fixed sizes. One of those has to be selected before
  // glyphs can be loaded, and the first is used throughout.
  _isColored = FT_HAS_COLOR(_faces->Face) && FT_HAS_FIXED_SIZES(_faces->Face);
  if (_isColored) FT_Select_Size(_faces->Face, 0);

  hb_blob_t* blob = hb_blob_create_from_file(file);
  hb_face_t* face = hb_face_create(blob, 0);
  _faces->Shaper = hb_font_create(face);
  // HarfBuzz fonts are scaled to the units per em by default, so dividing by it gives ems: 1024 of
  // 2048 units is 0.5.
  _faces->UnitsPerEm = static_cast<float>(hb_face_get_upem(face));
  // The font holds its own reference to the face, and the face to the blob, so only ours are
  // dropped here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);

  // The top of an H above the baseline. A font without that letter keeps the default height.
  hb_codepoint_t capital = 0;
  hb_glyph_extents_t extents{};
  if (hb_font_get_nominal_glyph(_faces->Shaper, 'H', &capital) &&
      hb_font_get_glyph_extents(_faces->Shaper, capital, &extents)) {
    _capHeight = static_cast<float>(extents.y_bearing) / _faces->UnitsPerEm;
  }
}

Font::~Font() = default;

const Font& Font::Bold() const { return Named(kTypefaces[IndexOf(_name)].Bold); }

bool Font::Has(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_faces->Shaper, code, &glyph);
}

const Font& Font::For(std::u32string_view grapheme) const {
  // The selector wins even if this font has the character itself. The grapheme must not be empty,
  // as its first code point decides.
  if (grapheme.find(kEmojiPresentation) != grapheme.npos && Named("emoji").Has(grapheme[0])) {
    return Named("emoji");
  }
  for (const Font* font = this;;) {
    // Control characters such as line breaks count as shown, so they do not send the search down
    // the chain.
    if (grapheme[0] < ' ' || font->Has(grapheme[0])) return *font;
    const std::string_view next = kTypefaces[IndexOf(font->_name)].Fallback;
    // If no fallback has the character, the font that was asked draws its own missing glyph.
    if (next.empty()) return *this;
    font = &Named(next);
  }
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
  // Without optional ligatures every letter stays a glyph that can be animated alone.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  const int length = static_cast<int>(text.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0,
                      length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // Fills in only what is still unset, here the script, so the direction stays left to right.
  hb_buffer_guess_segment_properties(buffer.get());
  // The icon font keeps its ligatures, because they turn a written icon name into its glyph.
  hb_shape(_faces->Shaper, buffer.get(), &kNoLigatures, _name == "icons" ? 0 : 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph id and `cluster` the index into `text`.
    glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                 static_cast<float>(places[i].x_advance) / _faces->UnitsPerEm,
                 glm::vec2(places[i].x_offset, places[i].y_offset) / _faces->UnitsPerEm};
  }
  return glyphs;
}

Bitmap Font::ColorBitmap(std::uint32_t glyph) const {
  if (FT_Load_Glyph(_faces->Face, glyph, FT_LOAD_COLOR) != 0) return {};
  const FT_Bitmap& source = _faces->Face->glyph->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  Bitmap bitmap(glm::ivec2(source.width, source.rows));
  for (int y = 0; y < bitmap.Height(); ++y) {
    // Rows may be padded, so they are stepped by the pitch and not by the width.
    const std::uint8_t* from = source.buffer + y * source.pitch;
    Pixel* to = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x, from += 4)
      to[x] = {from[2], from[1], from[0], from[3]};
  }
  return bitmap;
}

Stamp Font::Rasterise(std::uint32_t glyph, float size, float outline, float shift) const {
  const FT_Face face = _faces->Face;
  // A coloured glyph is scaled from its one size, and `outline` and `shift` have no effect on it.
  // With a stored size of 128, asking for 32 gives a scale of 0.25.
  if (_isColored) {
    const Bitmap bitmap = ColorBitmap(glyph);
    const float scale = size / face->size->metrics.y_ppem;
    // The bearings are read from the glyph that ColorBitmap has just left in the face, so that
    // call must come first.
    return {bitmap.Resized(glm::round(glm::vec2(bitmap.Size()) * scale)),
            glm::round(glm::vec2(face->glyph->bitmap_left, -face->glyph->bitmap_top) * scale)};
  }

  FT_Glyph shape = nullptr;
  // At 72 dots per inch a point is a pixel, so `size` is in pixels. Embedded bitmaps are refused
  // because the stroker needs an outline.
  if (FT_Set_Char_Size(face, 0, In64ths(size), 72, 72) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  FT_Stroker stroker = nullptr;
  if (outline > 0 && FT_Stroker_New(_faces->Library, &stroker) == 0) {
    FT_Stroker_Set(stroker, In64ths(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Takes the outer border, which is the filled shape grown by `outline` on each side. The last
    // argument frees the old glyph and puts the new one in `shape`.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  FT_Vector origin{In64ths(shift), 0};
  // On success this replaces `shape` with a bitmap glyph, which is what permits the cast below. On
  // failure it is still the outline, and FT_Done_Glyph frees either.
  const bool isRendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
  Stamp stamp = isRendered ? FromCoverage(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Stamp{};
  FT_Done_Glyph(shape);
  return stamp;
}

}  // namespace tessary
