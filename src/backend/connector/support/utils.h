// Time stamps, key-value lists and device facts in the forms that the game server wants.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "backend/connector/records/key_value.h"
#include "platform/core/data/ordered_map.h"
#include "platform/core/time/date_time.h"

namespace tessary::orbell {

namespace Utils {

// Milliseconds since 1970, in UTC and on the device's wall clock.
std::int64_t GetEpochTimestamp();
std::int64_t GetLocalEpochTimestamp();
TimeSpan GetUtcOffset(DateTime utc);
// What the device's clock shows at that many UTC milliseconds since 1970.
DateTime ToWallClock(std::int64_t epochTimestamp);

template <class Map>
std::vector<KeyValue> ToKeyValueArray(const Map& map) {
  std::vector<KeyValue> pairs;
  for (const auto& [key, value] : map) pairs.push_back({key, value});
  return pairs;
}

// A later pair overwrites an earlier one of the same key.
OrderedMap<std::string, std::string> ToDictionary(std::span<const KeyValue> pairs);

std::string GetDeviceModel();
std::string GetOperatingSystem();

}  // namespace Utils

}  // namespace tessary::orbell
