/*
 * Repeats the ping without end, waiting one interval after each.
 */
#include "features/telemetry/context/tracking_ping.h"

#include "app/ui/common/report_failure.h"
#include "platform/core/async/waits.h"
#include "tracking/events/tracking_api.h"

namespace tessary::telemetry {

Task<> TrackingPing::UpdateAsync() {
  for (;;) {
    Ping();
    co_await Delay(_pingInterval);
  }
}

void TrackingPing::Ping() {
  // Caught per ping, so that a failure does not end the loop in UpdateAsync.
  try {
    tracking::TrackingApi::Trackping();
  } catch (...) {
    ReportFailure(std::current_exception());
  }
}

}  // namespace tessary::telemetry
