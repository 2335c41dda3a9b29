// The device's gallery: the player browses for one image, and the picker tells how that ended.
// Events arrive on the main thread, never inside the call that opened the picker.
#pragma once

#include <string>

#include "platform/core/events/event.h"

namespace tessary {

class IImagePicker {
 public:
  virtual ~IImagePicker() = default;

  virtual void BrowseImage() = 0;

  // The file, and how the picture is turned: 0 upright, 1 upside down, 2 turned left, 3 turned
  // right, 4 to 7 the same mirrored.
  Event<std::string, int> OnImageChosen;
  Event<std::string> OnError;
  Event<> OnCancelled;
};

}  // namespace tessary
