/*
 * Compares dotted application versions and checks whether one lies within a happening's bounds.
 * Versions are first split into numbers, so 1.10 ranks above 1.9, which a comparison of text would
 * reverse.
 */
#include "features/live_events/happenings/happening_settings.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace tessary {
namespace {

std::vector<long long> PartsOf(std::string_view version) {
  std::vector<long long> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    // Without a further dot the length is far larger than the text, and substr cuts it to what is
    // left.
    const std::string_view part = version.substr(start, dot - start);
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Rejects empty parts as in "1..2" or "1.", trailing letters as in "1.2b", negative numbers
    // and numbers too large for long long.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
      throw std::invalid_argument(fmt::format("'{}' is not a version", version));
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4)
    throw std::invalid_argument(fmt::format("'{}' is not a version", version));
  return parts;
}

}  // namespace

int CompareApplicationVersions(std::string_view left, std::string_view right) {
  const std::vector<long long> a = PartsOf(left), b = PartsOf(right);
  for (std::size_t i = 0; i < 4; ++i) {
    const bool hasA = i < a.size(), hasB = i < b.size();
    // For 1.2 against 1.2.0 the first two parts tie, and at the third only the right side has a
    // number, so the result is -1.
    if (hasA != hasB) return hasA ? 1 : -1;
    if (!hasA) return 0;
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

bool IsWithinVersions(const HappeningSettings& settings, std::string_view version) {
  if (settings.MinVersion.empty() || settings.MaxVersion.empty()) return false;
  // A missing part ranks lowest, so a maximum of 1.2 shuts out 1.2.0; the bound has to be written
  // with as many parts as the application's version.
  return CompareApplicationVersions(settings.MinVersion, version) <= 0 &&
         CompareApplicationVersions(version, settings.MaxVersion) <= 0;
}

}  // namespace tessary
