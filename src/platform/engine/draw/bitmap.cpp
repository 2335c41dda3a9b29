/*
 * Turns encoded pictures into bitmaps with premultiplied alpha and back, and resizes and crops
 * them. Both decoders read the caller's bytes through a stream and share one conversion, which
 * multiplies the colours by alpha; both encoders share the reverse and a buffer cut to the written
 * length. Bytes that cannot be decoded give nothing, while a failed encoding or file write throws.
 */
#include "platform/engine/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace tessary {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

// The stream reads the bytes in place, so they must outlive it. For no bytes SDL gives a null
// stream, which the callers test for.
Stream Reading(std::string_view bytes) {
  return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> FromSurface(const Surface& decoded) {
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const Pixel* from = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / 4);
    Pixel* to = bitmap.Row(y);
    for (int x = 0; x < rgba->w; ++x) {
      const Pixel p = from[x];
      // Adding 127 rounds to the nearest: 199 at alpha 128 gives 25599 / 255 = 100, where plain
      // division would give 99.
      const auto scaled = [p](int c) { return static_cast<std::uint8_t>((c * p.A + 127) / 255); };
      to[x] = p.A == 255 ? p : Pixel{scaled(p.R), scaled(p.G), scaled(p.B), p.A};
    }
  }
  return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32,
                                                 SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < surface->h; ++y) {
    const Pixel* from = bitmap.Row(y);
    Pixel* to = static_cast<Pixel*>(surface->pixels) + y * (surface->pitch / 4);
    for (int x = 0; x < surface->w; ++x) {
      const Pixel p = from[x];
      // Additive light may hold a channel above its alpha, so the quotient is capped: 200 at alpha
      // 100 would be 510. Alpha 0 must not get here, as it is the divisor.
      const auto plain = [p](int c) {
        return static_cast<std::uint8_t>(std::min(255, c * 255 / p.A));
      };
      to[x] = p.A == 255 || p.A == 0 ? p : Pixel{plain(p.R), plain(p.G), plain(p.B), p.A};
    }
  }
  return surface;
}

// The save call must return 0 on success and leave the stream just after the last byte written.
template <typename Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  // Room for the worst case of either format.
  std::string bytes(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 6 + 4096, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (save(ToSurface(bitmap).get(), stream.get()) != 0) {
    throw std::runtime_error(fmt::format("Cannot encode the picture: {}", SDL_GetError()));
  }
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  bytes.shrink_to_fit();
  return bytes;
}

// Resamples the rows to `width` and turns them into columns, so that two passes resize both ways.
Bitmap ResampleAndTranspose(const Bitmap& source, int width) {
  Bitmap result({source.Height(), width});
  const float step = static_cast<float>(source.Width()) / static_cast<float>(width);
  for (int x = 0; x < width; ++x) {
    const float from = static_cast<float>(x) * step;
    const float to = from + step;
    // Rounding may push the end past the last pixel, so the loop is held within the row.
    const int last = std::min(source.Width(), static_cast<int>(std::ceil(to)));
    Pixel* out = result.Row(x);
    for (int y = 0; y < source.Height(); ++y) {
      const Pixel* row = source.Row(y);
      float r = 0, g = 0, b = 0, a = 0;
      for (int i = static_cast<int>(from); i < last; ++i) {
        const float left = static_cast<float>(i);
        // The weight is the share of the new pixel that this old one fills. From 3 pixels to 2 the
        // step is 1.5, and the first new pixel takes 1 / 1.5 of pixel 0 and 0.5 / 1.5 of pixel 1.
        const float weight = ((to < left + 1 ? to : left + 1) - (from > left ? from : left)) / step;
        r += row[i].R * weight;
        g += row[i].G * weight;
        b += row[i].B * weight;
        a += row[i].A * weight;
      }
      const auto round = [](float c) {
        return static_cast<std::uint8_t>(c > 255 ? 255 : c + 0.5f);
      };
      out[y] = {round(r), round(g), round(b), round(a)};
    }
  }
  return result;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill)
    : _width(std::max(size.x, 0)), _height(std::max(size.y, 0)) {
  _pixels.resize(static_cast<std::size_t>(_width) * _height);
  if (fill != Pixel{}) std::ranges::fill(_pixels, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Stream stream = Reading(bytes);
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  return FromSurface(Surface(IMG_Load_RW(stream.get(), 0)));
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view svg, glm::ivec2 size) {
  const Stream stream = Reading(svg);
  if (!stream) return std::nullopt;
  return FromSurface(Surface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)));
}

std::string Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* s, SDL_RWops* to) { return IMG_SavePNG_RW(s, to, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [=](SDL_Surface* s, SDL_RWops* to) { return IMG_SaveJPG_RW(s, to, 0, quality); });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary);
  // Flushing inside the test brings out errors in the buffered bytes; a file that did not open
  // fails here as well.
  if (!(stream << EncodePng() << std::flush)) {
    throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
  }
}

Bitmap Bitmap::Resized(glm::ivec2 size) const {
  if (size == Size()) return *this;
  if (IsEmpty() || size.x <= 0 || size.y <= 0) return Bitmap(size);
  // From 100x50 to 20x10 the first pass gives 50x20 and the second 20x10, upright again.
  return ResampleAndTranspose(ResampleAndTranspose(*this, size.x), size.y);
}

Bitmap Bitmap::Cropped(glm::ivec2 topLeft, glm::ivec2 size) const {
  // Both corners are clamped, the far one no lower than the near one, so the size cannot be
  // negative. In a 10x10 picture, 5x5 at (-2, 3) gives 3x5 from (0, 3).
  const glm::ivec2 from = glm::clamp(topLeft, glm::ivec2(0), Size());
  Bitmap result(glm::clamp(topLeft + size, from, Size()) - from);
  for (int y = 0; y < result.Height(); ++y) {
    std::copy_n(Row(from.y + y) + from.x, result.Width(), result.Row(y));
  }
  return result;
}

}  // namespace tessary
