// Which board a game asks for, and the board that was loaded for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/game/progression_tracks.h"

namespace tessary {

// A family of boards of one size and, perhaps, one theme or difficulty.
struct BoardBucketMetaData {
  std::string Name;
  std::optional<std::string> Group;
  std::vector<std::string> Tags;

  // The id of the bucket's progression track.
  std::string ToString() const { return Group ? Name + "_" + *Group : Name; }
  bool operator==(const BoardBucketMetaData& other) const {
    return Name == other.Name && Group == other.Group;
  }
  void Describe(Fields& f) { f("name", Name)("group", Group)("tags", Tags); }
};

struct LevelInput {
  tessary::ProgressionTracks ProgressionTracks;
  std::string Language;
  std::string ProgressionTypeId;
  std::optional<BoardBucketMetaData> DesiredBoardSize;
  std::optional<int> DesiredLevelIndex;
  // Set by the loader: the chosen board's bucket, or empty when it has none.
  std::string BoardBucket;
};

struct LoadedLevelData {
  // Empty when the file was missing.
  std::string BoardJSON;
  std::string Name;
  std::string Path;

  std::string GetShortPath() const;
};

}  // namespace tessary
