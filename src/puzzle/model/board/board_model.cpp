/*
 * Splits the letter cells into hidden and revealed ones and answers from that split where tiles
 * may go, what a move earns and which cells a deal can draw. The constructor indexes the level's
 * cells in a grid and replays the cells that the state has revealed; after that only EndTurn moves
 * cells from hidden to revealed, and none goes back. Words, deals and results all point at the
 * same cells, which the model owns. Scripted deals and opponent moves wait in queues, and each is
 * used up once from the front. Add-ons, once set, can veto a drop and hear of each turn after its
 * cells are revealed.
 */
#include "puzzle/model/board/board_model.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/random/shuffle.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/game/game_state.h"

namespace tessary::puzzle {
namespace {

// A cell without a multiplier reports 1, which changes no score, so only values from 2 up count.
bool Multiplies(const BoardTileLetter* cell) { return cell->GetMultiplierValue() >= 2; }

}  // namespace

// Members are initialised in the order of their declaration: _letters borrows from _ownedLetters,
// _hidden starts as a copy of _letters, and _squares needs _size. Reordering the fields in the
// header would break this.
BoardModel::BoardModel(GameState& state)
    : _size(state.LevelData.BoardSize()),
      _ownedLetters(state.LevelData.GetLetters()),
      _letters(Borrow(_ownedLetters)),
      _hidden(_letters),
      _clues(state.LevelData.GetClues(state.Language)),
      _padding(state.LevelData.GetPaddedTiles()),
      _squares(static_cast<std::size_t>(_size.x * _size.y)),
      _customData(state.LevelData.GetCustomData()) {
  // Squares are stored row by row: on a board 5 wide, cell (2, 1) has index 1 * 5 + 2 = 7. This
  // must run before the LettersAt calls below, which look cells up in _squares.
  for (BoardTileLetter* cell : _letters) {
    _squares.at(cell->Coordinate.y * _size.x + cell->Coordinate.x).Letter = cell;
  }
  for (const BoardWord& word : state.LevelData.GetBoardWords()) {
    _words.push_back(LettersAt(word.Cells()));
  }
  // Each string is one whole deal, split into its letters, and the deals keep the order of the
  // script.
  if (const auto& script = state.OnboardingLevel) {
    for (const std::string& deal : script->ForcedLocalPlayerDeckTileLetters) {
      _forcedLocalPlayerDeckTileLetters.push_back(LettersOf(deal));
    }
    _forcedOpponentMove.assign(script->ForcedOpponentMove.begin(),
                               script->ForcedOpponentMove.end());
  }
  // EndTurn leaves showing the letters to the presentation, but a restored cell has no such step
  // to come, so its letter is made visible here.
  for (BoardTileLetter* cell : LettersAt(state.RevealedTiles)) {
    cell->SetLetterVisible(true);
    Reveal(*cell);
  }
}

// A square inside the board can have no letter, for example under a clue, so null does not mean
// that the cell is off the board.
BoardTileLetter* BoardModel::LetterAt(Cell cell) const {
  const Square* square = SquareAt(cell);
  return square ? square->Letter : nullptr;
}

// The pointer leads into _clues, which does not change after construction, so it holds as long as
// the model does.
const BoardTileClues* BoardModel::CluesAt(Cell cell) const {
  const auto found = std::ranges::find(_clues, cell, &BoardTileClues::Coordinate);
  return found == _clues.end() ? nullptr : &*found;
}

bool BoardModel::IsRevealed(Cell cell) const {
  const Square* square = SquareAt(cell);
  return square && square->Revealed;
}

int BoardModel::GetNumUnrevealedTilesWithMultiplier() const {
  return static_cast<int>(std::ranges::count_if(_hidden, Multiplies));
}

// A word belongs to the clue when it starts right of or below it and its second cell goes on in
// the same direction. For a clue at (2, 5), a word from (3, 5) to (4, 5) matches, but one from (3,
// 5) down to (3, 4) does not. A word of one letter is judged by its first cell alone.
LetterCells BoardModel::GetLettersForClueCoordinate(Cell clue) const {
  const auto runsFromClue = [clue](const LetterCells& word, Cell direction) {
    return !word.empty() && word[0]->Coordinate == clue + direction &&
           (word.size() == 1 || word[1]->Coordinate == clue + 2 * direction);
  };
  LetterCells cells;
  int taken = 0;
  for (const LetterCells& word : _words) {
    if (!runsFromClue(word, kRight) && !runsFromClue(word, kDown)) continue;
    cells.insert(cells.end(), word.begin(), word.end());
    // A clue cell serves at most one answer across and one down, so the search can stop at two.
    if (++taken == 2) break;
  }
  return cells;
}

bool BoardModel::CanDrop(Cell cell, const PlacedTiles& placed, bool triedDrop) const {
  // The add-ons are asked first, so they learn of a tried drop even when the checks below would
  // refuse the cell anyway.
  if (_boardAddons && !_boardAddons->CanDrop(cell, triedDrop)) return false;
  if (AllowedCoordinates && !Contains(*AllowedCoordinates, cell)) return false;
  return IsHidden(cell) && !HoldsTile(placed, cell);
}

// Tiles placed in the current turn are not considered, and the add-ons are asked without a tried
// drop, so filtering does not count as a player's attempt.
LetterCells BoardModel::RemoveNonPlayableTiles(LetterCells cells) const {
  std::erase_if(cells, [this](const BoardTileLetter* cell) { return !CanDrop(cell->Coordinate); });
  return cells;
}

void BoardModel::DidDrop(Cell cell, const CellList& placed) {
  if (_boardAddons) _boardAddons->DidDrop(cell, placed);
}

void BoardModel::WillRemove(Cell cell, const CellList& placed) {
  if (_boardAddons) _boardAddons->WillRemove(cell, placed);
}

// Letters are compared, not cells, so a tile is well placed on any cell with its letter. A tile on
// a cell without a letter is misplaced. Unlike EndTurn, this does not ask whether the cell is
// still hidden.
PlacedTiles BoardModel::GetMisplacedTiles(const PlacedTiles& placed) const {
  PlacedTiles misplaced;
  for (const PlacedTile& tile : placed) {
    const BoardTileLetter* cell = LetterAt(tile.Coordinate);
    if (!cell || cell->Letter() != tile.Tile->Letter()) misplaced.push_back(tile);
  }
  return misplaced;
}

EndTurnBoardResult BoardModel::EndTurn(const PlacedTiles& placed, int availableDeckTiles) {
  EndTurnBoardResult result;
  for (const auto& [coordinate, tile] : placed) {
    // IsHidden is true only where there is a letter, so LetterAt can be dereferenced after it.
    if (IsHidden(coordinate) && LetterAt(coordinate)->Letter() == tile->Letter()) {
      result.CorrectBoardTiles.push_back(LetterAt(coordinate));
      result.CorrectDeckTiles.push_back(tile);
    } else {
      result.FaultyDeckTiles.push_back(tile);
    }
  }
  // This has to come before the reveal: a word counts as completed only while it still has hidden
  // cells, so afterwards none of these words would be found.
  result.CompletedWords = WordsCompletedBy(result.CorrectBoardTiles);
  for (BoardTileLetter* cell : result.CorrectBoardTiles) Reveal(*cell);

  // The correct cells have just left _hidden, so the two copies do not overlap. Together they give
  // the multipliers that were hidden when the turn began, with those still hidden first.
  const auto multipliers = std::back_inserter(result.AvailableMultiplierBoardTiles);
  std::ranges::copy_if(_hidden, multipliers, Multiplies);
  std::ranges::copy_if(result.CorrectBoardTiles, multipliers, Multiplies);
  result.AvailableDeckTiles = availableDeckTiles;
  result.UnrevealedTilesLeft = Count(_hidden);
  // One faulty or unplaced tile is enough to fail this: with 7 tiles in the deck and 6 correct, it
  // is false.
  result.UsedAndPlaceAllTilesCorrectly = Count(result.CorrectBoardTiles) == availableDeckTiles;
  if (_boardAddons) _boardAddons->EndTurn();
  return result;
}

// Fields not set here keep their defaults, so only the cells, the completed words and the flag say
// anything about the move.
EndTurnBoardResult BoardModel::GetBoardResultForPotentialMove(const LetterCells& move,
                                                              bool allTilesUsed) const {
  return {.CorrectBoardTiles = move,
          .CompletedWords = WordsCompletedBy(move),
          .UsedAndPlaceAllTilesCorrectly = allTilesUsed};
}

// The letters are taken by value because each match uses one up. With A, A and B hidden and one A
// unavailable, the first A is skipped and the second stays. A multiplier cell can use up a letter
// too, even when multipliers are excluded.
LetterCells BoardModel::GetAvailableLetters(Letters unavailable, bool excludeMultipliers) const {
  LetterCells available;
  for (BoardTileLetter* cell : _hidden) {
    if (RemoveFirst(unavailable, cell->Letter())) continue;
    if (!excludeMultipliers || !cell->HasMultiplier()) available.push_back(cell);
  }
  return available;
}

// Each found cell leaves the working copy, so asking for E twice gives two different cells, or one
// cell and a logged error when only one E is hidden.
LetterCells BoardModel::GetLettersIfUnrevealed(const Letters& letters) const {
  LetterCells left = _hidden;
  LetterCells taken;
  for (const std::string& letter : letters) {
    const auto found = std::ranges::find(left, letter, &BoardTileLetter::Letter);
    if (found == left.end()) {
      CDebug::LogError("Letter " + letter + " not found in UnRevealedTiles");
      continue;
    }
    taken.push_back(*found);
    left.erase(found);
  }
  return taken;
}

LetterCells BoardModel::GetRandomUnusedBoardTiles(int amount, const Letters& excluded,
                                                  PlayerType player, int seed,
                                                  bool excludeMultipliers) {
  if (player == PlayerType::Local && GetForcedPlayerDeckTilesCount() > 0) {
    return ConsumeForcedDeal();
  }
  // The pool keeps the order of _hidden, so the same seed repeats a deal only while that order and
  // the exclusions are the same.
  return ShuffleUtils::Shuffle(GetAvailableLetters(excluded, excludeMultipliers), amount, seed);
}

LetterCells BoardModel::GetRandomUnusedBoardTilesForOpponent(int amount, Letters nonPrioritised,
                                                             bool excludeMultipliers) const {
  LetterCells preferred;
  LetterCells last;
  preferred.reserve(_hidden.size());
  for (BoardTileLetter* cell : _hidden) {
    // A multiplier cell stays out even when its letter is one the player keeps.
    const bool isKept = RemoveFirst(nonPrioritised, cell->Letter());
    if (excludeMultipliers && cell->HasMultiplier()) continue;
    (isKept ? last : preferred).push_back(cell);
  }
  // Only the preferred cells are shuffled. With an amount of 5, 3 preferred cells and 4 kept ones,
  // the result is the 3 preferred followed by the first 2 kept ones in board order.
  LetterCells drawn = ShuffleUtils::Shuffle(preferred, amount, ShuffleUtils::kFreshSeed);
  for (BoardTileLetter* cell : last) {
    if (Count(drawn) < amount) drawn.push_back(cell);
  }
  return drawn;
}

int BoardModel::GetForcedPlayerDeckTilesCount() const {
  return _forcedLocalPlayerDeckTileLetters.empty()
             ? 0
             : Count(_forcedLocalPlayerDeckTileLetters.front());
}

// No value means that the script has run out, which differs from a scripted move without cells.
std::optional<LetterCells> BoardModel::ConsumeForcedOpponentMove() {
  if (_forcedOpponentMove.empty()) return std::nullopt;
  LetterCells move = LettersAt(_forcedOpponentMove.front());
  _forcedOpponentMove.pop_front();
  return move;
}

void BoardModel::HighlightLettersWithMultiplier(const Letters& letters) {
  DehighlightLettersWithMultiplier();
  for (const std::string& letter : letters) {
    for (BoardTileLetter* cell : _hidden) cell->TryHighlightMultiplier(letter);
  }
}

void BoardModel::DehighlightLettersWithMultiplier() {
  for (BoardTileLetter* cell : _hidden) cell->DehighlightMultiplier();
}

std::array<Cell, 4> BoardModel::GetNeighbours(Cell cell) {
  return {cell + kRight, cell + kDown, cell + kLeft, cell + kUp};
}

// A cell with board only to its right and left sets bits 0 and 2, which gives 5.
int BoardModel::GetBoardTileVisualState(Cell cell) const { return BoardMask(GetNeighbours(cell)); }

// Any other corner number asks about the cell alone and gives 0 or 1. For corner 1 the cells are
// the cell itself, right, lower right and below; if only the one below is missing, the mask is 7.
int BoardModel::GetBoardBackgroundTileVisualState(Cell cell, int corner) const {
  if (corner < 0 || corner > 3) return BoardMask(std::array{cell});
  // Up appears again at the end so that corner 3 can read its second direction at index 4.
  constexpr std::array kClockwise{kUp, kRight, kDown, kLeft, kUp};
  const Cell before = kClockwise[corner];
  const Cell after = kClockwise[corner + 1];
  return BoardMask(std::array{cell, cell + before, cell + before + after, cell + after});
}

const BoardModel::Square* BoardModel::SquareAt(Cell cell) const {
  // Without the x checks a cell past the end of a row would land in the next one: on a board 5
  // wide, (5, 0) has the index of (0, 1).
  if (cell.x < 0 || cell.y < 0 || cell.x >= _size.x || cell.y >= _size.y) return nullptr;
  return &_squares[cell.y * _size.x + cell.x];
}

bool BoardModel::IsOnBoard(Cell cell) const {
  return LetterAt(cell) || CluesAt(cell) || Contains(_padding, cell);
}

int BoardModel::BoardMask(std::span<const Cell> cells) const {
  int mask = 0;
  for (int bit = 0; bit < Count(cells); ++bit) {
    if (IsOnBoard(cells[bit])) mask |= 1 << bit;
  }
  return mask;
}

// Keeps the order of the coordinates. One without a letter is logged and left out, so the result
// can be shorter than the input.
LetterCells BoardModel::LettersAt(const CellList& cells) const {
  LetterCells letters;
  for (Cell cell : cells) {
    if (BoardTileLetter* letter = LetterAt(cell)) {
      letters.push_back(letter);
    } else {
      CDebug::LogError(
          fmt::format("coordinate {} is not part of AllBoardTileLetters", ToString(cell)));
    }
  }
  return letters;
}

// Keeps _hidden, _revealed and the square's flag in step. A cell that is no longer hidden is
// ignored, so it cannot enter _revealed twice.
void BoardModel::Reveal(BoardTileLetter& cell) {
  if (!RemoveFirst(_hidden, &cell)) return;
  _revealed.push_back(&cell);
  _squares[cell.Coordinate.y * _size.x + cell.Coordinate.x].Revealed = true;
}

// The words that have hidden cells, all of them in the move.
std::vector<LetterCells> BoardModel::WordsCompletedBy(const LetterCells& move) const {
  const auto completes = [&](const LetterCells& word) {
    bool touched = false;
    for (const BoardTileLetter* cell : word) {
      if (IsRevealed(cell->Coordinate)) continue;
      if (!Contains(move, cell)) return false;
      touched = true;
    }
    // A word that was fully revealed before has nothing left to fill and is not reported again.
    return touched;
  };
  std::vector<LetterCells> completed;
  std::ranges::copy_if(_words, std::back_inserter(completed), completes);
  return completed;
}

// The queue must not be empty. A letter without a hidden cell is passed over, so the deal can be
// smaller than the announced count.
LetterCells BoardModel::ConsumeForcedDeal() {
  LetterCells deal;
  for (const std::string& letter : _forcedLocalPlayerDeckTileLetters.front()) {
    const auto found = std::ranges::find(_hidden, letter, &BoardTileLetter::Letter);
    if (found != _hidden.end()) deal.push_back(*found);
  }
  _forcedLocalPlayerDeckTileLetters.pop_front();
  return deal;
}

}  // namespace tessary::puzzle
