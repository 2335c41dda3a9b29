// What a happening says about itself in its custom JSON: the application versions that show it,
// the won levels it needs, and the client setting that holds its event's settings.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/data/fields.h"

namespace tessary {

struct HappeningSettings {
  std::string MinVersion;
  std::string MaxVersion;
  int LevelRequirement = 0;
  std::string ApplicationSetting;

  void Describe(Fields& f) {
    f("MinVersion", MinVersion)("MaxVersion", MaxVersion)("LevelRequirement", LevelRequirement);
    f("ApplicationSetting", ApplicationSetting);
  }
};

// Orders dotted versions of two to four numbers, part by part; a missing part ranks below any
// present one, so 1.2 is below 1.2.0. Throws std::invalid_argument for another text.
int CompareApplicationVersions(std::string_view left, std::string_view right);

// Whether `version` lies between the settings' bounds, both included; false without either bound.
// Throws std::invalid_argument for a version that cannot be read.
bool IsWithinVersions(const HappeningSettings& settings, std::string_view version);

}  // namespace tessary
