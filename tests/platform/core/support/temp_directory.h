// Scratch directories that are gone when the test ends.
#pragma once

#include <filesystem>

namespace tessary {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

// Also the app's data directory while it lives, so that stores and preferences start empty.
class TempAppDirectory : public TempDirectory {
 public:
  TempAppDirectory();
  ~TempAppDirectory();
};

}  // namespace tessary
