/*
 * Decides whose facts are current: the latest override's, or else those of one desktop instance
 * made on first use.
 */
#include "platform/services/device/device_facts.h"

#include <utility>

#include "platform/services/device/desktop_device_facts.h"

namespace tessary {
namespace {

IDeviceFacts* currentOverride = nullptr;

}  // namespace

IDeviceFacts& IDeviceFacts::Current() {
  static DesktopDeviceFacts desktop;
  return currentOverride ? *currentOverride : desktop;
}

// Overrides nest, so they must end in reverse order.
DeviceFactsOverride::DeviceFactsOverride(IDeviceFacts& facts)
    : _previous(std::exchange(currentOverride, &facts)) {}

DeviceFactsOverride::~DeviceFactsOverride() { currentOverride = _previous; }

}  // namespace tessary
