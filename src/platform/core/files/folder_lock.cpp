#include "platform/core/files/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tessary {

std::optional<FolderLock> FolderLock::TryHold(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) {
    throw std::runtime_error(
        fmt::format("Cannot write to {}: {}", file.parent_path().string(), std::strerror(errno)));
  }
  // flock, not fcntl: its lock belongs to this opening, so that a second one in this very process
  // is refused as well.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return std::nullopt;
  }
  return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = std::exchange(other._descriptor, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace tessary
