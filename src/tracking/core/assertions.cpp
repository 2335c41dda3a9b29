#include "tracking/core/assertions.h"

#include <cmath>
#include <limits>

namespace tessary::tracking {

bool StringAssertions::Assert(const std::optional<std::string>& value) const {
  if (!value) return false;
  if (SelectedAssertion == AvailableAssertions::IsNotEmpty) return !value->empty();
  return std::ranges::find(StringList, *value) != StringList.end();
}

bool IsSameNumber(float a, float b) {
  constexpr float kRelativeTolerance = 1e-6f;
  constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
  const float larger = std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(kRelativeTolerance * larger, kLeastTolerance);
}

}  // namespace tessary::tracking
