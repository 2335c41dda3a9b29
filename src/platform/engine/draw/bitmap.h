// A picture in memory, with the image formats that it can be read from and written to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

// Colour channels are premultiplied by alpha throughout drawing: filtering then leaves no dark
// fringes, and additive light is just a colour with no alpha.
struct Pixel {
  std::uint8_t R, G, B, A;

  bool operator==(const Pixel&) const = default;
};

// Rows run from the top down.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = {});

  // PNG or JPEG; nothing if the bytes are not a picture.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Keeps the drawing's proportions within `size`.
  static std::optional<Bitmap> DecodeSvg(std::string_view svg, glm::ivec2 size);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;
  void SavePng(const std::filesystem::path& file) const;

  glm::ivec2 Size() const { return {_width, _height}; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsEmpty() const { return _pixels.empty(); }

  Pixel* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }
  const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  // Averages the pixels that each new one covers.
  Bitmap Resized(glm::ivec2 size) const;
  // The part of the area that lies within the picture.
  Bitmap Cropped(glm::ivec2 topLeft, glm::ivec2 size) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace tessary
