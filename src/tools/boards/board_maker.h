// Makes one board after another from a lexicon, favouring the answers it has used least. The same
// lexicon, seed and orders give the same boards on every machine.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/random/random.h"
#include "tools/boards/board.h"
#include "tools/boards/filler.h"
#include "tools/boards/lexicon.h"

namespace tessary::boards {

struct BoardOrder {
  Cell Size;
  bool Easy = false;  // no tricky answers
  int Pictures = 0;
  int Phrases = 0;
  const boards::Theme* Theme = nullptr;
  int ThemedAnswers = 0;
};

class BoardMaker {
 public:
  BoardMaker(const Lexicon& lexicon, uint64_t seed);

  // Throws std::runtime_error when the lexicon is too thin for the order.
  Board Make(const BoardOrder& order);

 private:
  // What a slot is for. Only a plain answer can share its clue cell: a picture or a theme's icon
  // would hide the other clue, and a phrase needs room for its word lengths.
  enum class Role { Plain, PlainShared, Picture, Phrase, Themed };
  using Pools = std::map<std::pair<Role, int>, Candidates>;  // by role and length

  Pools RankAnswers(const BoardOrder& order);
  std::optional<std::vector<Role>> AssignRoles(const BoardOrder& order,
                                               const std::vector<Slot>& slots, const Pools& pools);
  std::optional<Board> TryMake(const BoardOrder& order, int moves, const Pools& pools);
  Answer MakeAnswer(const Slot& slot, Role role, const Entry& entry);

  const Lexicon& _lexicon;
  Random _random;
  std::map<const Entry*, int> _uses;
};

}  // namespace tessary::boards
