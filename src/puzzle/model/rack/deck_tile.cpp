/*
 * Scores a tile by its letter value and the cell it lies on. Drop and Remove set and clear that
 * cell, and without one the score and multiplier use a factor of 1.
 */
#include "puzzle/model/rack/deck_tile.h"

namespace tessary::puzzle {

// LetterData must stay declared before PreWildTileLetter, which reads it through Letter() during
// initialisation.
DeckTile::DeckTile(std::string_view letter, bool isWildTile)
    : LetterData(LetterData::Of(letter)), IsWildTile(isWildTile), PreWildTileLetter(Letter()) {}

int DeckTile::GetScore() const {
  return (_boardTileLetter ? _boardTileLetter->GetTileScore() : 1) * LetterData.Value;
}

int DeckTile::GetLetterMultiplier() const {
  return _boardTileLetter ? _boardTileLetter->GetMultiplierValue() : 1;
}

const std::string& DeckTile::GetPersistedLetter() const {
  return IsWildTile ? PreWildTileLetter : Letter();
}

void DeckTile::Drop(const BoardTileLetter& cell) {
  // Taken before the cell changes: a letter worth 4 going from no cell to a tile score of 3 rises
  // from 4 to 12 and raises both events.
  const int scoreBefore = GetScore();
  _boardTileLetter = &cell;
  if (IsWildTile) LetterData.Letter = cell.Letter();
  OnUpdated.Raise();
  if (GetScore() > scoreBefore) OnScoreValueIncreased.Raise();
}

void DeckTile::Remove() {
  _boardTileLetter = nullptr;
  OnUpdated.Raise();
}

void DeckTile::MakeWildTile() {
  // A second call after a Drop would overwrite the saved letter with the cell's.
  if (IsWildTile) return;
  IsWildTile = true;
  PreWildTileLetter = Letter();
}

bool HoldsTile(const PlacedTiles& tiles, Cell cell) {
  return std::ranges::find(tiles, cell, &PlacedTile::Coordinate) != tiles.end();
}

CellList CoordinatesOf(const PlacedTiles& tiles) {
  CellList cells;
  for (const PlacedTile& placed : tiles) cells.push_back(placed.Coordinate);
  return cells;
}

}  // namespace tessary::puzzle
