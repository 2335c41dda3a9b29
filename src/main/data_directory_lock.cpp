/*
 * Takes the lock on construction, or throws one of two errors, depending on whether there is a
 * link to pass on.
 */
#include "main/data_directory_lock.h"

#include <fmt/format.h>

#include "platform/services/links/app_links.h"

namespace tessary {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory,
                                     const std::string& link)
    : _held(FolderLock::TryHold(directory / "lock")) {
  if (_held) return;
  if (!link.empty()) {
    // Handed over before the throw, because main ends this launch with exit code 0.
    AppLinks::HandOver(LinkInbox(directory), link);
    throw LinkHandedOver("Tessary is already running: the link has gone to it");
  }
  throw std::runtime_error(fmt::format("Tessary is already running on {}", directory.string()));
}

}  // namespace tessary
