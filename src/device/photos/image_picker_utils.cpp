/*
 * Makes the thumbnail in one pass over the target's pixels. For each of them ResampleAndCrop finds
 * the matching place in the centred crop of the photo, blends the pixels around it and writes the
 * colour where the orientation puts it. The turn happens only on writing, so the crop and `target`
 * are both measured in the photo's unturned frame.
 */
#include "device/photos/image_picker_utils.h"

#include <cmath>
#include <stdexcept>

namespace tessary::device {
namespace {

// Coordinates in this file count rows from the bottom, as the picker's orientations do.

glm::vec4 ColorAt(const Bitmap& photo, int x, int y) {
  // Bitmap rows run the other way: in a photo 100 high, y 0 reads row 99.
  const Pixel pixel = photo.At(x, photo.Height() - 1 - y);
  return glm::vec4(pixel.R, pixel.G, pixel.B, pixel.A) / 255.0f;
}

std::uint8_t ToByte(float channel) {
  // The clamp comes first because converting a float outside the byte's range is undefined.
  return static_cast<std::uint8_t>(std::nearbyint(glm::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Pixel SampleBilinear(const Bitmap& photo, glm::vec2 at) {
  // Keeps `high` within the photo at the far edges. On a whole coordinate `low` and `high`
  // coincide, and the blend returns that pixel unchanged.
  at = glm::clamp(at, glm::vec2(0), glm::vec2(photo.Size() - 1));
  const glm::ivec2 low = glm::floor(at);
  const glm::ivec2 high = glm::ceil(at);
  const glm::vec2 part = at - glm::vec2(low);
  const auto blend = [](glm::vec4 from, glm::vec4 to, float t) { return from + t * (to - from); };
  const auto column = [&](int x) {
    return blend(ColorAt(photo, x, low.y), ColorAt(photo, x, high.y), part.y);
  };
  const glm::vec4 color = blend(column(low.x), column(high.x), part.x);
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

bool IsQuarterTurn(PhotoOrientation orientation) {
  using enum PhotoOrientation;
  return orientation == Left || orientation == Right || orientation == LeftMirrored ||
         orientation == RightMirrored;
}

// `size` is the size before the turn. With 4 by 3, the corner (0, 0) goes to (0, 3) for Left and
// to (2, 0) for Right, both inside a result 3 wide and 4 high.
glm::ivec2 RotateCoordinate(glm::ivec2 at, glm::ivec2 size, PhotoOrientation orientation) {
  const glm::ivec2 flipped = size - 1 - at;
  switch (orientation) {
    using enum PhotoOrientation;
    case Down:
      return flipped;
    case Left:
      return {at.y, flipped.x};
    case Right:
      return {flipped.y, at.x};
    case UpMirrored:
      return {flipped.x, at.y};
    case DownMirrored:
      return {at.x, flipped.y};
    case LeftMirrored:
      return {at.y, at.x};
    case RightMirrored:
      return {flipped.y, flipped.x};
    default:
      return at;
  }
}

}  // namespace

void ImagePickerUtils::ResampleAndCrop(Bitmap& photo, PhotoOrientation orientation,
                                       glm::ivec2 target) {
  if (photo.IsEmpty() || target.x <= 0 || target.y <= 0)
    throw std::invalid_argument("A photo and its thumbnail need at least one pixel");

  const glm::vec2 source = photo.Size();
  const glm::vec2 wanted = target;
  const float aspect = wanted.x / wanted.y;
  const bool wider = source.x / source.y > aspect;
  // For a 400 by 200 photo and a 100 by 100 target, the scale is 0.5, the excess 200 columns and
  // the offset 100. Target column 99 then reads column 100 + 99 / 0.5 = 298.
  const float scale = wider ? wanted.y / source.y : wanted.x / source.x;
  const glm::vec2 excess = wider ? glm::vec2(source.x - aspect * source.y, 0)
                                 : glm::vec2(0, source.y - source.x / aspect);
  const glm::vec2 offset = glm::trunc(excess / 2.0f);

  Bitmap result(IsQuarterTurn(orientation) ? glm::ivec2(target.y, target.x) : target);
  for (int y = 0; y < target.y; ++y) {
    for (int x = 0; x < target.x; ++x) {
      const glm::ivec2 to = RotateCoordinate({x, y}, target, orientation);
      result.Row(result.Height() - 1 - to.y)[to.x] =
          SampleBilinear(photo, offset + glm::vec2(x, y) / scale);
    }
  }
  // Replaced only after the loop, which samples the old pixels to the end.
  photo = std::move(result);
}

}  // namespace tessary::device
