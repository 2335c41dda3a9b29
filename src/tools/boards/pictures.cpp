/*
 * Turns a list of names and emoji into PNG files, one glyph each. DrawPictures opens the font once
 * and passes its face to SaveGlyph line by line; SaveGlyph loads the glyph, has ToSquare centre it
 * and convert its alpha, and writes the file. A failed step throws through Check and ends the run,
 * leaving the files already written.
 */
#include "tools/boards/pictures.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/text/unicode.h"
#include "tools/boards/lexicon.h"

namespace tessary::boards {
namespace {

constexpr int kChannels = 4;

void Check(bool succeeded, std::string_view action) {
  if (!succeeded) throw std::runtime_error(fmt::format("cannot {}", action));
}

// The glyph in the middle of a square, with the straight alpha that PNG wants.
std::vector<uint8_t> ToSquare(const FT_Bitmap& glyph, unsigned side) {
  // Starts as all zeros, so the margin around the glyph stays transparent.
  std::vector<uint8_t> pixels(side * side * kChannels);
  // `side` must be no less than either dimension, or these unsigned differences wrap round. A
  // glyph of 136 by 128 in a square of 136 gets left 0 and top 4.
  const unsigned left = (side - glyph.width) / 2;
  const unsigned top = (side - glyph.rows) / 2;
  for (unsigned y = 0; y < glyph.rows; ++y) {
    for (unsigned x = 0; x < glyph.width; ++x) {
      const uint8_t* from = glyph.buffer + y * glyph.pitch + x * kChannels;
      uint8_t* to = &pixels[((top + y) * side + left + x) * kChannels];
      const int alpha = to[3] = from[3];
      // FreeType's colours come multiplied by alpha, so this divides it out: 64 at alpha 128
      // becomes 127. Alpha 0 would divide by zero, and its colours stay 0.
      for (int c = 0; c < 3 && alpha > 0; ++c) to[c] = std::min(255, from[c] * 255 / alpha);
    }
  }
  return pixels;
}

void SaveGlyph(FT_Face face, char32_t emoji, const std::filesystem::path& file) {
  const FT_UInt index = FT_Get_Char_Index(face, emoji);
  // Index 0 means that the font lacks the character. The pixel mode comes last, as the slot holds
  // this glyph only after loading, and it assures ToSquare of four bytes a pixel.
  Check(index != 0 && FT_Load_Glyph(face, index, FT_LOAD_COLOR) == 0 &&
            face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA,
        "find this emoji in the font");

  const FT_Bitmap& glyph = face->glyph->bitmap;
  const auto side = static_cast<int>(std::max(glyph.width, glyph.rows));
  std::vector<uint8_t> pixels = ToSquare(glyph, side);
  // The surface borrows `pixels` without copying, so the vector must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, kChannels * 8, side * kChannels,
                                         SDL_PIXELFORMAT_BGRA32),
      SDL_FreeSurface);
  Check(surface && IMG_SavePNG(surface.get(), file.c_str()) == 0, "write " + file.string());
}

}  // namespace

void DrawPictures(const std::filesystem::path& list, const std::filesystem::path& font,
                  const std::filesystem::path& folder) {
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library) == 0, "start FreeType");
  // Closing the library closes its faces too.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           FT_Done_FreeType);
  FT_Face face = nullptr;
  // Size 0 is the font's first fixed bitmap size; a font with outlines alone has none and fails
  // here.
  Check(FT_New_Face(library, font.c_str(), 0, &face) == 0 && FT_Select_Size(face, 0) == 0,
        "open the font " + font.string());

  std::filesystem::create_directories(folder);
  ReadLines(list, [&](const std::string& line) {
    const auto [name, emoji] = SplitOffWord(line);
    SaveGlyph(face, DecodeUtf8(emoji).front(), folder / (name + ".png"));
  });
}

}  // namespace tessary::boards
