/*
 * Looks counters up by key in a plain list, scanning from the front.
 */
#include "features/telemetry/attribution/user_acquisition_persistence.h"

#include <algorithm>

namespace tessary::telemetry {

int UserAcquisitionTrackedValues::GetValue(std::string_view key) const {
  const auto pair = std::ranges::find(TrackedValuePairs, key, &TrackedValuePair::Key);
  return pair == TrackedValuePairs.end() ? 0 : pair->Value;
}

void UserAcquisitionTrackedValues::SetValue(const std::string& key, int value) {
  // Overwrites the pair in place or appends a new one, so SetValue never adds a second pair for a
  // key.
  const auto pair = std::ranges::find(TrackedValuePairs, key, &TrackedValuePair::Key);
  (pair == TrackedValuePairs.end() ? TrackedValuePairs.emplace_back() : *pair) = {key, value};
}

}  // namespace tessary::telemetry
