// Which files to have on disk: the boards just behind and ahead of the player on every track, and
// the pictures of their clues.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/game/levels/boards_data.h"

namespace tessary {

class BoardsPrewarmData final : public BoardsData {
 public:
  using BoardsData::BoardsData;

  // The start sequence's, then each bucket's. Throws when the setting has no boards.
  std::vector<std::string> GetBoardPathsForPrewarming(const ProgressionTracks& tracks,
                                                      const std::string& language) const;
  // Each once, in the order of the words.
  std::vector<std::string> GetClueSpriteURLs(std::string_view boardJson,
                                             const std::string& language) const;
};

}  // namespace tessary
