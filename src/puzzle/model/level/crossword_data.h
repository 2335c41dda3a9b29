// A level file and the letter grid read from it. Clues have no cells of their own in the file:
// every answer implies one just before its first letter.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/model/board/board_tile.h"

namespace tessary::puzzle {

class InvalidLevel : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CrosswordWord {
  // The first letter's cell.
  int X = 0;
  int Y = 0;
  // The answer, and the lengths of its parts when it is a phrase.
  std::string W;
  std::vector<int> SW;
  // Clue texts and clue pictures; only the first of each is used.
  std::vector<std::string> C;
  std::vector<std::string> CI;
  // The clue is the picture named like the answer.
  bool I = false;
  // The answer belongs to the level's theme.
  bool T = false;

  Cell Start() const { return {X, Y}; }
  Letters GetLetters() const;
  // Empty when the clue is a text.
  std::string GetImageClue() const;
  // The positions in the answer after which a word break falls.
  std::vector<int> GetWhitespaceIndexes() const;
  void Describe(Fields& f);
};

class CrosswordData {
 public:
  static constexpr int kMaxSide = 64;

  // Works on file coordinates, so it comes before FlipY.
  void TryRemoveOneLetterWords(bool all, bool nonEdge);
  // Files count rows from the top, the game from the bottom.
  void FlipY();
  // Throws InvalidLevel when the size is absurd or an answer leaves the board.
  void CreateBoard();

  // None for an empty cell or one outside the board.
  std::optional<std::string> GetLetter(Cell cell);
  void AddLetter(Cell cell, std::string letter);
  void AddHorizontalWord(Cell start, std::string word);
  void AddVerticalWord(Cell start, std::string word);
  std::vector<CrosswordWord> AllWords() const;
  void Describe(Fields& f);

  int Width = 0;
  int Height = 0;
  std::vector<CrosswordWord> HorizontalWords;
  std::vector<CrosswordWord> VerticalWords;
  // Cells of the outline that are neither letters nor clues.
  CellList Padding;
  std::optional<std::string> Category;
  std::string Theme;

 private:
  bool IsInside(Cell cell) const;
  void RequireInside(Cell cell) const;
  void RemoveOneLetterWords(std::vector<CrosswordWord>& words, Cell direction,
                            const std::vector<CrosswordWord>& crossing, bool all);

  // Row by row; not stored, and built on first use.
  Letters _grid;
};

}  // namespace tessary::puzzle
