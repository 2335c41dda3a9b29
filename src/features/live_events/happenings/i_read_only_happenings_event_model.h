// What the happening types hear from the game-event model: rooms were joined, or the phases may
// have moved on.
#pragma once

#include "platform/core/events/event.h"

namespace tessary {

class IReadOnlyHappeningsEventModel {
 public:
  virtual ~IReadOnlyHappeningsEventModel() = default;

  Event<> OnEventsJoined;
  Event<> OnEventsUpdated;
};

}  // namespace tessary
