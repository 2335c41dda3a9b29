// A system version of two to four numbers, as the tracking settings give it.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "platform/core/data/fields.h"

namespace tessary::playercentre {

struct Version {
  std::vector<int> Numbers;

  // Ignores what follows the numbers, as in "14.4.1-beta". Throws std::invalid_argument.
  static Version Parse(std::string_view text);
  std::string ToString() const;
  auto operator<=>(const Version&) const = default;
};

struct VersionConfig {
  std::string Text;

  Version GetVersion() const;
  std::string ToString() const { return GetVersion().ToString(); }
  std::strong_ordering CompareTo(const VersionConfig& other) const {
    return GetVersion() <=> other.GetVersion();
  }
  bool operator==(const VersionConfig&) const = default;
  void Describe(Fields& f) { f("version", Text); }
};

}  // namespace tessary::playercentre
