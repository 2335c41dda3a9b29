#include "tools/boards/layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/random/random.h"

namespace tessary::boards {
namespace {

// The share of a board's cells that hold letters, by its size: the more letters, the fewer cells
// are left empty, and the fewer, the fresher the answers that the grid takes. Boards seven wide
// hold the most, as their first lines would otherwise leave half of their edge empty.
struct LetterShare {
  int Width;
  int Height;
  double Share;
};
constexpr LetterShare kLetterShares[] = {{7, 8, 0.67}, {7, 9, 0.67}, {8, 9, 0.665}, {9, 10, 0.665}};
constexpr double kLetterShare = 0.65;  // of a board of any other size
// A themed grid is looser: in a dense one each theme word settles the letters of its crossings,
// and the fill seldom takes a third of its answers from the theme.
constexpr double kThemedLetterShare = 0.63;
// A move may make the grid this much worse, which keeps layouts from all ending up alike.
constexpr int kTolerance = 3;

constexpr int kUnplayable = 1000;
// An empty cell on the edge is one where no answer starts beside it: the fewer, the more of the
// board is play, though each costs the grid a short answer or a clue cell somewhere else.
constexpr int kEdgePaddingCost = 20;
// A themed grid pays a little more for one, as its looser grid has clue cells to spare and would
// line them up beside its first column of letters.
constexpr int kThemedEdgePaddingCost = 20;
constexpr int kInnerPaddingCost = 24;
// A themed grid may have none: its looser grid would leave the answers around a hole few
// crossings, so its moves steer clear of them.
constexpr int kThemedInnerPaddingCost = 60;
// By length. Answers of two to four letters are few for the many slots that want them and soon
// grow stale, so a board keeps those of two and three to well under a quarter of its answers.
constexpr std::array kAnswerCost = {0, 0, 24, 14, 3, 0, 0, 1, 2, 3};
// A themed board's looser grid takes short answers easily, and its theme words of three letters
// count among them, so they cost it more than on the track: over every board too, answers of two
// and three letters stay under a quarter.
constexpr std::array kThemedAnswerCost = {0, 0, 24, 16, 3, 0, 0, 1, 2, 3};
// Boards this big or bigger need an answer of kBackbone letters or more to hang the rest on.
constexpr Cell kBackboneFrom{8, 9};
constexpr int kBackbone = 7;
constexpr int kNoBackboneCost = 60;
// Answers of nine letters are allowed from this height.
constexpr int kNineLettersFrom = 10;
// A cell that holds two clues leaves more room for letters.
constexpr int kSharedClueCellBonus = 12;

}  // namespace

Layout::Layout(Cell size, bool themed) : _size(size), _letters(size.x * size.y), _themed(themed) {
  for (int y = 1; y < size.y; ++y) std::fill_n(&_letters[IndexOf({1, y})], size.x - 1, true);
}

std::optional<Layout> Layout::Make(Cell size, int moves, Random& random, bool themed) {
  Layout layout(size, themed);
  const int firstBlock = themed ? 2 : 1;
  const auto bySize = std::ranges::find_if(kLetterShares, [&](const LetterShare& of) {
    return of.Width == size.x && of.Height == size.y;
  });
  const double share = themed                              ? kThemedLetterShare
                       : bySize != std::end(kLetterShares) ? bySize->Share
                                                           : kLetterShare;
  const auto letters = static_cast<int>(std::lround(size.x * size.y * share));
  for (int count = (size.x - 1) * (size.y - 1); count > letters; --count) {
    layout._letters[layout.IndexOf(layout.PickInnerCell(true, firstBlock, random))] = false;
  }

  int cost = layout.Cost();
  for (int move = 0; move < moves; ++move) {
    char& from = layout._letters[layout.IndexOf(layout.PickInnerCell(false, 1, random))];
    char& to = layout._letters[layout.IndexOf(layout.PickInnerCell(true, firstBlock, random))];
    std::swap(from, to);
    if (const int newCost = layout.Cost(); newCost <= cost + kTolerance) {
      cost = newCost;
    } else {
      std::swap(from, to);
    }
  }
  if (!layout.IsPlayable()) return std::nullopt;
  return layout;
}

std::vector<Slot> Layout::Slots() const {
  std::vector<Slot> slots;
  for (const auto& [step, other] : {std::pair{kAcross, kDown}, std::pair{kDown, kAcross}}) {
    for (Cell cell(1); cell.y < _size.y; ++cell.y) {
      for (cell.x = 1; cell.x < _size.x; ++cell.x) {
        if (const int length = AnswerLength(cell, step)) {
          slots.push_back({cell, step, length, AnswerLength(cell - step + other, other) > 0});
        }
      }
    }
  }
  return slots;
}

std::vector<Cell> Layout::Padding() const {
  std::vector<Cell> padding;
  for (Cell cell(0); cell.y < _size.y; ++cell.y) {
    for (cell.x = 0; cell.x < _size.x; ++cell.x) {
      if (IsLetter(cell)) continue;
      if (AnswerLength(cell + kAcross, kAcross) || AnswerLength(cell + kDown, kDown)) continue;
      padding.push_back(cell);
    }
  }
  return padding;
}

bool Layout::IsLetter(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y &&
         _letters[IndexOf(cell)];
}

Cell Layout::PickInnerCell(bool letter, int from, Random& random) const {
  for (;;) {
    const Cell cell{random.Range(from, _size.x), random.Range(from, _size.y)};
    if (IsLetter(cell) == letter) return cell;
  }
}

int Layout::AnswerLength(Cell start, Cell step) const {
  if (IsLetter(start - step)) return 0;
  int length = 0;
  while (IsLetter(start + step * length)) ++length;
  return length > 1 ? length : 0;
}

int Layout::CountStrandedLetters() const {
  Layout rest = *this;
  const auto first = static_cast<int>(std::ranges::find(_letters, true) - _letters.begin());
  std::vector<Cell> open{Cell(first % _size.x, first / _size.x)};
  while (!open.empty()) {
    const Cell cell = open.back();
    open.pop_back();
    if (!rest.IsLetter(cell)) continue;
    rest._letters[IndexOf(cell)] = false;
    open.insert(open.end(), {cell + kAcross, cell - kAcross, cell + kDown, cell - kDown});
  }
  return static_cast<int>(std::ranges::count(rest._letters, true));
}

int Layout::LongestAllowed() const { return _size.y >= kNineLettersFrom ? 9 : 8; }

bool Layout::NeedsBackbone() const {
  return _size.x >= kBackboneFrom.x && _size.y >= kBackboneFrom.y;
}

bool Layout::IsPlayable() const {
  if (CountStrandedLetters() > 0) return false;
  // A themed grid is the loosest, and a hole in it would leave the answers around it few crossings.
  if (_themed && std::ranges::any_of(Padding(), [](Cell cell) { return cell.x > 0 && cell.y > 0; }))
    return false;
  const std::vector<Slot> slots = Slots();
  const auto isLong = [](const Slot& slot) { return slot.Length >= kBackbone; };
  return std::ranges::all_of(slots,
                             [&](const Slot& slot) { return slot.Length <= LongestAllowed(); }) &&
         (!NeedsBackbone() || std::ranges::any_of(slots, isLong));
}

int Layout::Cost() const {
  int cost = CountStrandedLetters() * kUnplayable;
  bool backbone = false;
  for (const Slot& slot : Slots()) {
    const auto& answerCost = _themed ? kThemedAnswerCost : kAnswerCost;
    cost += slot.Length <= LongestAllowed() ? answerCost[slot.Length] : kUnplayable;
    // Both answers of a shared cell count it, so each earns half.
    if (slot.SharesClueCell) cost -= kSharedClueCellBonus / 2;
    backbone = backbone || slot.Length >= kBackbone;
  }
  if (!backbone && NeedsBackbone()) cost += kNoBackboneCost;
  for (const Cell& cell : Padding()) {
    const int edgeCost = _themed ? kThemedEdgePaddingCost : kEdgePaddingCost;
    const int innerCost = _themed ? kThemedInnerPaddingCost : kInnerPaddingCost;
    cost += cell.x == 0 || cell.y == 0 ? edgeCost : innerCost;
  }
  return cost;
}

}  // namespace tessary::boards
