/*
 * Keeps a log as one JSON object per line. Append stamps the entry, prepares the folder, moves a
 * full file aside and then writes; a failed write is logged, not thrown. Entries reads only the
 * current file.
 */
#include "platform/services/reporting/journal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/files/app_directories.h"
#include "platform/core/log/log.h"
#include "platform/core/time/clock.h"

namespace tessary {
namespace {

// Checked before writing, so a file can exceed it by its last entry.
constexpr std::uintmax_t kFullSize = 512 * 1024;

}  // namespace

Journal::Journal(std::string_view name)
    : _file(AppDirectories::Data() / "services" / fmt::format("{}.jsonl", name)) {}

void Journal::Append(JsonObject entry) const {
  entry["time"] = Clock::UtcNow().ToIsoString();
  std::error_code error;
  // True only if the folder was just created, so an existing one keeps its permissions.
  if (std::filesystem::create_directories(Folder(), error))
    std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all, error);
  // For a missing file the size comes back as the largest value, hence the check of error. The
  // rename replaces an earlier ".old".
  if (std::filesystem::file_size(_file, error) > kFullSize && !error) {
    std::filesystem::rename(_file, _file.string() + ".old", error);
  }
  // The player's own, whatever the folder allows.
  if (const int file = open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      file >= 0)
    close(file);
  std::ofstream stream(_file, std::ios::app);
  // std::endl flushes, so a failure to write shows in the stream's state below.
  stream << WriteJson(entry) << std::endl;
  if (!stream) Log::Warning(fmt::format("Cannot write {}", _file.filename().string()));
}

std::vector<Json> Journal::Entries() const {
  std::vector<Json> entries;
  std::ifstream stream(_file);
  for (std::string line; std::getline(stream, line);) {
    // A crash can leave half a line.
    boost::system::error_code error;
    if (Json entry = boost::json::parse(line, error); !error) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace tessary
