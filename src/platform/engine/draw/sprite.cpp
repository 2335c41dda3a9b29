/*
 * Turns keys and picture bytes into shared pictures, each holding a size of its own and a function
 * that draws it at a given resolution. Parse looks a key up in the current world's table and loads
 * it on a miss; emoji and icons come from fonts, other keys from asset files by way of Decode. To
 * show a sprite, ask ResolutionFor how many pixels the shown size needs, then pass that to
 * Rasterise.
 */
#include "platform/engine/draw/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/files/file_io.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/atlas.h"
#include "platform/engine/text/font.h"

namespace tessary {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr std::string_view kIconPrefix = "icon:";
constexpr float kIconSize = 96;
constexpr float kLargestSide = 4096;
// Reading a larger picture again would cost a frame its time.
constexpr int kLargestKeptAsFile = 256;

struct LoadedSprites {
  std::map<std::string, Sprite, std::less<>> ByKey;
};

[[noreturn]] void Unknown(std::string_view key) {
  throw AssetError(fmt::format("unknown picture '{}'", key));
}

// Emoji sequences and icon names are ligatures of their fonts.
std::uint32_t OnlyGlyph(const Font& font, std::string_view key) {
  std::vector<ShapedGlyph> glyphs = font.Shape(DecodeUtf8(key.substr(key.find(':') + 1)));
  // Glyphs without an advance take no room and don't count. If more than one is left, the font has
  // no single glyph for the whole name; Id 0 is the font's missing glyph.
  std::erase_if(glyphs, [](const ShapedGlyph& glyph) { return glyph.Advance == 0; });
  if (glyphs.size() != 1 || glyphs[0].Id == 0) Unknown(key);
  return glyphs[0].Id;
}

Bitmap OnSquare(const Bitmap& picture, int side, glm::ivec2 at) {
  // A negative offset cuts into the picture instead: with an x of -3 the crop starts at column 3,
  // and the part lands at column 0 of the square.
  const Bitmap part = picture.Cropped(-at, glm::ivec2(side));
  at = glm::max(at, 0);
  Bitmap square(glm::ivec2{side});
  for (int y = 0; y < part.Height(); ++y)
    std::copy_n(part.Row(y), part.Width(), square.Row(at.y + y) + at.x);
  return square;
}

std::optional<glm::vec2> MeasureSvg(std::string_view bytes) {
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
  const pugi::xml_node svg = document.child("svg");
  glm::vec2 origin{0}, size{0};
  // The viewBox only fills in for a missing width or height: "0 0 24 24" with a width of 48 and no
  // height measures 48 by 24. With neither, the size stays zero and is refused.
  std::istringstream(svg.attribute("viewBox").value()) >> origin.x >> origin.y >> size.x >> size.y;
  size = {svg.attribute("width").as_float(size.x), svg.attribute("height").as_float(size.y)};
  const bool isSound = size.x > 0 && size.y > 0 && std::isfinite(size.x + size.y);
  return isSound ? std::optional(size) : std::nullopt;
}

}  // namespace

struct Sprite::Picture {
  std::string Name;
  glm::vec2 Size;
  bool IsScalable;
  std::function<Bitmap(glm::ivec2)> Draw;
  // Each picture built afresh gets a new number, but a copy keeps it: Named shares its original's,
  // while Filtered has its own.
  std::uint64_t SourceId = Atlas::NewSourceId();
};

Sprite::Sprite(Picture picture) : _picture(std::make_shared<const Picture>(std::move(picture))) {}

Sprite Sprite::Parse(std::string_view key) {
  if (key.empty()) return {};
  auto& loaded = World::Current().System<LoadedSprites>().ByKey;
  const auto found = loaded.find(key);
  // Load throws before anything is stored, so a key that failed is tried again next time.
  return found != loaded.end() ? found->second : loaded.emplace(key, Load(key)).first->second;
}

Sprite Sprite::Find(std::string_view key) {
  try {
    return Parse(key);
  } catch (const AssetError&) {
    // Only an AssetError becomes no picture; any other exception passes through.
    return {};
  }
}

Sprite Sprite::Load(std::string_view key) {
  if (key.starts_with(kEmojiPrefix)) {
    const Font& font = Font::Named("emoji");
    const Bitmap glyph = font.ColorBitmap(OnlyGlyph(font, key));
    if (glyph.IsEmpty()) Unknown(key);
    const int side = std::max(glyph.Width(), glyph.Height());
    // Centred on its longer side: a glyph of 136 by 128 goes on a square of 136, 4 rows down.
    return FromBitmap(OnSquare(glyph, side, (side - glyph.Size()) / 2), std::string(key));
  }
  if (key.starts_with(kIconPrefix)) {
    const std::uint32_t glyph = OnlyGlyph(Font::Named("icons"), key);
    return Sprite(
        {std::string(key), glm::vec2(kIconSize), true, [glyph](glm::ivec2 size) {
           // The font is looked up again at each drawing, so only the glyph's number is held. The
           // offset counts from the foot of the square: -90 at a size of 96 starts at row 6.
           const Stamp stamp = Font::Named("icons").Rasterise(glyph, static_cast<float>(size.y));
           return OnSquare(stamp.Pixels, size.y, glm::ivec2(stamp.Offset) + glm::ivec2(0, size.y));
         }});
  }
  const auto file = AssetCatalog::Current().FindFile(key, {".svg", ".png", ".jpg"});
  if (!file) Unknown(key);
  const Sprite sprite = Decode(ReadFileText(*file), std::string(key));
  if (!sprite) throw AssetError(fmt::format("'{}' is not an SVG, PNG or JPEG picture", key));
  return sprite;
}

Sprite Sprite::DecodeWhenDrawn(std::string_view bytes, std::string name) {
  const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  // The first decoding only checks and measures. An SVG fails it and goes to Decode, as does a
  // picture with a side of 257 or more.
  if (!bitmap || bitmap->IsEmpty() ||
      std::max(bitmap->Width(), bitmap->Height()) > kLargestKeptAsFile)
    return Decode(bytes, std::move(name));
  return Sprite(
      {std::move(name), bitmap->Size(), false, [file = std::string(bytes)](glm::ivec2 resolution) {
         return Bitmap::Decode(file).value_or(Bitmap()).Resized(resolution);
       }});
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
  if (std::optional<Bitmap> bitmap = Bitmap::Decode(bytes))
    return FromBitmap(std::move(*bitmap), std::move(name));
  const std::optional<glm::vec2> size = MeasureSvg(bytes);
  if (!size) return {};
  return Sprite(
      {std::move(name), *size, true, [svg = std::string(bytes)](glm::ivec2 resolution) {
         return Bitmap::DecodeSvg(svg, resolution).value_or(Bitmap()).Cropped({0, 0}, resolution);
       }});
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name) {
  if (bitmap.IsEmpty()) return {};
  // Read before the bitmap is moved into the drawing function.
  const glm::vec2 size = bitmap.Size();
  return Sprite({std::move(name), size, false, [bitmap = std::move(bitmap)](glm::ivec2 resolution) {
                   return bitmap.Resized(resolution);
                 }});
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return _picture ? _picture->Name : kNone;
}

glm::vec2 Sprite::Size() const { return _picture ? _picture->Size : glm::vec2(0); }

std::uint64_t Sprite::SourceId() const { return _picture ? _picture->SourceId : 0; }

glm::ivec2 Sprite::ResolutionFor(glm::vec2 shownSize) const {
  if (!_picture) return {0, 0};
  const glm::vec2 own = _picture->Size;
  const float most = kLargestSide / std::max(own.x, own.y);
  // The larger ratio covers the shown size both ways without changing the proportions. A 200 by
  // 100 photograph shown at 50 by 50 needs 100 by 50; shown at 400 by 400 it stops at its own 200
  // by 100, where an SVG would get 800 by 400.
  const float scale = std::min(std::max(shownSize.x / own.x, shownSize.y / own.y),
                               _picture->IsScalable ? most : std::min(most, 1.0f));
  return glm::max(glm::ivec2(own * scale + 0.5f), 1);
}

Bitmap Sprite::Rasterise(glm::ivec2 resolution) const {
  return _picture ? _picture->Draw(resolution) : Bitmap();
}

Bitmap Sprite::ToBitmap() const { return Rasterise(ResolutionFor(Size())); }

Sprite Sprite::Named(std::string name) const {
  if (!_picture) return {};
  Picture renamed = *_picture;
  renamed.Name = std::move(name);
  return Sprite(std::move(renamed));
}

Sprite Sprite::Filtered(std::function<void(Bitmap&)> effect) const {
  if (!_picture) return {};
  return Sprite({Name(), Size(), _picture->IsScalable,
                 [source = *this, effect = std::move(effect)](glm::ivec2 resolution) {
                   Bitmap bitmap = source.Rasterise(resolution);
                   effect(bitmap);
                   return bitmap;
                 }});
}

}  // namespace tessary
