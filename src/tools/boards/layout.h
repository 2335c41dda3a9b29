// The empty grid of a board: which cells hold letters, and so where its answers run. The top row
// and the left column are never letters, which gives every answer a clue cell before it.
#pragma once

#include <optional>
#include <vector>

#include "tools/boards/board.h"

namespace tessary {
class Random;
}

namespace tessary::boards {

// The place of one answer.
struct Slot {
  Cell Start;
  Cell Step;
  int Length = 0;
  bool SharesClueCell = false;

  Cell At(int index) const { return Start + Step * index; }
};

class Layout {
 public:
  // Scatters clue cells and moves them about. More moves give a tighter grid, which plays better
  // and is harder to fill. Nothing if the grid is left unplayable, or big without a long answer.
  // A themed grid holds fewer letters, and its first row and column of letters hold no clue cell:
  // its theme words then cross plain answers that the clue cells along the edges start, rather
  // than each other, and a third of its answers can be theme words.
  static std::optional<Layout> Make(Cell size, int moves, Random& random, bool themed);

  std::vector<Slot> Slots() const;
  // The cells that hold neither a letter nor a clue.
  std::vector<Cell> Padding() const;

 private:
  Layout(Cell size, bool themed);

  size_t IndexOf(Cell cell) const { return cell.y * _size.x + cell.x; }
  bool IsLetter(Cell cell) const;
  // A letter cell, or a cell that holds none, at least `from` in from the top and the left.
  Cell PickInnerCell(bool letter, int from, Random& random) const;
  // The length of the answer that starts here; 0 if none does.
  int AnswerLength(Cell start, Cell step) const;
  // The letters that cannot be reached from the first one.
  int CountStrandedLetters() const;
  int LongestAllowed() const;
  bool NeedsBackbone() const;
  // Every letter reachable, no answer too long, a long answer where the board needs one, and on a
  // themed grid no empty cell off the edge of clue cells.
  bool IsPlayable() const;
  int Cost() const;

  Cell _size;
  std::vector<char> _letters;
  bool _themed;
};

}  // namespace tessary::boards
