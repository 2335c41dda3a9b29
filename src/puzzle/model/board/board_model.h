// The board of a running game: which cells are hidden, where a tile may go, what a move reveals
// and completes, and which hidden cells a deal draws.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "puzzle/model/game/end_turn_result.h"
#include "puzzle/model/level/level_data.h"

namespace tessary::puzzle {

class BoardAddons;
class GameState;

class BoardModel {
 public:
  // Builds the state's level and reveals what the state has revealed.
  explicit BoardModel(GameState& state);
  // From now on the add-ons are asked about drops and told of drops and turns.
  void SetBoardAddons(BoardAddons& addons) { _boardAddons = &addons; }

  glm::ivec2 BoardSize() const { return _size; }
  const std::vector<BoardTileClues>& ClueTiles() const { return _clues; }
  const CellList& PaddedTiles() const { return _padding; }
  const LetterCells& AllBoardTileLetters() const { return _letters; }
  const LetterCells& UnRevealedTiles() const { return _hidden; }
  // In the order of revealing.
  const LetterCells& RevealedTiles() const { return _revealed; }
  const std::vector<LetterCells>& AllBoardWords() const { return _words; }
  const std::shared_ptr<const BoardCustomData>& CustomData() const { return _customData; }

  // Null where the board has no such cell.
  BoardTileLetter* LetterAt(Cell cell) const;
  const BoardTileClues* CluesAt(Cell cell) const;
  bool IsRevealed(Cell cell) const;
  bool IsHidden(Cell cell) const { return LetterAt(cell) && !IsRevealed(cell); }
  int GetNumAvailableLetters() const { return Count(_hidden); }
  int GetNumUnrevealedTilesWithMultiplier() const;
  // The answers that a clue cell serves, the across one first.
  LetterCells GetLettersForClueCoordinate(Cell clue) const;

  // `triedDrop` is a player's real attempt, to which an add-on may react.
  bool CanDrop(Cell cell, const PlacedTiles& placed = {}, bool triedDrop = false) const;
  LetterCells RemoveNonPlayableTiles(LetterCells cells) const;
  void DidDrop(Cell cell, const CellList& placed);
  void WillRemove(Cell cell, const CellList& placed);
  PlacedTiles GetMisplacedTiles(const PlacedTiles& placed) const;
  // Reveals the cells of the correct tiles. Their letters are shown later, by the presentation.
  EndTurnBoardResult EndTurn(const PlacedTiles& placed, int availableDeckTiles);
  // The result of filling these cells correctly; the board stays as it is.
  EndTurnBoardResult GetBoardResultForPotentialMove(const LetterCells& move,
                                                    bool allTilesUsed) const;

  // The hidden cells, less one for each unavailable letter.
  LetterCells GetAvailableLetters(Letters unavailable, bool excludeMultipliers = false) const;
  // A different hidden cell for each letter that has one.
  LetterCells GetLettersIfUnrevealed(const Letters& letters) const;
  // A scripted deal, while one remains, overrules everything asked of the local player's deal.
  LetterCells GetRandomUnusedBoardTiles(int amount, const Letters& excluded, PlayerType player,
                                        int seed, bool excludeMultipliers = false);
  // Cells with the `nonPrioritised` letters are taken last.
  LetterCells GetRandomUnusedBoardTilesForOpponent(int amount, Letters nonPrioritised,
                                                   bool excludeMultipliers = false) const;
  int GetForcedPlayerDeckTilesCount() const;
  std::optional<LetterCells> ConsumeForcedOpponentMove();

  void HighlightLettersWithMultiplier(const Letters& letters);
  void DehighlightLettersWithMultiplier();

  // Right, below, left, above.
  static std::array<Cell, 4> GetNeighbours(Cell cell);
  // Bit i is set when neighbour i belongs to the board.
  int GetBoardTileVisualState(Cell cell) const;
  // For a quarter of the cell (0 upper right, then clockwise): bit 0 is the cell itself, bits 1 to
  // 3 the three cells around that corner, clockwise.
  int GetBoardBackgroundTileVisualState(Cell cell, int corner) const;

  // While set, tiles may be dropped on these cells only.
  std::optional<CellList> AllowedCoordinates;

 private:
  struct Square {
    BoardTileLetter* Letter = nullptr;
    bool Revealed = false;
  };

  const Square* SquareAt(Cell cell) const;
  bool IsOnBoard(Cell cell) const;
  int BoardMask(std::span<const Cell> cells) const;
  LetterCells LettersAt(const CellList& cells) const;
  void Reveal(BoardTileLetter& cell);
  std::vector<LetterCells> WordsCompletedBy(const LetterCells& move) const;
  LetterCells ConsumeForcedDeal();

  glm::ivec2 _size;
  OwnedLetterCells _ownedLetters;
  LetterCells _letters;
  LetterCells _hidden;
  LetterCells _revealed;
  std::vector<BoardTileClues> _clues;
  CellList _padding;
  std::vector<LetterCells> _words;
  std::vector<Square> _squares;
  std::shared_ptr<const BoardCustomData> _customData;
  std::deque<Letters> _forcedLocalPlayerDeckTileLetters;
  std::deque<CellList> _forcedOpponentMove;
  BoardAddons* _boardAddons = nullptr;
};

}  // namespace tessary::puzzle
