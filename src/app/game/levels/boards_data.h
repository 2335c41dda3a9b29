// The addresses of the boards and clue pictures on the file server. The names come from settings
// and downloaded files, so one that would leave its folder is logged and gives an empty address.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/shell/settings/level_data_settings.h"

namespace tessary {

class BoardsData {
 public:
  explicit BoardsData(const RemoteLevelDataApplicationSetting& remoteLevelData)
      : _remoteLevelData(remoteLevelData) {}

  // "8x9_12".
  static std::string GetBoardName(const BoardBucketMetaData& bucket, int index);
  // A board without a bucket belongs to the start sequence.
  std::string GetBoardPath(const std::string& name,
                           const std::optional<BoardBucketMetaData>& bucket,
                           const RemoteLevelData& language) const;
  std::string GetSpritePath(const std::string& spriteName, const std::string& language) const;

 protected:
  // Throws when the setting has no boards in this language and none in English.
  std::shared_ptr<const RemoteLevelData> RequireLanguage(const std::string& language) const;

  const RemoteLevelDataApplicationSetting& _remoteLevelData;
};

// Where a progression stands in a sequence of `length` boards that starts over; 0 in an empty one.
int LoopedIndex(std::int64_t progression, std::int64_t length);

}  // namespace tessary
