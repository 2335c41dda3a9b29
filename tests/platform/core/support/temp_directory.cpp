#include "platform/core/support/temp_directory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/files/app_directories.h"

namespace tessary {

TempDirectory::TempDirectory() {
  std::string name = (std::filesystem::temp_directory_path() / "tessary-test-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

TempAppDirectory::TempAppDirectory() { AppDirectories::Use(Path()); }
TempAppDirectory::~TempAppDirectory() { AppDirectories::Use({}); }

}  // namespace tessary
