// Picks the board of the next game: the one that a feature asks for, or else the next of the
// default track, which plays the start sequence, then the sequence of sizes, then all sizes evenly.
#pragma once

#include "app/game/levels/boards_data.h"

namespace tessary {

struct BoardFileData {
  std::string Name;
  std::string Path;
  std::optional<BoardBucketMetaData> Bucket;
};

class BoardsSequenceData final : public BoardsData {
 public:
  using BoardsData::BoardsData;

  // Throws when the setting has no boards to pick from.
  BoardFileData GetFileData(const LevelInput& levelInput) const;

 private:
  BoardFileData GetFileDataFromDesiredSizeAndIndex(const BoardBucketMetaData& bucket, int index,
                                                   const RemoteLevelData& language) const;
};

}  // namespace tessary
