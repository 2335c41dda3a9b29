// The order in which the game deals a language's boards to a player who keeps on playing: the
// start sequence, then the ramp of sizes, then always the size of which the smallest share has
// been played (of equals, the last).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessary::boards {

// A player who keeps on playing meets no answer again within this many boards of the track.
inline constexpr int kComebackBoards = 10;
// The track's first boards, that a new player meets.
inline constexpr int kFirstBoards = 100;
// Over the track's first so many boards, no word comes back within kComebackBoards in any of its
// forms or words of its family; later boards that the stock cannot fill so count only an answer
// with its plural or variant.
inline constexpr int kFreshBoards = 200;
// A short word, that a player notices when it comes back often: over the first boards it stands,
// with its plural, on this many at most.
inline constexpr size_t kShortWord = 4;
inline constexpr int kMostFirstBoardsOfAShortWord = 5;

struct TrackPlan {
  int Named = 0;                                   // boards of the start sequence
  std::vector<std::string> Ramp;                   // sizes, in the order they are played
  std::vector<std::pair<std::string, int>> Sizes;  // the sizes of the track and their amounts
};

struct TrackBoard {
  std::string Size;  // empty for a board of the start sequence
  int Index = 0;

  bool operator==(const TrackBoard&) const = default;
};

// Every board of the track once, in the order it is played; then the track starts again.
std::vector<TrackBoard> DefaultTrack(const TrackPlan& plan);

}  // namespace tessary::boards
