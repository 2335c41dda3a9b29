/*
 * Answers from the machine's clock and zone unless an override is set. One mutex guards both
 * overrides, so threads may read while another replaces them.
 */
#include "platform/core/time/clock.h"

#include <chrono>
#include <mutex>

namespace tessary {
namespace {

std::mutex overrideLock;
std::function<DateTime()> timeOverride;
std::optional<TimeZone> zoneOverride;

}  // namespace

DateTime Clock::UtcNow() {
  const std::scoped_lock lock(overrideLock);
  // Runs with the lock held, so the function must not call Clock itself: the mutex is not
  // recursive.
  if (timeOverride) return timeOverride();
  return DateTime::UnixEpoch() + std::chrono::system_clock::now().time_since_epoch();
}

TimeZone Clock::LocalZone() {
  const std::scoped_lock lock(overrideLock);
  if (zoneOverride) return *zoneOverride;
  // Read once, at the first call without an override, then kept until the process ends.
  static const TimeZone system = TimeZone::System();
  return system;
}

void Clock::OverrideTime(std::function<DateTime()> utcNow) {
  const std::scoped_lock lock(overrideLock);
  timeOverride = std::move(utcNow);
}

void Clock::OverrideZone(std::optional<TimeZone> zone) {
  const std::scoped_lock lock(overrideLock);
  zoneOverride = zone;
}

bool Clock::IsOverridden() {
  const std::scoped_lock lock(overrideLock);
  return timeOverride != nullptr;
}

}  // namespace tessary
