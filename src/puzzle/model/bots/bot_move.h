// The bot's two ways of choosing a move, behind one interface.
#pragma once

#include <vector>

#include "puzzle/model/board/board_model.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary::puzzle {

// One placement. It is a wrong letter when `Tile` is not the cell at `Coordinate`.
struct BotMoveTile {
  const BoardTileLetter* Tile = nullptr;
  Cell Coordinate{};

  static BotMoveTile Of(const BoardTileLetter* cell) { return {cell, cell->Coordinate}; }
};
using BotMoveTiles = std::vector<BotMoveTile>;

struct BotTurn {
  // The bot's tiles, never more than there are hidden cells, and the player's next deal.
  int MaxSpawnCountBot = 0;
  int MaxSpawnCountLocalPlayer = 0;
  PerPlayer<int> Scores;
  BotMoveDifficultyParameters Difficulty;
  bool ExcludeMultipliers = false;
  int LevelIndex = 0;
  int RoundIndex = 0;
};

struct BotMove {
  BotMoveTiles Tiles;
  // The random part of the target score, for analytics.
  int RandomRoundModifier = 0;
};

class IBotMove {
 public:
  virtual ~IBotMove() = default;
  virtual BotMove GetTilesToAddToBoard(const BoardModel& board, const BotTurn& turn) = 0;
};

}  // namespace tessary::puzzle
