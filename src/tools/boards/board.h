// A board as its level file holds it. Rows count from the top, and the clue cell of an answer is
// the cell just before its first letter.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

namespace tessary {
class Fields;
}

namespace tessary::boards {

using Cell = glm::ivec2;
inline constexpr Cell kAcross{1, 0};
inline constexpr Cell kDown{0, 1};

struct Answer {
  int X = 0;
  int Y = 0;
  std::string Letters;
  std::vector<int> WordLengths;  // of a phrase
  std::vector<std::string> Clues;
  std::vector<std::string> Pictures;
  bool Themed = false;

  void Describe(Fields& f);
};

struct Board {
  int Width = 0;
  int Height = 0;
  std::string Category;
  std::string Theme;
  std::vector<Cell> Padding;
  std::vector<Answer> Across;
  std::vector<Answer> Down;

  void Describe(Fields& f);
};

// The level file, with one answer a line so that it reads and compares well.
std::string ToLevelText(const Board& board);

// Where a board's answers cross. A letter that only one answer runs through is uncrossed: the
// solver has that answer's clue alone to go on.
struct Crossings {
  int Letters = 0;
  int Uncrossed = 0;
  // Each answer that shows only its theme's icon, with how many of its letters another answer
  // crosses.
  std::vector<std::pair<const Answer*, int>> IconOnly;
};
Crossings CrossingsOf(const Board& board);

// The empty cells inside a board's grid: those that hold neither a letter nor a clue, off the top
// row and the left column (the edge that holds only clue cells).
std::vector<Cell> HolesOf(const Board& board);

}  // namespace tessary::boards
