// Where a desktop service keeps what the real one would upload: a file of JSON lines under
// "services" in the data directory. A full file is set aside, so at most two are kept.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/data/json_text.h"

namespace tessary {

class Journal {
 public:
  explicit Journal(std::string_view name);

  // Adds the time. A write that fails is a warning: reporting never stops the game.
  void Append(JsonObject entry) const;
  std::vector<Json> Entries() const;

  std::filesystem::path Folder() const { return _file.parent_path(); }

 private:
  std::filesystem::path _file;
};

}  // namespace tessary
