/*
 * Finds time zones in the date library's database and tells their offset from UTC at a given
 * moment. A null _zone stands for UTC and never reaches the library.
 */
#include "platform/core/time/time_zone.h"

#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace tessary {
namespace {

// Mean solar times of past centuries have odd seconds, which ISO 8601 offsets cannot carry.
TimeSpan WholeMinutes(std::chrono::seconds offset) {
  // Rounds to the nearest minute: 1:12:12 becomes 1:12.
  return std::chrono::round<std::chrono::minutes>(offset);
}

}  // namespace

TimeZone TimeZone::System() {
  if (const char* id = std::getenv("TZ")) {
    // A leading colon is allowed in TZ and is not part of the id. An id that is not found falls
    // through to the machine's zone.
    if (const auto zone = Find(*id == ':' ? id + 1 : id)) return *zone;
  }
  try {
    return TimeZone(date::current_zone());
  } catch (const std::runtime_error&) {
    return Utc();
  }
}

std::optional<TimeZone> TimeZone::Find(std::string_view id) {
  if (id == "UTC") return Utc();
  try {
    return TimeZone(date::locate_zone(std::string(id)));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::string TimeZone::Id() const { return _zone ? _zone->name() : "UTC"; }

TimeSpan TimeZone::OffsetAtUtc(DateTime utc) const {
  if (!_zone) return {};
  const date::sys_seconds instant{std::chrono::seconds(utc.ToUnixSeconds())};
  return WholeMinutes(_zone->get_info(instant).offset);
}

TimeSpan TimeZone::OffsetAtLocal(DateTime reading) const {
  if (!_zone) return {};
  const date::local_info info =
      _zone->get_info(date::local_seconds{std::chrono::seconds(reading.ToUnixSeconds())});
  if (info.result == date::local_info::unique) return WholeMinutes(info.first.offset);
  // A skipped or repeated reading has two candidate offsets. The smaller is the one without the
  // summer hour: of +1 h and +2 h it takes +1 h.
  return WholeMinutes(std::min(info.first.offset, info.second.offset));
}

}  // namespace tessary
