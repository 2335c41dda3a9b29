#include "main/data_directory_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/services/links/app_links.h"

namespace tessary {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory,
                                     const std::string& link)
    : _file(open((directory / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (_file < 0)
    throw std::runtime_error(
        fmt::format("Cannot write to {}: {}", directory.string(), std::strerror(errno)));
  if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
    close(_file);
    if (!link.empty()) {
      AppLinks::HandOver(LinkInbox(directory), link);
      throw LinkHandedOver("Tessary is already running: the link has gone to it");
    }
    throw std::runtime_error(fmt::format("Tessary is already running on {}", directory.string()));
  }
}

DataDirectoryLock::~DataDirectoryLock() { close(_file); }

}  // namespace tessary
