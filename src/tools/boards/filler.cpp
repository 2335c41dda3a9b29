#include "tools/boards/filler.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "tools/boards/editorial.h"

namespace tessary::boards {
namespace {

constexpr int kMostTries = 4000;
// So that one bad early choice cannot use up all the tries.
constexpr size_t kMostTriesPerSlot = 12;

using LetterSet = uint32_t;

LetterSet BitOf(char32_t letter) { return 1u << (letter == U'Ñ' ? 26 : letter - U'A'); }

// Backtracking that, after every choice, strikes out what no longer fits anywhere on the board.
class Search {
 public:
  explicit Search(const std::vector<Slot>& slots)
      : _crossings(slots.size()), _chosen(slots.size()) {
    for (size_t a = 0; a < slots.size(); ++a) {
      for (size_t b = 0; b < slots.size(); ++b) AddCrossing(slots, a, b);
    }
  }

  std::optional<std::vector<const Entry*>> Run(std::vector<Candidates> open) {
    for (size_t slot = 0; slot < open.size(); ++slot) {
      if (!Narrow(open, slot)) return std::nullopt;
    }
    if (!Extend(open)) return std::nullopt;
    return _chosen;
  }

 private:
  struct Crossing {
    int Position;
    size_t Other;
    int OtherPosition;
  };

  void AddCrossing(const std::vector<Slot>& slots, size_t a, size_t b) {
    if (slots[a].Step == slots[b].Step) return;
    for (int i = 0; i < slots[a].Length; ++i) {
      for (int j = 0; j < slots[b].Length; ++j) {
        if (slots[a].At(i) == slots[b].At(j)) _crossings[a].push_back({i, b, j});
      }
    }
  }

  // Passes a change to one slot's candidates on to the others. False if any runs out.
  bool Narrow(std::vector<Candidates>& open, size_t changed) const {
    std::vector<size_t> queue{changed};
    for (size_t next = 0; next < queue.size(); ++next) {
      const size_t slot = queue[next];
      for (const Crossing& crossing : _crossings[slot]) {
        LetterSet possible = 0;
        for (const Entry* entry : open[slot]) possible |= BitOf(entry->Letters[crossing.Position]);
        const size_t struck = std::erase_if(open[crossing.Other], [&](const Entry* entry) {
          return !(possible & BitOf(entry->Letters[crossing.OtherPosition]));
        });
        if (open[crossing.Other].empty()) return false;
        const auto waiting = std::span(queue).subspan(next + 1);
        if (struck > 0 && std::ranges::count(waiting, crossing.Other) == 0) {
          queue.push_back(crossing.Other);
        }
      }
    }
    return true;
  }

  // Long answers go first while there is still a choice: they are the ones a player remembers.
  std::optional<size_t> MostUrgentSlot(const std::vector<Candidates>& open) const {
    const auto slack = [&](size_t slot) {
      const size_t crossings = _crossings[slot].size();
      return static_cast<double>(open[slot].size()) / static_cast<double>(1u << 2 * crossings);
    };
    std::optional<size_t> best;
    for (size_t slot = 0; slot < open.size(); ++slot) {
      if (!_chosen[slot] && (!best || slack(slot) < slack(*best))) best = slot;
    }
    return best;
  }

  bool RepeatsAnAnswer(const Entry& entry) const {
    return std::ranges::any_of(_chosen, [&](const Entry* chosen) {
      return chosen && AreAkin(chosen->Letters, entry.Letters);
    });
  }

  bool Extend(const std::vector<Candidates>& open) {
    const std::optional<size_t> slot = MostUrgentSlot(open);
    if (!slot) return true;
    const Candidates& choices = open[*slot];
    for (const Entry* entry :
         std::span(choices).first(std::min(choices.size(), kMostTriesPerSlot))) {
      if (RepeatsAnAnswer(*entry)) continue;
      if (++_tries > kMostTries) return false;
      std::vector<Candidates> narrowed = open;
      narrowed[*slot] = {entry};
      _chosen[*slot] = entry;
      if (Narrow(narrowed, *slot) && Extend(narrowed)) return true;
      _chosen[*slot] = nullptr;
    }
    return false;
  }

  std::vector<std::vector<Crossing>> _crossings;
  std::vector<const Entry*> _chosen;
  int _tries = 0;
};

}  // namespace

std::optional<std::vector<const Entry*>> Fill(const std::vector<Slot>& slots,
                                              const std::vector<Candidates>& candidates) {
  return Search(slots).Run(candidates);
}

}  // namespace tessary::boards
