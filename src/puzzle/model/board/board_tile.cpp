/*
 * Holds the letter cell's behaviour: its visibility, its score and its multiplier. Methods that
 * show a letter, highlight a multiplier or raise one store the new state first and raise their
 * event afterwards, so a listener that reads the cell back sees the new values. The score and the
 * multiplier are worked out from the add-on list on each call, so a change made through a shared
 * add-on counts at once.
 */
#include "puzzle/model/board/board_tile.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/text/unicode.h"

namespace tessary::puzzle {

// Splits by code point, so a letter of several bytes stays whole. Unlike LetterData::Of, it leaves
// the case as it is.
Letters LettersOf(std::string_view text) {
  Letters letters;
  for (char32_t letter : DecodeUtf8(text)) letters.push_back(EncodeUtf8(letter));
  return letters;
}

LetterData LetterData::Of(std::string_view letter, bool themed) {
  return {.Letter = ToUpper(letter), .Themed = themed};
}

void LetterData::Describe(Fields& f) {
  f("NextIsWhitespaceRight", NextIsWhitespaceRight)("NextIsWhitespaceDown", NextIsWhitespaceDown);
  f("Letter", Letter)("Value", Value)("Themed", Themed);
}

void BoardTileAddOn::Describe(Fields& f) {
  f("Coordinate", Coordinate)("AddOnType", AddOnType);
  f("ScoreMultiply", ScoreMultiply)("ScoreAdd", ScoreAdd);
}

void BoardTileAddOns::Describe(Fields& f) { f("TileAddOns", TileAddOns); }

BoardTileLetter::BoardTileLetter(puzzle::LetterData letter, Cell coordinate)
    : Coordinate(coordinate), LetterData(std::move(letter)) {}

void BoardTileLetter::SetCustomData(std::shared_ptr<const BoardCustomData> customData) {
  if (!CustomData) CustomData = std::move(customData);
}

void BoardTileLetter::SetLetterVisible(bool visible) {
  VisibleLetter = visible;
  OnLetterVisibilityChanged.Raise();
}

// Raises a different event from SetLetterVisible, so listeners to OnLetterVisibilityChanged are
// not called.
void BoardTileLetter::RevealLetter() {
  VisibleLetter = true;
  OnLetterShouldReveal.Raise();
}

void BoardTileLetter::SetHintVisible(bool visible, HintType type) {
  VisibleLetter = visible;
  OnHintVisibilityChanged.Raise(visible, type);
  OnLetterVisibilityChanged.Raise();
}

// All additions come before the multiplications: a value of 3 with one add-on adding 2 and another
// doubling gives 10, whatever their order. An add-on that only adds needs a ScoreMultiply of 1,
// because the default 0 would clear the score.
int BoardTileLetter::GetTileScore() const {
  int score = LetterData.Value;
  for (const auto& addOn : _addOns) score += addOn->ScoreAdd;
  for (const auto& addOn : _addOns) score *= addOn->ScoreMultiply;
  return score;
}

// The add-on must not be null, as the loops over the list dereference their entries. No event is
// raised, unlike in AddMultiplier.
void BoardTileLetter::AddAddOn(std::shared_ptr<BoardTileAddOn> addOn) {
  _addOns.push_back(std::move(addOn));
}

BoardTileAddOn* BoardTileLetter::GetMultiplier() const {
  for (const auto& addOn : _addOns) {
    if (addOn->AddOnType == BoardTileAddOnType::LetterScoreMultiplier) return addOn.get();
  }
  return nullptr;
}

int BoardTileLetter::GetMultiplierValue() const {
  const BoardTileAddOn* multiplier = GetMultiplier();
  return multiplier ? multiplier->ScoreMultiply : 1;
}

// The value is added to a multiplier that is already there: 2 raised by 3 becomes 5. This keeps
// the cell at one multiplier, which matters because GetMultiplier returns the first it finds.
std::shared_ptr<BoardTileAddOn> BoardTileLetter::AddMultiplier(int value) {
  std::shared_ptr<BoardTileAddOn> added;
  if (BoardTileAddOn* multiplier = GetMultiplier()) {
    multiplier->ScoreMultiply += value;
  } else {
    // The add-on type is left at its default, LetterScoreMultiplier, by which GetMultiplier will
    // find it.
    added = std::make_shared<BoardTileAddOn>(
        BoardTileAddOn{.Coordinate = Coordinate, .ScoreMultiply = value});
    _addOns.push_back(added);
  }
  OnMultiplierUpdated.Raise(GetMultiplierValue());
  return added;
}

void BoardTileLetter::MultiplyMultiplier(int factor) {
  BoardTileAddOn* multiplier = GetMultiplier();
  if (!multiplier) {
    CDebug::LogError("Failed to multiply multiplier. Current multiplier not found.");
    return;
  }
  multiplier->ScoreMultiply *= factor;
  OnMultiplierUpdated.Raise(multiplier->ScoreMultiply);
}

// A cell that does not match is left as it was, so an earlier highlight stays until
// DehighlightMultiplier is called.
bool BoardTileLetter::TryHighlightMultiplier(std::string_view letter) {
  if (Letter() != letter || !HasMultiplier()) return false;
  MultiplierHighlighted = true;
  OnMultiplierHighlightUpdated.Raise(true);
  return true;
}

void BoardTileLetter::DehighlightMultiplier() {
  MultiplierHighlighted = false;
  OnMultiplierHighlightUpdated.Raise(false);
}

// The pointers are valid only while the owning list keeps its cells.
LetterCells Borrow(const OwnedLetterCells& cells) {
  LetterCells borrowed;
  for (const auto& cell : cells) borrowed.push_back(cell.get());
  return borrowed;
}

CellList CoordinatesOf(const LetterCells& cells) {
  CellList coordinates;
  coordinates.reserve(cells.size());
  for (const BoardTileLetter* cell : cells) coordinates.push_back(cell->Coordinate);
  return coordinates;
}

}  // namespace tessary::puzzle
