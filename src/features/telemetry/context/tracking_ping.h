// The heartbeat: sends "ping", a snapshot of the context, at once and then at every interval of
// game time for as long as it lives.
#pragma once

#include <chrono>

#include "platform/core/async/task.h"

namespace tessary::telemetry {

class TrackingPing final : public Owner {
 public:
  void Setup(std::chrono::seconds pingInterval) { UpdateAsync(pingInterval).Forget(); }

 private:
  Task<> UpdateAsync(std::chrono::seconds pingInterval);
  static void Ping();
};

}  // namespace tessary::telemetry
