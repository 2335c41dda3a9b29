// The cells of a running board: answer cells with their hidden letter and multipliers, and clue
// cells. The board model owns them; views follow a letter cell through its events.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/game/categories_data.h"
#include "platform/core/data/fields.h"
#include "platform/core/events/event.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

// One upper-case code point each.
using Letters = std::vector<std::string>;
Letters LettersOf(std::string_view text);

struct LetterData {
  std::string Letter;
  int Value = 1;
  bool Themed = false;
  // A word break of a phrase follows this letter.
  bool NextIsWhitespaceRight = false;
  bool NextIsWhitespaceDown = false;

  static LetterData Of(std::string_view letter, bool themed = false);
  void Describe(Fields& f);
};

enum class BoardTileAddOnType { LetterScoreMultiplier };

struct BoardTileAddOn {
  Cell Coordinate{};
  BoardTileAddOnType AddOnType = BoardTileAddOnType::LetterScoreMultiplier;
  int ScoreMultiply = 0;
  int ScoreAdd = 0;

  void Describe(Fields& f);
};

// An add-on is shared by the level and its cell, so a multiplier raised in play is saved with the
// level. Entries may be null.
struct BoardTileAddOns {
  std::vector<std::shared_ptr<BoardTileAddOn>> TileAddOns;

  void Describe(Fields& f);
};

struct BoardTileClue {
  std::string Clue;
  // The name of the clue's picture; empty for a text clue.
  std::string ImageClue;
  std::string Language;
  // The cell's other neighbour holds a letter too, so even a lone clue needs its arrow.
  bool DisplaySingleClueDirection = false;
};

struct BoardTileClues {
  Cell Coordinate{};
  std::optional<BoardTileClue> Across;
  std::optional<BoardTileClue> Down;
  // Set when the clue belongs to a themed answer.
  std::shared_ptr<const BoardCustomData> CustomData;
};

class BoardTileLetter {
 public:
  enum class HintType { Standard, Alternative };

  BoardTileLetter(puzzle::LetterData letter, Cell coordinate);

  const std::string& Letter() const { return LetterData.Letter; }
  // The first look given stays.
  void SetCustomData(std::shared_ptr<const BoardCustomData> customData);

  void SetLetterVisible(bool visible);
  // Shows the letter with the view's reveal animation.
  void RevealLetter();
  void SetHintVisible(bool visible, HintType type);
  void SetPendingVisibleLetter(bool visible) { PendingVisibleLetter = visible; }
  bool IsLetterVisible() const { return VisibleLetter || PendingVisibleLetter; }

  int GetTileScore() const;
  int GetWordScore() const { return LetterData.Value; }
  void ScoreEmitted() { OnScoreEmitted.Raise(); }

  void AddAddOn(std::shared_ptr<BoardTileAddOn> addOn);
  const std::vector<std::shared_ptr<BoardTileAddOn>>& GetAddOns() const { return _addOns; }
  BoardTileAddOn* GetMultiplier() const;
  bool HasMultiplier() const { return GetMultiplier() != nullptr; }
  // 1 for a cell without a multiplier.
  int GetMultiplierValue() const;
  // Gives the new add-on, which belongs in LevelData::AddAddon, or null when one was raised.
  std::shared_ptr<BoardTileAddOn> AddMultiplier(int value);
  void MultiplyMultiplier(int factor);
  bool TryHighlightMultiplier(std::string_view letter);
  void DehighlightMultiplier();

  const Cell Coordinate;
  puzzle::LetterData LetterData;
  std::shared_ptr<const BoardCustomData> CustomData;
  bool VisibleLetter = false;
  // A hint is on its way to the cell.
  bool PendingVisibleLetter = false;
  bool MultiplierHighlighted = false;

  Event<bool, HintType> OnHintVisibilityChanged;
  Event<> OnLetterVisibilityChanged;
  Event<> OnLetterShouldReveal;
  Event<> OnScoreEmitted;
  Event<int> OnMultiplierUpdated;
  Event<bool> OnMultiplierHighlightUpdated;

 private:
  std::vector<std::shared_ptr<BoardTileAddOn>> _addOns;
};

// Cells in a meaningful order: seeded shuffles draw from these lists.
using LetterCells = std::vector<BoardTileLetter*>;
using OwnedLetterCells = std::vector<std::unique_ptr<BoardTileLetter>>;

LetterCells Borrow(const OwnedLetterCells& cells);
CellList CoordinatesOf(const LetterCells& cells);

}  // namespace tessary::puzzle
