// The happenings that the server runs, as content/happenings.json has them: each one's first
// instance, and "periodMs" from each start to the next (0: only once). Read once per content
// version.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/connector/records/happenings_records.h"
#include "server/core/api.h"

namespace tessary::server {

struct HappeningSchedule {
  orbell::ScheduledHappeningInstance First;
  std::int64_t PeriodMs = 0;

  void Describe(Fields& f) {
    First.Describe(f);
    f("periodMs", PeriodMs);
  }
};

inline std::shared_ptr<const std::vector<HappeningSchedule>> HappeningSchedules(Call& call) {
  return call.Content.Kept<std::vector<HappeningSchedule>>("happenings", [&] {
    return call.Content.Read<std::vector<HappeningSchedule>>("happenings.json");
  });
}

}  // namespace tessary::server
