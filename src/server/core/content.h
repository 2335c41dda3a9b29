// The files that the server reads its rules from and hands out: content/, with a profile's
// overrides laid over it. A profile is a folder content/profiles/NAME/ of JSON merge patches, each
// named like the file that it changes.
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/data/json.h"

namespace tessary::server {

class Content {
 public:
  // Throws for an unknown profile or a setting that is not JSON. "{server}" in any document stands
  // for `address`.
  Content(std::filesystem::path folder, std::string_view profile, std::string address);

  const std::string& Address() const { return _address; }

  // The JSON file at that path in the folder, or null if there is none. Read once. Requests may
  // read at the same time; only a patch between requests changes what they read.
  const Json& Document(const std::string& path);

  template <class T>
  T Read(const std::string& path) {
    return FromJson<T>(Document(path));
  }

  // Merges `patch` into a document, as a profile does.
  void Patch(const std::string& path, const Json& patch);

  // Counts the patches, so that what is made of the content can be kept until it changes.
  int Version() const;

  // What `make` gives, made once for each version of the content.
  template <class T>
  std::shared_ptr<const T> Kept(const std::string& name, const std::function<T()>& make) {
    {
      const std::lock_guard lock(_mutex);
      const auto found = _kept.find(name);
      if (found != _kept.end() && found->second.first == _version)
        return std::any_cast<std::shared_ptr<const T>>(found->second.second);
    }
    const int version = Version();
    auto made = std::make_shared<const T>(make());
    const std::lock_guard lock(_mutex);
    _kept[name] = {version, made};
    return made;
  }

  // Each settings/KEY.json by its key.
  std::map<std::string, const Json*> Settings() const;

  // The file for a path from outside, among the content or what the build made for it. Nothing if
  // there is none or the path would lead out of those folders.
  std::optional<std::filesystem::path> FindFile(std::string_view path) const;

 private:
  Json Parse(const std::filesystem::path& file) const;

  std::filesystem::path _folder;
  std::string _address;
  mutable std::mutex _mutex;
  std::map<std::string, Json> _documents;
  int _version = 0;
  std::map<std::string, std::pair<int, std::any>> _kept;
};

}  // namespace tessary::server
