// The heartbeat: sends "ping", a snapshot of the context, at once and then at every interval of
// game time for as long as its scene object lives.
#pragma once

#include <chrono>

#include "platform/core/async/task.h"
#include "platform/engine/scene/component.h"

namespace tessary::telemetry {

class TrackingPing final : public Component {
 public:
  void Setup(std::chrono::seconds pingInterval) {
    _pingInterval = pingInterval;
    UpdateAsync().Forget();
  }

 private:
  // Ends with the component's object.
  Task<> UpdateAsync();
  static void Ping();

  std::chrono::seconds _pingInterval{};
};

}  // namespace tessary::telemetry
