// Turns a picked photo into a thumbnail.
#pragma once

#include "platform/engine/draw/bitmap.h"

namespace tessary::device {

// As the picker reports it. Any other value counts as Up.
enum class PhotoOrientation {
  Up,
  Down,
  Left,
  Right,
  UpMirrored,
  DownMirrored,
  LeftMirrored,
  RightMirrored
};

namespace ImagePickerUtils {

// Crops the centre to the target's proportions, resamples it and sets it upright, in place. A
// quarter turn swaps the result's width and height.
void ResampleAndCrop(Bitmap& photo, PhotoOrientation orientation, glm::ivec2 target);

}  // namespace ImagePickerUtils
}  // namespace tessary::device
