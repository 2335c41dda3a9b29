// The game server's times: milliseconds since 1970-01-01 UTC, and durations in milliseconds. A
// count that leads outside the dates or spans that can be held throws std::out_of_range.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/time/date_time.h"

namespace tessary::economy::DateTimeExtensions {

std::optional<DateTime> GetExpirationDate(std::optional<std::int64_t> timestamp);
DateTime GetAttributeDate(std::int64_t timestamp);
// A fraction of a millisecond is dropped toward zero.
std::int64_t GetTimestamp(DateTime time);
std::optional<TimeSpan> GetExpirationDuration(std::optional<std::int64_t> milliseconds);

}  // namespace tessary::economy::DateTimeExtensions
