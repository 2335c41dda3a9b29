// A letter tile, of the player or of the bot, and the table on which the tiles of a turn lie.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzle/model/board/board_tile.h"

namespace tessary::puzzle {

class DeckTile {
 public:
  // An empty letter makes a face-down tile.
  explicit DeckTile(std::string_view letter = {}, bool isWildTile = false);

  const std::string& Letter() const { return LetterData.Letter; }
  bool HasLetter() const { return !Letter().empty(); }
  // What the tile would score where it lies.
  int GetScore() const;
  int GetLetterMultiplier() const;
  // The letter under which the saved rack knows this tile.
  const std::string& GetPersistedLetter() const;

  // A wild tile takes the cell's letter.
  void Drop(const BoardTileLetter& cell);
  void Remove();
  void MakeWildTile();

  puzzle::LetterData LetterData;
  bool IsWildTile;
  std::string PreWildTileLetter;

  Event<> OnUpdated;
  Event<> OnScoreValueIncreased;

 private:
  const BoardTileLetter* _boardTileLetter = nullptr;
};

// Shared between a tile's view and the result of the turn, which outlives the view.
using DeckTiles = std::vector<std::shared_ptr<DeckTile>>;

struct PlacedTile {
  Cell Coordinate{};
  std::shared_ptr<DeckTile> Tile;
};
using PlacedTiles = std::vector<PlacedTile>;

bool HoldsTile(const PlacedTiles& tiles, Cell cell);
CellList CoordinatesOf(const PlacedTiles& tiles);

// Tells the rules where the tiles lie, each list in the order in which they arrived. The scene's
// drop targets implement it.
class ITileTable {
 public:
  virtual ~ITileTable() = default;
  virtual DeckTiles GetRackTiles() const = 0;
  virtual PlacedTiles GetPlacedTiles() const = 0;
};

}  // namespace tessary::puzzle
