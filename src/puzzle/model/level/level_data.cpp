/*
 * Reads a level file into a crossword and builds from it the letter cells and clue cells of the
 * board. InitBoard must come first, because what reads the crossword goes through an accessor that
 * throws without one. Add-ons and the look are kept beside the crossword and are applied when
 * cells are built, so both have to be set before GetLetters or GetClues is called. Validate runs
 * the same builders just for the exceptions they throw.
 */
#include "puzzle/model/level/level_data.h"

#include <fmt/ranges.h>

#include "foundation/logging/cdebug.h"
#include "platform/core/data/fields.h"
#include "platform/core/data/json.h"
#include "platform/core/text/unicode.h"

namespace tessary::puzzle {
namespace {

// A parser failure is rethrown as InvalidLevel, so callers handle one kind of error for unreadable
// and unplayable files alike.
CrosswordData CreateCrosswordData(std::string_view text, bool removeAll, bool removeNonEdge) {
  CrosswordData crossword;
  try {
    crossword = FromJsonText<CrosswordData>(text);
  } catch (const std::exception& error) {
    throw InvalidLevel(fmt::format("The level file cannot be read: {}", error.what()));
  }
  crossword.TryRemoveOneLetterWords(removeAll, removeNonEdge);
  crossword.FlipY();
  crossword.CreateBoard();
  return crossword;
}

std::string GetClue(const CrosswordWord& word) {
  // A missing or empty text becomes "na", and a phrase gets its part lengths: "big fruit" with {3,
  // 4} becomes "BIG FRUIT (3, 4)".
  std::string clue = word.C.empty() || word.C.front().empty() ? "na" : word.C.front();
  if (word.SW.size() >= 2) clue += fmt::format(" ({})", fmt::join(word.SW, ", "));
  return ToUpper(clue);
}

BoardTileLetter* Find(const OwnedLetterCells& cells, Cell coordinate) {
  const auto found = std::ranges::find(cells, coordinate, &BoardTileLetter::Coordinate);
  return found == cells.end() ? nullptr : found->get();
}

void ApplyAddOns(const OwnedLetterCells& cells, const BoardTileAddOns& addOns) {
  for (const auto& addOn : addOns.TileAddOns) {
    if (!addOn) continue;
    BoardTileLetter* cell = Find(cells, addOn->Coordinate);
    if (!cell) {
      throw InvalidLevel(
          fmt::format("The add-on at {} lies on no letter.", ToString(addOn->Coordinate)));
    }
    cell->AddAddOn(addOn);
  }
}

}  // namespace

CellList BoardWord::Cells() const {
  CellList cells;
  for (int i = 0; i < Length; ++i) cells.push_back(Position + i * Direction);
  return cells;
}

void LevelData::InitBoard(std::string_view levelText, bool removeOneLetterWordsAll,
                          bool removeOneLetterWordsNonEdge) {
  if (_crosswordData) return;
  if (levelText.empty()) {
    CDebug::Log("No json data found");
    return;
  }
  // The member is assigned only after the whole file has been read and checked, so a throw leaves
  // the level without a crossword and InitBoard can be called again.
  _crosswordData =
      CreateCrosswordData(levelText, removeOneLetterWordsAll, removeOneLetterWordsNonEdge);
}

void LevelData::Validate() {
  // The grid is not stored with the level, so a restored crossword has to be built and checked
  // here as well. The language passed to GetClues below is irrelevant, since its result is
  // dropped.
  if (_crosswordData) _crosswordData->CreateBoard();
  if (GetLetters().empty()) throw InvalidLevel("The level has no answers.");
  GetClues("");
}

std::string LevelData::TrackedBoardType() const {
  return fmt::format("{}x{}", BoardSize().x, BoardSize().y);
}

std::vector<BoardWord> LevelData::GetBoardWords() const {
  std::vector<BoardWord> words;
  for (const CrosswordWord& word : Crossword().HorizontalWords) {
    // The length counts the same letters that GetLetters places, so Cells matches the cells of the
    // answer.
    words.push_back({word.Start(), kHorizontalDirection, Count(word.GetLetters())});
  }
  for (const CrosswordWord& word : Crossword().VerticalWords) {
    words.push_back({word.Start(), kVerticalDirection, Count(word.GetLetters())});
  }
  return words;
}

OwnedLetterCells LevelData::GetLetters() const {
  OwnedLetterCells cells;
  const auto add = [&](const CrosswordWord& word, Cell direction, bool LetterData::* wordBreak) {
    const Letters letters = word.GetLetters();
    const std::vector<int> breaks = word.GetWhitespaceIndexes();
    for (int i = 0; i < Count(letters); ++i) {
      const Cell coordinate = word.Start() + i * direction;
      BoardTileLetter* cell = Find(cells, coordinate);
      // Across answers are added before any down answer, so a cell found in this pass can only
      // belong to another across answer. In the down pass a found cell is an ordinary crossing and
      // is reused.
      if (cell && direction == kHorizontalDirection) {
        throw InvalidLevel(fmt::format("Two across answers cover {}.", ToString(coordinate)));
      }
      if (!cell) {
        cells.push_back(std::make_unique<BoardTileLetter>(LetterData::Of(letters[i]), coordinate));
        cell = cells.back().get();
      }
      cell->SetCustomData(LookOf(word));
      // Either answer is enough to make a crossing cell themed, so the second one must not clear
      // the flag.
      cell->LetterData.Themed |= word.T;
      // Each direction writes its own flag, so a crossing cell can carry a break to the right and
      // another downwards. Part lengths {3, 4} set it on the letter with index 2.
      cell->LetterData.*wordBreak = Contains(breaks, i);
    }
  };
  for (const CrosswordWord& word : Crossword().HorizontalWords) {
    add(word, kHorizontalDirection, &LetterData::NextIsWhitespaceRight);
  }
  for (const CrosswordWord& word : Crossword().VerticalWords) {
    add(word, kVerticalDirection, &LetterData::NextIsWhitespaceDown);
  }
  // Add-ons come last because each one looks up a finished letter cell, and one that finds none
  // makes the level invalid.
  ApplyAddOns(cells, _tileAddOns);
  return cells;
}

std::vector<BoardTileClues> LevelData::GetClues(const std::string& language) {
  std::vector<BoardTileClues> cells;
  // The reference points into the vector, and the next new cell may move its elements, so it must
  // be used before cellAt is called again. The look comes from the answer that creates the cell; a
  // second answer sharing the cell leaves it alone.
  const auto cellAt = [&](Cell coordinate, const CrosswordWord& word) -> BoardTileClues& {
    const auto found = std::ranges::find(cells, coordinate, &BoardTileClues::Coordinate);
    if (found != cells.end()) return *found;
    return cells.emplace_back(BoardTileClues{.Coordinate = coordinate, .CustomData = LookOf(word)});
  };
  // The last value tells whether a letter lies on the clue cell's other side: below it for an
  // across clue, to its right for a down clue.
  const auto clueOf = [&](const CrosswordWord& word, Cell otherNeighbour) {
    return BoardTileClue{GetClue(word), word.GetImageClue(), language,
                         _crosswordData->GetLetter(otherNeighbour).has_value()};
  };
  for (const CrosswordWord& word : Crossword().HorizontalWords) {
    BoardTileClues& cell = cellAt(word.Start() + kLeft, word);
    if (cell.Across) {
      throw InvalidLevel(fmt::format("Two across clues share {}.", ToString(cell.Coordinate)));
    }
    cell.Across = clueOf(word, cell.Coordinate + kDown);
  }
  for (const CrosswordWord& word : Crossword().VerticalWords) {
    BoardTileClues& cell = cellAt(word.Start() + kUp, word);
    cell.Down = clueOf(word, cell.Coordinate + kRight);
  }
  return cells;
}

void LevelData::AddAddon(std::shared_ptr<BoardTileAddOn> addOn) {
  if (addOn) _tileAddOns.TileAddOns.push_back(std::move(addOn));
}

void LevelData::SetCustomData(std::optional<BoardCustomData> customData) {
  _boardCustomData = nullptr;
  if (!customData) return;
  // Theme throws without a crossword, so a look can be set only after the level is loaded. By then
  // the previous look is already gone.
  customData->Text2 = Theme();
  _boardCustomData = std::make_shared<const BoardCustomData>(std::move(*customData));
}

void LevelData::Describe(Fields& f) {
  // The look is not among the stored fields, so SetCustomData has to be called again on a restored
  // level.
  f("_crosswordData", _crosswordData)("_tileAddOns", _tileAddOns);
}

const CrosswordData& LevelData::Crossword() const {
  if (!_crosswordData) throw InvalidLevel("The level has no crossword.");
  return *_crosswordData;
}

std::shared_ptr<const BoardCustomData> LevelData::LookOf(const CrosswordWord& word) const {
  return word.T ? _boardCustomData : nullptr;
}

}  // namespace tessary::puzzle
