// A picture that can be shown at any size: a drawing, a photograph, an emoji or an icon. Copies are
// cheap and share it; the default one is "no picture".
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/draw/bitmap.h"

namespace tessary {

class Sprite {
 public:
  Sprite() = default;

  // "art/coin" (the asset key of an SVG, PNG or JPEG), "emoji:🦊" or
  // "icon:settings" (white, to be tinted). An empty key is no picture; an unknown one throws.
  static Sprite Parse(std::string_view key);
  // No picture where Parse would throw: for keys that come from outside.
  static Sprite Find(std::string_view key);
  // A downloaded PNG, JPEG or SVG; no picture if the bytes are none of these.
  static Sprite Decode(std::string_view bytes, std::string name = {});
  // The same, but a small PNG or JPEG keeps only its file, a tenth of its pixels or less, and reads
  // it again for each size at which it is drawn: for the many pictures fetched ahead of when, if
  // ever, they are shown.
  static Sprite DecodeWhenDrawn(std::string_view bytes, std::string name = {});
  static Sprite FromBitmap(Bitmap bitmap, std::string name = {});

  explicit operator bool() const { return _picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  // The key, for one that came from a key.
  const std::string& Name() const;
  // Its own size, in pixels.
  glm::vec2 Size() const;
  std::uint64_t SourceId() const;

  // The fewest pixels that show it sharply at this size.
  glm::ivec2 ResolutionFor(glm::vec2 shownSize) const;
  Bitmap Rasterise(glm::ivec2 resolution) const;
  Bitmap ToBitmap() const;

  // The same picture under another name.
  Sprite Named(std::string name) const;
  // This picture passed through an effect, at whatever size it is shown.
  Sprite Filtered(std::function<void(Bitmap&)> effect) const;

 private:
  struct Picture;
  explicit Sprite(Picture picture);
  static Sprite Load(std::string_view key);

  std::shared_ptr<const Picture> _picture;
};

}  // namespace tessary
