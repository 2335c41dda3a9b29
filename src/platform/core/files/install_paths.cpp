/*
 * Finds the shipped folders from the program's own location, read once from Linux's /proc/self/exe
 * link, so the working directory does not matter.
 */
#include "platform/core/files/install_paths.h"

namespace tessary::InstallPaths {

const std::filesystem::path& Root() {
  static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return root;
}

std::filesystem::path Assets() { return Root() / "assets"; }
std::filesystem::path Content() { return Root() / "content"; }
std::filesystem::path Config() { return Root() / "config"; }
std::filesystem::path Generated() { return Root() / "generated"; }

}  // namespace tessary::InstallPaths
