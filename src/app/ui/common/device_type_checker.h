// Whether screens should lay themselves out for a phone or for a tablet.
#pragma once

#include "platform/engine/draw/screen.h"

namespace tessary::DeviceTypeChecker {

enum class DeviceType { Tablet, Phone };

inline float DeviceDiagonalSizeInInches(Vec2 pixels, float dpi) {
  return std::hypot(pixels.x, pixels.y) / dpi;
}

inline DeviceType GetDeviceType(Vec2 pixels, float dpi) {
  constexpr float kLargestPhoneInches = 6.5f;
  const bool isSquat = std::max(pixels.x, pixels.y) < 2 * std::min(pixels.x, pixels.y);
  const bool isLarge = DeviceDiagonalSizeInInches(pixels, dpi) > kLargestPhoneInches;
  return isSquat && isLarge ? DeviceType::Tablet : DeviceType::Phone;
}

// A window stands for a screen of a phone's height, so that only a wide one counts as a tablet.
inline DeviceType GetDeviceType() {
  constexpr float kHeightInInches = 5.5f;
  return GetDeviceType(Screen::Size(), Screen::Size().y / kHeightInInches);
}

}  // namespace tessary::DeviceTypeChecker
