#include "tools/boards/board.h"

#include "platform/core/data/json.h"
#include "platform/core/text/strings.h"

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
  return ReplaceAll(ToJsonText(board), R"({"X":)", "\n{\"X\":") + "\n";
}

}  // namespace tessary::boards
