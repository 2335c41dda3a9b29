// Happenings recur on the schedules of content/happenings.json.
#include <fmt/format.h>

#include <algorithm>

#include "backend/connector/records/happenings_records.h"
#include "platform/core/data/data_error.h"
#include "platform/core/time/time_zone.h"
#include "server/areas/areas.h"
#include "server/areas/happening_schedules.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

using namespace orbell;
using HappeningsRequests::ListHappeningsRequest;

constexpr int kMostInstancesEach = 100;
constexpr std::int64_t kLongestSearchSeconds = 366 * 24 * 3600;
// From the year 1970 to the year 9000, far inside what a date can hold with a zone on either side.
constexpr std::int64_t kEarliestSearchSeconds = 0, kLatestSearchSeconds = 221845392000;

ScheduledHappeningInstance InstanceOf(const HappeningSchedule& schedule, std::int64_t index,
                                      std::int64_t now) {
  ScheduledHappeningInstance instance = schedule.First;
  // Of one width, so that no id is a part of another: the live events find their rooms by a
  // search for the id within the room's event id.
  instance.Id = fmt::format("{:010}-{:010}", instance.HappeningId, index);
  instance.StartTimeUtcEpochMs += index * schedule.PeriodMs;
  instance.CurrentTimeUtcEpochMs = now;
  instance.MsUntilStart = instance.StartTimeUtcEpochMs - now;
  instance.MsUntilAnnounce = instance.MsUntilRegistrationOpen = instance.MsUntilStart;
  instance.MsUntilRegistrationClosed = instance.MsUntilRewardClaimStart =
      instance.MsUntilStart + instance.MsDuration;
  return instance;
}

HappeningsResponses List(Call& call, const ListHappeningsRequest& request) {
  // A start outside the calendar is the client's mistake, not the server's.
  const std::int64_t startSeconds = request.SearchStartEpochSecondsClientTimeZone;
  if (startSeconds < kEarliestSearchSeconds || startSeconds > kLatestSearchSeconds)
    throw DataError("searchStartEpochSecondsClientTimeZone: the time is out of range");
  const DateTime localStart = DateTime::FromUnixSeconds(startSeconds);
  const TimeZone zone = TimeZone::Find(request.ClientTimeZoneId).value_or(TimeZone::Utc());
  const std::int64_t from = (localStart - zone.OffsetAtLocal(localStart)).ToUnixMilliseconds();
  const std::int64_t to = from + 1000 * std::clamp<std::int64_t>(request.SearchDurationSeconds, 0,
                                                                 kLongestSearchSeconds);

  HappeningsResponses response;
  const auto schedules = HappeningSchedules(call);
  for (const HappeningSchedule& schedule : *schedules) {
    const auto& first = schedule.First;
    const std::int64_t firstEnd =
        first.StartTimeUtcEpochMs + first.MsDuration + first.MsRewardClaimDuration;
    const bool recurs = schedule.PeriodMs > 0;
    if (firstEnd <= from && !recurs) continue;

    const std::int64_t over = firstEnd <= from ? (from - firstEnd) / schedule.PeriodMs + 1 : 0;
    for (int i = 0; i < (recurs ? kMostInstancesEach : 1); ++i) {
      auto instance = InstanceOf(schedule, over + i, call.Now.ToUnixMilliseconds());
      if (instance.StartTimeUtcEpochMs >= to) break;
      response.Instances.push_back(std::move(instance));
    }
  }
  return response;
}

}  // namespace

void AddHappenings(Api& api) { api.Route<ListHappeningsRequest>(List); }

}  // namespace tessary::server
