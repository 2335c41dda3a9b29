#include "economy/inventory/items/date_time_extensions.h"

namespace tessary::economy {

std::optional<DateTime> DateTimeExtensions::GetExpirationDate(
    std::optional<std::int64_t> timestamp) {
  return timestamp ? std::optional(GetAttributeDate(*timestamp)) : std::nullopt;
}

DateTime DateTimeExtensions::GetAttributeDate(std::int64_t timestamp) {
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(timestamp * TimeSpan::kTicksPerMillisecond);
}

std::int64_t DateTimeExtensions::GetTimestamp(DateTime time) {
  return (time.Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::kTicksPerMillisecond;
}

std::optional<TimeSpan> DateTimeExtensions::GetExpirationDuration(
    std::optional<std::int64_t> milliseconds) {
  return milliseconds
             ? std::optional(TimeSpan::FromTicks(*milliseconds * TimeSpan::kTicksPerMillisecond))
             : std::nullopt;
}

}  // namespace tessary::economy
