// The engine's frame and application events, for classes that are not on a scene object. A test
// can make a bare IMotorEventsProvider and raise them itself.
#pragma once

#include "platform/core/events/event.h"
#include "platform/core/time/seconds.h"

namespace tessary {

class IMotorEventsProvider {
 public:
  virtual ~IMotorEventsProvider() = default;

  // With the frame's scaled time.
  Event<Seconds> OnUpdate;
  Event<Seconds> OnLateUpdate;
  // With the fixed step.
  Event<Seconds> OnFixedUpdate;
  // True when the application goes to the background.
  Event<bool> OnApplicationPauseChanged;
  // True when it gains focus.
  Event<bool> OnApplicationFocusChanged;
};

// Raises them from the main loop, and from the world if there is one.
class MotorEventsProvider final : public IMotorEventsProvider, public Owner {
 public:
  MotorEventsProvider();
};

}  // namespace tessary
