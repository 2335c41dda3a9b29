// As on a phone, only one copy of the game runs on its data. The system lets go of the lock however
// the process ends.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/files/folder_lock.h"

namespace tessary {

// The game already running on the directory has been given the link.
class LinkHandedOver : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class DataDirectoryLock {
 public:
  // Where a later launch leaves its link for the game that holds the lock.
  static std::filesystem::path LinkInbox(const std::filesystem::path& directory) {
    return directory / "links";
  }

  // Throws, with one line for the player, if the directory is in use or cannot be written; with a
  // link, a directory in use is given the link, and LinkHandedOver is thrown.
  explicit DataDirectoryLock(const std::filesystem::path& directory, const std::string& link = "");

 private:
  std::optional<FolderLock> _held;
};

}  // namespace tessary
