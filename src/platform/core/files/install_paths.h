// Where the files that ship with the game lie: in folders beside the running program.
#pragma once

#include <filesystem>

namespace tessary::InstallPaths {

// The folder of the running program.
const std::filesystem::path& Root();

std::filesystem::path Assets();
std::filesystem::path Content();
std::filesystem::path Config();

// What the build made (sounds, picture clues), in its own assets/ and content/.
std::filesystem::path Generated();

}  // namespace tessary::InstallPaths
