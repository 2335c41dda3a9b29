/*
 * Reads JSON documents once, keeps them in memory with a profile's patches merged in, and resolves
 * paths from outside to files. Construction loads all settings, then applies the profile; other
 * documents are read when first asked for. One mutex guards the documents and the version, but
 * files are parsed without holding it.
 */
#include "server/core/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/text/strings.h"

namespace tessary::server {
namespace {

namespace fs = std::filesystem;

// Objects merge member by member, null removes a member, and anything else replaces.
void MergePatch(Json& target, const Json& patch) {
  // {"a":1,"b":2} patched with {"b":null,"c":3} gives {"a":1,"c":3}.
  if (!patch.is_object()) {
    target = patch;
    return;
  }
  if (!target.is_object()) target.emplace_object();
  for (const auto& [name, value] : patch.get_object()) {
    if (value.is_null()) {
      target.get_object().erase(name);
    } else {
      // A missing member starts as null and becomes an object in the call, so nulls nested in a
      // new object are dropped, not stored.
      MergePatch(target.get_object()[name], value);
    }
  }
}

std::vector<std::string> JsonFilesIn(const fs::path& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json")
      files.push_back(entry.path().lexically_relative(folder));
  }
  return files;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  // Compared part by part, so content-old is not inside content, as a text prefix would have it.
  return std::ranges::mismatch(folder, path).in1 == folder.end();
}

}  // namespace

Content::Content(fs::path folder, std::string_view profile, std::string address)
    : _folder(std::move(folder)), _address(std::move(address)) {
  if (!fs::is_directory(_folder)) {
    throw std::runtime_error(fmt::format("There is no content folder {}", _folder.string()));
  }
  // Settings() lists only loaded documents, so all of them are loaded here.
  for (const auto& file : JsonFilesIn(_folder / "settings")) Document("settings/" + file);

  if (profile.empty() || profile == "default") return;
  const fs::path patches = _folder / "profiles" / EscapeFileName(profile);
  if (!fs::is_directory(patches)) {
    throw std::runtime_error(fmt::format("There is no profile \"{}\"", profile));
  }
  for (const auto& file : JsonFilesIn(patches)) Patch(file, Parse(patches / file));
}

const Json& Content::Document(const std::string& path) {
  {
    const std::lock_guard lock(_mutex);
    const auto found = _documents.find(path);
    if (found != _documents.end()) return found->second;
  }
  const auto file = FindFile(path);
  // An absent file is kept as null too, so one added later goes unnoticed.
  Json read = file ? Parse(*file) : Json();
  const std::lock_guard lock(_mutex);
  // Another request may have read it first; the map's entries never move.
  return _documents.emplace(path, std::move(read)).first->second;
}

void Content::Patch(const std::string& path, const Json& patch) {
  // Without this the patch would land on an empty entry, which Document would then take for the
  // whole file. It comes before the lock because Document takes the same mutex.
  Document(path);
  const std::lock_guard lock(_mutex);
  MergePatch(_documents[path], patch);
  ++_version;
}

int Content::Version() const {
  const std::lock_guard lock(_mutex);
  return _version;
}

std::map<std::string, const Json*> Content::Settings() const {
  const std::lock_guard lock(_mutex);
  std::map<std::string, const Json*> settings;
  for (const auto& [path, value] : _documents) {
    // The key is the stem alone: of two files with one name in different subfolders, the later
    // path wins.
    if (path.starts_with("settings/") && !value.is_null()) settings[fs::path(path).stem()] = &value;
  }
  return settings;
}

std::optional<fs::path> Content::FindFile(std::string_view path) const {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  for (const fs::path& root : {_folder, InstallPaths::Generated() / "content"}) {
    // Links are followed first, so that none leads out either.
    std::error_code missing;
    // Joining an absolute path drops the root, so /etc/hosts resolves here and is turned away by
    // IsInside.
    const fs::path file = fs::canonical(root / path, missing);
    if (missing || !fs::is_regular_file(file)) continue;
    const fs::path folder = fs::canonical(root, missing);
    if (!missing && IsInside(file, folder)) return file;
  }
  return std::nullopt;
}

Json Content::Parse(const fs::path& file) const {
  try {
    return ParseJson(ReplaceAll(ReadFileText(file), "{server}", _address));
  } catch (const DataError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace tessary::server
