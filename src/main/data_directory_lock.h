// As on a phone, only one copy of the game runs on its data. The system lets go of the lock however
// the process ends.
#pragma once

#include <filesystem>

namespace tessary {

class DataDirectoryLock {
 public:
  // Throws, with one line for the player, if the directory is in use or cannot be written.
  explicit DataDirectoryLock(const std::filesystem::path& directory);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

 private:
  int _file;
};

}  // namespace tessary
