// One process at a time on a folder: a lock on a file in it, which the system lets go of however
// the process ends. A second holder in the same process is refused too.
#pragma once

#include <filesystem>
#include <optional>

namespace tessary {

class FolderLock {
 public:
  // Nothing where another holds `file`; throws std::runtime_error where it cannot be opened.
  static std::optional<FolderLock> TryHold(const std::filesystem::path& file);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

  int _descriptor = -1;
};

}  // namespace tessary
