// Where the game keeps what it writes. Each directory exists once it has been asked for.
#pragma once

#include <filesystem>

namespace tessary {

class AppDirectories {
 public:
  // Saves and settings: "tessary" under the XDG data home, unless Use has named another place.
  static std::filesystem::path Data();
  // What can be fetched again: "tessary" under the XDG cache home, or "cache" in that place.
  static std::filesystem::path Cache();

  // Puts everything under `directory`; an empty path goes back to the defaults. Call it before
  // other threads run.
  static void Use(const std::filesystem::path& directory);
};

}  // namespace tessary
