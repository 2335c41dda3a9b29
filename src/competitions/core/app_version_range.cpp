/*
 * Parses dotted versions into four fixed slots, where -1 marks a part left out, and turns them
 * back into text.
 */
#include "competitions/core/app_version_range.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace tessary::competitions {

AppVersion AppVersion::Parse(std::string_view text) {
  AppVersion version;
  version._parts = {-1, -1, -1, -1};
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = std::min(text.find('.', start), text.size());
    const std::string_view part = text.substr(start, dot - start);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Checking the count first keeps the write below within the four slots. from_chars stops at
    // the first non-digit, so the comparison of end rejects "3b"; a number too large for int comes
    // back as an error.
    if (count >= 4 || part.empty() || error != std::errc() || end != part.data() + part.size() ||
        value < 0)
      throw std::invalid_argument("Not a version: " + std::string(text));
    version._parts[count++] = value;
    if (dot == text.size()) break;
    start = dot + 1;
  }
  if (count < 2) throw std::invalid_argument("Not a version: " + std::string(text));
  return version;
}

std::string AppVersion::ToString() const {
  std::string text;
  for (const int part : _parts) {
    // The first negative part ends the text: {1, 2, -1, -1} gives "1.2".
    if (part < 0) break;
    if (!text.empty()) text += '.';
    text += std::to_string(part);
  }
  return text;
}

AppVersionRange AppVersionRange::MaxRange() {
  // Parse rejects numbers above int's maximum, so no version it returns lies above this upper end.
  constexpr int kLargest = std::numeric_limits<int>::max();
  return {AppVersion(0, 0, 0, 0), AppVersion(kLargest, kLargest, kLargest, kLargest)};
}

}  // namespace tessary::competitions
