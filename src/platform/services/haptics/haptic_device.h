// The device's haptic feedback. A desktop has no motor, so its form only announces each pulse.
#pragma once

#include "platform/core/data/enum_names.h"
#include "platform/core/events/event.h"

namespace tessary {

enum class HapticPulse { Light, Medium, Heavy };
TESSARY_ENUM(HapticPulse, Light, Medium, Heavy)

class IHapticDevice {
 public:
  virtual ~IHapticDevice() = default;
  virtual void Pulse(HapticPulse strength) = 0;
};

class DesktopHapticDevice final : public IHapticDevice {
 public:
  void Pulse(HapticPulse strength) override { OnPulse.Raise(strength); }

  Event<HapticPulse> OnPulse;
};

}  // namespace tessary
