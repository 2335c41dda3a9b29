/*
 * Turns a URL into a key, looks for that key among the file names in the folder, and reads, writes
 * or deletes what it finds. The folder is listed anew for each lookup, so nothing kept in memory
 * can disagree with the disk. Init must come first, as it sets the folder, the name pattern, the
 * limit and the origin of the stamps that the other methods rely on.
 */
#include "device/remote_assets/disk_persistence.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "foundation/logging/logger.h"
#include "foundation/text/string_extensions.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/text/numbers.h"
#include "platform/core/time/clock.h"

namespace tessary::device {
namespace {

constexpr char kOrderPrefix = '@';
constexpr const char* kGuidPattern =
    "/([0-9a-f]{8}-[0-9a-f]{4}-[1-5][0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12})/";

void LogError(std::string_view message) { DebugLogHandler().LogError("DiskPersistence", message); }

void LogFailure(std::string_view doing, const std::exception& failure) {
  LogError(fmt::format("{} failed: {}", doing, failure.what()));
}

}  // namespace

void DiskPersistence::Init(const AssetManagerConfig& config,
                           const std::string& fileNameSearchRegex) {
  _folder = AppDirectories::Data() / config.AssetManagerPath();
  try {
    _fileSystem->CreateDirectory(_folder);
  } catch (const std::filesystem::filesystem_error& failure) {
    const std::string message =
        fmt::format("Creating the folder '{}' failed: {}", _folder.string(), failure.what());
    LogError(message);
    throw AssetManagerException(message);
  }
  _fileNamePattern.assign(fileNameSearchRegex, std::regex::icase);
  _maxFiles = config.MaxFiles;
  _origin = DateTime(2020, 1, 1).ToUniversalTime();
  // Comes last because it needs the folder and the limit; a limit lowered since the last run takes
  // effect here.
  UpdateStorage();
}

std::optional<Bytes> DiskPersistence::GetBytesFromFile(const std::string& url) const {
  try {
    if (const auto file = FindFile(url)) return _fileSystem->ReadAllBytesFromFile(*file);
  } catch (const std::filesystem::filesystem_error& failure) {
    LogFailure("Reading", failure);
  }
  return std::nullopt;
}

void DiskPersistence::SaveBytesToFile(const std::string& url, ByteView bytes) {
  try {
    _fileSystem->WriteAllBytesToFile(
        _folder / fmt::format("{}{}{}", EscapedKey(url), kOrderPrefix, CurrentStamp()), bytes);
  } catch (const std::filesystem::filesystem_error& failure) {
    LogFailure("Writing", failure);
  }
  UpdateStorage();
}

void DiskPersistence::DeleteFile(const std::string& url) {
  if (const auto file = FindFile(url)) return Delete(*file);
  LogError("There is no file to delete for " + url);
}

void DiskPersistence::DeleteOtherFilesThan(const std::vector<std::string>& urls) {
  std::set<std::string> wanted;
  for (const std::string& url : urls) wanted.insert(EscapedKey(url));

  // Signed and 64 bits wide, so that a file stamped 130 when it is now 100 gets the age -30
  // instead of wrapping to a huge one.
  const std::int64_t now = CurrentStamp();
  for (const StoredFile& file : ListFiles()) {
    std::optional<std::chrono::seconds> age;
    if (file.Stamp) age.emplace(now - *file.Stamp);
    if (!wanted.contains(file.Key) && !Spares(age)) Delete(file.Path);
  }
}

std::string DiskPersistence::ShortenAndSanitizeFileName(const std::string& url) const {
  static const std::regex guidPattern(kGuidPattern);
  // Encoded slashes are decoded first, so that a UUID between them is recognised as a folder too.
  std::string name = ReplaceAll(url, "%2F", "/");
  // If the pattern matches icon.png, a URL ending in /UUID/icon.png gives UUID-icon.png, which
  // keeps equal names in different folders apart. Without a match the whole URL is kept.
  if (std::smatch file, guid; std::regex_search(name, file, _fileNamePattern))
    name = std::regex_search(name, guid, guidPattern) ? guid.str(1) + "-" + file.str() : file.str();

  for (char& c : name) {
    if (c == ':') c = '-';
    if (c == '?') c = '+';
    if (c == '/' || c == '\0') c = '_';
  }
  return name;
}

std::string DiskPersistence::EscapedKey(const std::string& url) const {
  return StringExtensions::Escape(ShortenAndSanitizeFileName(url));
}

// Seconds since the start of 2020, so one day later is 86400; 32 bits last for about 136 years.
std::uint32_t DiskPersistence::CurrentStamp() const {
  return static_cast<std::uint32_t>((Clock::UtcNow() - _origin).WholeSeconds());
}

std::vector<DiskPersistence::StoredFile> DiskPersistence::ListFiles() const {
  std::vector<StoredFile> files;
  try {
    for (std::filesystem::path& path : _fileSystem->GetFiles(_folder)) {
      const std::string name = path.filename();
      // The last mark counts, as an earlier one would belong to the key: a@b@86400 has the key
      // a@b. Without a mark the whole name is the key.
      const std::size_t mark = name.rfind(kOrderPrefix);
      files.push_back({std::move(path), name.substr(0, mark)});
      if (mark != std::string::npos)
        files.back().Stamp = TryParseNumber<std::uint32_t>(name.substr(mark + 1));
    }
  } catch (const std::filesystem::filesystem_error& failure) {
    LogFailure("Listing", failure);
  }
  return files;
}

std::optional<std::filesystem::path> DiskPersistence::FindFile(const std::string& url) const {
  const std::vector<StoredFile> files = ListFiles();
  const auto found = std::ranges::find(files, EscapedKey(url), &StoredFile::Key);
  return found == files.end() ? std::nullopt : std::optional(found->Path);
}

void DiskPersistence::Delete(const std::filesystem::path& file) {
  try {
    _fileSystem->FileDelete(file);
  } catch (const std::filesystem::filesystem_error& failure) {
    LogFailure("Deleting", failure);
  }
}

void DiskPersistence::UpdateStorage() {
  std::vector<StoredFile> files = ListFiles();
  // Files without a readable stamp have no place in the order, so they neither count towards the
  // limit nor fall to it.
  std::erase_if(files, [](const StoredFile& file) { return !file.Stamp; });
  const std::ptrdiff_t surplus = std::ssize(files) - std::max(_maxFiles, 0);
  if (surplus <= 0) return;
  // The smallest stamps are the oldest: with five files and a limit of three, files[0] and
  // files[1] go.
  std::ranges::stable_sort(files, {}, &StoredFile::Stamp);
  for (std::ptrdiff_t i = 0; i < surplus; ++i) Delete(files[i].Path);
}

}  // namespace tessary::device
