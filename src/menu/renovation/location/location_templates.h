// Where the scenery of a location is found. The server's name for it is only ever part of a
// catalogue key, and never reaches the file system.
#pragma once

#include <string>
#include <string_view>

#include "app/shell/records/destination_config.h"

namespace tessary::menu {

inline constexpr std::string_view kLocationsPath = "renovation/locations";

inline std::string LocationTemplateKey(const LocationConfig& location,
                                       std::string_view folder = kLocationsPath) {
  return std::string(folder) + "/" + location.Template;
}

// False, with a warning, for a location that only a newer build of the game can show.
bool IsLocationTemplateAvailable(const LocationConfig& location,
                                 std::string_view folder = kLocationsPath);

}  // namespace tessary::menu
