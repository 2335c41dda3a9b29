/*
 * Reads a version by taking numbers parted by dots until something else turns up, and writes it
 * back by joining them. VersionConfig keeps the raw text and parses it at each use, so bad text
 * throws there and not when it is set.
 */
#include "playercentre/privacy/version.h"

#include <charconv>
#include "platform/core/text/format.h"
#include "platform/core/text/strings.h"

namespace tessary::playercentre {

Version Version::Parse(std::string_view text) {
  Version version;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end && IsAsciiDigit(*at); ++at) {
    int number = 0;
    const auto read = std::from_chars(at, end, number);
    if (read.ec != std::errc()) break;
    version.Numbers.push_back(number);
    at = read.ptr;
    // For "14.4.1-beta" the numbers 14, 4 and 1 are read and the "-" ends the loop. After a dot,
    // the loop's own step moves past it.
    if (at == end || *at != '.' || version.Numbers.size() == 4) break;
  }
  if (version.Numbers.size() >= 2) return version;
  throw std::invalid_argument(
      fmt::format("[VersionParser] - Couldn't parse {} into a valid System.Version!", text));
}

std::string Version::ToString() const { return Join(Numbers, "."); }

Version VersionConfig::GetVersion() const {
  if (Text.empty())
    throw std::invalid_argument("[VersionConfig] -  is null or empty and can not be parsed!");
  return Version::Parse(Text);
}

}  // namespace tessary::playercentre
