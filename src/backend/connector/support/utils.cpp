/*
 * Thin adapters that take the time from Clock, device facts from IDeviceFacts::Current() and turn
 * key-value lists into maps. They hold no state and ask anew on each call.
 */
#include "backend/connector/support/utils.h"

#include "platform/services/device/device_facts.h"

#include "platform/core/time/clock.h"

namespace tessary::orbell {

std::int64_t Utils::GetEpochTimestamp() { return Clock::UtcNow().ToUnixMilliseconds(); }
std::int64_t Utils::GetLocalEpochTimestamp() { return Clock::Now().ToUnixMilliseconds(); }
TimeSpan Utils::GetUtcOffset(DateTime utc) { return Clock::LocalZone().OffsetAtUtc(utc); }

DateTime Utils::ToWallClock(std::int64_t epochTimestamp) {
  return DateTime::FromUnixMilliseconds(epochTimestamp).ToLocalTime();
}

OrderedMap<std::string, std::string> Utils::ToDictionary(std::span<const KeyValue> pairs) {
  OrderedMap<std::string, std::string> map;
  // Text() makes every value a string. With pairs a=1, a=2 the map ends with a=2.
  for (const KeyValue& pair : pairs) map[pair.Key] = pair.Text();
  return map;
}

std::string Utils::GetDeviceModel() { return IDeviceFacts::Current().Model(); }
std::string Utils::GetOperatingSystem() { return IDeviceFacts::Current().OperatingSystem(); }

}  // namespace tessary::orbell
