/*
 * Converts between the server's millisecond counts and the platform's date and span types, passing
 * an absent value through as absent.
 */
#include "economy/inventory/items/date_time_extensions.h"

#include <chrono>

namespace tessary::economy {

std::optional<DateTime> DateTimeExtensions::GetExpirationDate(
    std::optional<std::int64_t> timestamp) {
  // Tests for presence, not for zero: a timestamp of 0 gives 1970-01-01.
  return timestamp ? std::optional(GetAttributeDate(*timestamp)) : std::nullopt;
}

DateTime DateTimeExtensions::GetAttributeDate(std::int64_t timestamp) {
  return DateTime::FromUnixMilliseconds(timestamp);
}

std::int64_t DateTimeExtensions::GetTimestamp(DateTime time) { return time.ToUnixMilliseconds(); }

std::optional<TimeSpan> DateTimeExtensions::GetExpirationDuration(
    std::optional<std::int64_t> milliseconds) {
  // 1500 becomes a span of one and a half seconds.
  return milliseconds ? std::optional(TimeSpan(std::chrono::milliseconds(*milliseconds)))
                      : std::nullopt;
}

}  // namespace tessary::economy
