// The level of one game: its crossword, its multipliers and its look. It is stored in the saved
// game, and builds the cells that the board model plays on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/board/board_tile.h"
#include "puzzle/model/level/crossword_data.h"

namespace tessary::puzzle {

// Where one answer lies on the board.
struct BoardWord {
  Cell Position{};
  Cell Direction{};
  int Length = 0;

  CellList Cells() const;
};

// Whatever reads the crossword throws InvalidLevel when there is none or it cannot be played.
class LevelData {
 public:
  static constexpr Cell kHorizontalDirection = kRight;
  static constexpr Cell kVerticalDirection = kDown;

  // Reads a level file. A second call keeps the first grid; an empty text gives none.
  void InitBoard(std::string_view levelText, bool removeOneLetterWordsAll,
                 bool removeOneLetterWordsNonEdge);
  // Throws unless a game can be played on the level.
  void Validate();

  const std::optional<std::string>& Category() const { return Crossword().Category; }
  const std::string& Theme() const { return Crossword().Theme; }
  glm::ivec2 BoardSize() const { return {Crossword().Width, Crossword().Height}; }
  std::string TrackedBoardType() const;
  const CellList& GetPaddedTiles() const { return Crossword().Padding; }

  // Across answers first, each kind in file order.
  std::vector<BoardWord> GetBoardWords() const;
  // New cells on every call, sharing the level's add-ons.
  OwnedLetterCells GetLetters() const;
  std::vector<BoardTileClues> GetClues(const std::string& language);

  BoardTileAddOns& TileAddOns() { return _tileAddOns; }
  void SetBoardTileAddOns(BoardTileAddOns addOns) { _tileAddOns = std::move(addOns); }
  // Takes what BoardTileLetter::AddMultiplier gives, null included.
  void AddAddon(std::shared_ptr<BoardTileAddOn> addOn);

  // The look's second text becomes the level's theme.
  void SetCustomData(std::optional<BoardCustomData> customData);
  const std::shared_ptr<const BoardCustomData>& GetCustomData() const { return _boardCustomData; }

  void Describe(Fields& f);

 private:
  const CrosswordData& Crossword() const;
  std::shared_ptr<const BoardCustomData> LookOf(const CrosswordWord& word) const;

  std::optional<CrosswordData> _crosswordData;
  BoardTileAddOns _tileAddOns;
  std::shared_ptr<const BoardCustomData> _boardCustomData;
};

}  // namespace tessary::puzzle
