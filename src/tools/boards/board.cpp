/*
 * Names the level-file fields of boards and answers, turns a board into that text, and measures
 * its crossings and holes. The JSON text follows the field descriptions, and the line breaks
 * depend on their order. The measurements only read the board.
 */
#include "tools/boards/board.h"

#include <algorithm>
#include <map>

#include "platform/core/data/json.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary::boards {
namespace {

constexpr FieldOptions kUnlessEmpty = kNullIfEmpty | kOmitNull;

}  // namespace

void Answer::Describe(Fields& f) {
  f("X", X)("Y", Y)("W", Letters)("SW", WordLengths, kUnlessEmpty)("C", Clues);
  f("CI", Pictures, kUnlessEmpty)("T", Themed, Themed ? kPlainField : kNotWritten);
}

void Board::Describe(Fields& f) {
  f("Width", Width)("Height", Height);
  f("Category", Category, kUnlessEmpty)("Theme", Theme, kUnlessEmpty);
  f("Padding", Padding)("HorizontalWords", Across)("VerticalWords", Down);
}

std::string ToLevelText(const Board& board) {
  // Relies on X being the first field that an answer describes; with another key before it,
  // answers would not start their own lines.
  return ReplaceAll(ToJsonText(board), R"({"X":)", "\n{\"X\":") + "\n";
}

Crossings CrossingsOf(const Board& board) {
  std::map<std::pair<int, int>, int> through;  // answers by letter cell
  const auto forEachCell = [&](auto visit) {
    for (const auto& [answers, step] : {std::pair{&board.Across, kAcross}, {&board.Down, kDown}}) {
      for (const Answer& answer : *answers) {
        // Counts code points, as a letter such as Ñ takes two bytes in UTF-8 but one cell.
        const auto length = static_cast<int>(CodePointCount(answer.Letters));
        for (int i = 0; i < length; ++i) {
          visit(answer, std::pair(answer.X + step.x * i, answer.Y + step.y * i));
        }
      }
    }
  };
  forEachCell([&](const Answer&, std::pair<int, int> cell) { ++through[cell]; });

  Crossings crossings{.Letters = static_cast<int>(through.size())};
  // Five letters across and four down sharing one cell give 8 letters, 7 of them uncrossed.
  crossings.Uncrossed = static_cast<int>(
      std::ranges::count_if(through, [](const auto& cell) { return cell.second < 2; }));
  std::map<const Answer*, int> crossed;
  forEachCell([&](const Answer& answer, std::pair<int, int> cell) {
    if (answer.Themed) crossed[&answer] += through.at(cell) > 1;
  });
  for (const auto* answers : {&board.Across, &board.Down}) {
    for (const Answer& answer : *answers) {
      // The pointers lead into the board's own vectors, so they hold only while it lives and those
      // stay unchanged.
      if (answer.Themed) crossings.IconOnly.emplace_back(&answer, crossed[&answer]);
    }
  }
  return crossings;
}

std::vector<Cell> HolesOf(const Board& board) {
  std::vector<Cell> holes;
  // Drops padding on the edge: (0, 3) goes, (2, 3) stays.
  std::ranges::copy_if(board.Padding, std::back_inserter(holes),
                       [](const Cell& cell) { return cell.x > 0 && cell.y > 0; });
  return holes;
}

}  // namespace tessary::boards
