/*
 * Turns the word lists of a level into a grid of letters. The order matters: one-letter answers go
 * while rows still count from the top, FlipY then turns the rows over, and CreateBoard checks the
 * size and writes the letters. The grid is a cache beside the lists: adding a word changes only
 * the lists, and AddLetter changes only the grid.
 */
#include "puzzle/model/level/crossword_data.h"

#include "platform/core/data/fields.h"

namespace tessary::puzzle {

Letters CrosswordWord::GetLetters() const { return LettersOf(W); }

std::string CrosswordWord::GetImageClue() const {
  if (I) return W;
  return CI.empty() ? std::string() : CI.front();
}

// The last part gets no break, since nothing follows it: lengths {3, 2, 4} give the indexes 2 and
// 4. Clamping each length keeps absurd numbers from a file out of the running sum.
std::vector<int> CrosswordWord::GetWhitespaceIndexes() const {
  std::vector<int> indexes;
  int end = 0;
  for (int part = 0; part + 1 < Count(SW); ++part) {
    end += std::clamp(SW[part], 0, CrosswordData::kMaxSide);
    indexes.push_back(end - 1);
  }
  return indexes;
}

void CrosswordWord::Describe(Fields& f) {
  f("X", X)("Y", Y)("W", W)("SW", SW)("C", C)("CI", CI)("I", I)("T", T);
}

void CrosswordData::TryRemoveOneLetterWords(bool all, bool nonEdge) {
  if (!all && !nonEdge) return;
  RemoveOneLetterWords(HorizontalWords, {1, 0}, VerticalWords, all);
  // This pass sees only the across answers that the first one left, so two one-letter answers
  // sharing a clue cell are not both removed.
  RemoveOneLetterWords(VerticalWords, {0, 1}, HorizontalWords, all);
}

// An answer can go only when its clue cell also serves a crossing answer, or it would leave a hole.
void CrosswordData::RemoveOneLetterWords(std::vector<CrosswordWord>& words, Cell direction,
                                         const std::vector<CrosswordWord>& crossing, bool all) {
  // Rows still count from the top here. For an across answer at (3, 2) the clue cell is (2, 2),
  // and a down answer starting at (2, 3) shares it.
  const Cell crossingDirection{direction.y, direction.x};
  std::erase_if(words, [&](const CrosswordWord& word) {
    if (word.GetLetters().size() != 1 || !IsInside(word.Start())) return false;
    if (!all && (word.X == 1 || word.Y == 1)) return false;
    const Cell clue = word.Start() - direction;
    const bool shared = std::ranges::any_of(crossing, [&](const CrosswordWord& other) {
      return other.Start() == clue + crossingDirection;
    });
    if (shared && !Contains(Padding, clue)) Padding.push_back(clue);
    return shared;
  });
}

void CrosswordData::FlipY() {
  // Wide arithmetic: the numbers come from a downloaded file and are checked only afterwards.
  const auto flip = [this](int& y) { y = static_cast<int>(std::int64_t{Height} - 1 - y); };
  for (CrosswordWord& word : HorizontalWords) flip(word.Y);
  for (CrosswordWord& word : VerticalWords) flip(word.Y);
  for (Cell& cell : Padding) flip(cell.y);
}

void CrosswordData::CreateBoard() {
  if (Width < 1 || Height < 1 || Width > kMaxSide || Height > kMaxSide) {
    throw InvalidLevel(fmt::format("A board cannot be {}x{} cells.", Width, Height));
  }
  // The size check comes first, so the product stays at or below 4096 and the grid gets at least
  // one cell. AddLetter therefore finds it filled and does not call CreateBoard again.
  _grid.assign(static_cast<std::size_t>(Width * Height), {});
  const auto write = [this](const std::vector<CrosswordWord>& words, Cell direction) {
    for (const CrosswordWord& word : words) {
      Cell cell = word.Start();
      RequireInside(cell);
      for (std::string& letter : word.GetLetters()) {
        AddLetter(cell, std::move(letter));
        cell += direction;
      }
    }
  };
  write(HorizontalWords, kRight);
  // Down answers are written last, so at a crossing their letter is the one that stays.
  write(VerticalWords, kDown);
  for (Cell cell : Padding) RequireInside(cell);
}

std::optional<std::string> CrosswordData::GetLetter(Cell cell) {
  // The first lookup may build the whole grid, and so may throw InvalidLevel even for a valid
  // cell.
  if (_grid.empty()) CreateBoard();
  if (!IsInside(cell)) return std::nullopt;
  const std::string& letter = _grid[cell.y * Width + cell.x];
  return letter.empty() ? std::nullopt : std::optional(letter);
}

void CrosswordData::AddLetter(Cell cell, std::string letter) {
  if (_grid.empty()) CreateBoard();
  RequireInside(cell);
  _grid[cell.y * Width + cell.x] = std::move(letter);
}

void CrosswordData::AddHorizontalWord(Cell start, std::string word) {
  HorizontalWords.push_back({.X = start.x, .Y = start.y, .W = std::move(word)});
}

void CrosswordData::AddVerticalWord(Cell start, std::string word) {
  VerticalWords.push_back({.X = start.x, .Y = start.y, .W = std::move(word)});
}

std::vector<CrosswordWord> CrosswordData::AllWords() const {
  std::vector<CrosswordWord> words = HorizontalWords;
  words.insert(words.end(), VerticalWords.begin(), VerticalWords.end());
  return words;
}

void CrosswordData::Describe(Fields& f) {
  f("Width", Width)("Height", Height);
  f("HorizontalWords", HorizontalWords)("VerticalWords", VerticalWords);
  f("Padding", Padding)("Category", Category)("Theme", Theme);
}

bool CrosswordData::IsInside(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < Width && cell.y < Height;
}

void CrosswordData::RequireInside(Cell cell) const {
  if (IsInside(cell)) return;
  throw InvalidLevel(
      fmt::format("Cell {} lies outside the {}x{} board.", ToString(cell), Width, Height));
}

}  // namespace tessary::puzzle
