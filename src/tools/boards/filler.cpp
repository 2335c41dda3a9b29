#include "tools/boards/filler.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#include "platform/core/random/random.h"
#include "tools/boards/editorial.h"

namespace tessary::boards {
namespace {

constexpr int kMostTries = 4000;
// So that one bad early choice cannot use up all the tries.
constexpr size_t kMostTriesPerSlot = 12;
// A themed board has far fewer fills that meet its goal, so its search tries many ways of placing
// its theme words, and gives the rest of the grid around each a short search.
constexpr int kDives = 200;
constexpr size_t kMostThemeWordsPerSlot = 16;
constexpr int kMostTriesAroundTheme = 400;

constexpr int kLetters = 27;  // A to Z and Ñ
// Below this many candidates, their letters are quicker read one by one.
constexpr size_t kFewChoices = 16;

using LetterSet = uint32_t;

int IndexOf(char32_t letter) { return letter == U'Ñ' ? 26 : static_cast<int>(letter - U'A'); }

// A set of a slot's candidates, by their place in its list.
class Choice {
 public:
  Choice() = default;
  explicit Choice(size_t size) : _words((size + 63) / 64) {}

  void Add(size_t index) { _words[index / 64] |= uint64_t{1} << (index % 64); }
  bool Empty() const {
    return std::ranges::all_of(_words, [](uint64_t word) { return word == 0; });
  }
  size_t Count() const {
    size_t count = 0;
    for (const uint64_t word : _words) count += std::popcount(word);
    return count;
  }
  bool Meets(const Choice& other) const {
    for (size_t i = 0; i < _words.size(); ++i) {
      if (_words[i] & other._words[i]) return true;
    }
    return false;
  }
  size_t CountIn(const Choice& other) const {
    size_t count = 0;
    for (size_t i = 0; i < _words.size(); ++i) count += std::popcount(_words[i] & other._words[i]);
    return count;
  }
  // Keeps only what is also in `other`; gives how many went.
  size_t Keep(const Choice& other) {
    size_t struck = 0;
    for (size_t i = 0; i < _words.size(); ++i) {
      struck += std::popcount(_words[i] & ~other._words[i]);
      _words[i] &= other._words[i];
    }
    return struck;
  }
  void Strike(const Choice& other) {
    for (size_t i = 0; i < _words.size(); ++i) _words[i] &= ~other._words[i];
  }
  void Unite(const Choice& other) {
    for (size_t i = 0; i < _words.size(); ++i) _words[i] |= other._words[i];
  }
  void Only(size_t index) {
    std::ranges::fill(_words, 0);
    Add(index);
  }
  // Calls `visit` with each index in order until it returns false.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (size_t i = 0; i < _words.size(); ++i) {
      for (uint64_t word = _words[i]; word != 0; word &= word - 1) {
        if (!visit(i * 64 + std::countr_zero(word))) return;
      }
    }
  }

 private:
  std::vector<uint64_t> _words;
};

// The candidates left to each slot, and the letters that they have left at each of its positions.
struct Open {
  std::vector<Choice> Sets;
  std::vector<std::vector<LetterSet>> Letters;
};

// Backtracking that, after every choice, strikes out what no longer fits anywhere on the board.
// With a theme goal it first places the theme words, one slot at a time, and then fills around
// them.
class Search {
 public:
  Search(const std::vector<Slot>& slots, const std::vector<Candidates>& candidates,
         const ThemeGoal* theme)
      : _candidates(candidates),
        _theme(theme),
        _random(theme ? theme->Seed : 0),
        _crossings(slots.size()),
        _chosen(slots.size()) {
    for (size_t a = 0; a < slots.size(); ++a) {
      for (size_t b = 0; b < slots.size(); ++b) AddCrossing(slots, a, b);
    }
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      const Candidates& list = candidates[slot];
      auto& byLetter = _withLetter.emplace_back(slots[slot].Length,
                                                std::vector<Choice>(kLetters, Choice(list.size())));
      Choice& themed = _themeWords.emplace_back(list.size());
      for (size_t index = 0; index < list.size(); ++index) {
        for (int position = 0; position < slots[slot].Length; ++position) {
          byLetter[position][IndexOf(list[index]->Letters[position])].Add(index);
        }
        if (theme && theme->Words.contains(list[index])) themed.Add(index);
      }
    }
  }

  std::optional<std::vector<const Entry*>> Run() {
    Open open;
    for (size_t slot = 0; slot < _candidates.size(); ++slot) {
      const size_t count = _candidates[slot].size();
      if (count == 0) return std::nullopt;
      Choice& all = open.Sets.emplace_back(count);
      for (size_t index = 0; index < count; ++index) all.Add(index);
      open.Letters.emplace_back(_withLetter[slot].size());
    }
    for (size_t slot = 0; slot < open.Sets.size(); ++slot) Refresh(open, slot);
    for (size_t slot = 0; slot < open.Sets.size(); ++slot) {
      if (!Narrow(open, slot)) return std::nullopt;
    }
    if (!(_theme ? PlaceTheme(open) : Extend(open, kMostTries))) return std::nullopt;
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

  // Works out the letters that the slot's candidates have left at each of its positions.
  void Refresh(Open& open, size_t slot) const {
    const Choice& choice = open.Sets[slot];
    std::vector<LetterSet>& letters = open.Letters[slot];
    std::ranges::fill(letters, 0);
    if (choice.Count() <= kFewChoices) {
      choice.ForEach([&](size_t index) {
        const std::u32string& word = _candidates[slot][index]->Letters;
        for (size_t position = 0; position < letters.size(); ++position) {
          letters[position] |= LetterSet{1} << IndexOf(word[position]);
        }
        return true;
      });
      return;
    }
    for (size_t position = 0; position < letters.size(); ++position) {
      for (int letter = 0; letter < kLetters; ++letter) {
        if (choice.Meets(_withLetter[slot][position][letter])) {
          letters[position] |= LetterSet{1} << letter;
        }
      }
    }
  }

  // Passes a change to one slot's candidates on to the others. False if any runs out.
  bool Narrow(Open& open, size_t changed) const {
    std::vector<size_t> queue{changed};
    Refresh(open, changed);
    for (size_t next = 0; next < queue.size(); ++next) {
      const size_t slot = queue[next];
      for (const Crossing& crossing : _crossings[slot]) {
        const size_t other = crossing.Other;
        const auto& theirs = _withLetter[other][crossing.OtherPosition];
        const LetterSet possible = open.Letters[slot][crossing.Position];
        const LetterSet gone = open.Letters[other][crossing.OtherPosition] & ~possible;
        if (gone == 0) continue;
        Choice& set = open.Sets[other];
        if (std::popcount(possible) < std::popcount(gone)) {
          Choice kept(_candidates[other].size());
          for (int letter = 0; letter < kLetters; ++letter) {
            if (possible >> letter & 1) kept.Unite(theirs[letter]);
          }
          set.Keep(kept);
        } else {
          for (int letter = 0; letter < kLetters; ++letter) {
            if (gone >> letter & 1) set.Strike(theirs[letter]);
          }
        }
        if (set.Empty()) return false;
        Refresh(open, other);
        const auto waiting = std::span(queue).subspan(next + 1);
        if (std::ranges::count(waiting, other) == 0) queue.push_back(other);
      }
    }
    return true;
  }

  // Long answers go first while there is still a choice: they are the ones a player remembers.
  std::optional<size_t> MostUrgentSlot(const Open& open) const {
    std::optional<size_t> best;
    double least = 0;
    for (size_t slot = 0; slot < open.Sets.size(); ++slot) {
      if (_chosen[slot]) continue;
      const size_t crossings = _crossings[slot].size();
      const double slack =
          static_cast<double>(open.Sets[slot].Count()) / static_cast<double>(1u << 2 * crossings);
      if (!best || slack < least) {
        best = slot;
        least = slack;
      }
    }
    return best;
  }

  bool RepeatsAnAnswer(const Entry& entry) const {
    return std::ranges::any_of(_chosen, [&](const Entry* chosen) {
      return chosen && (AreAkin(chosen->Letters, entry.Letters) ||
                        std::ranges::binary_search(entry.SameWord, chosen));
    });
  }

  // Places theme words in quick dives and fills around them once the goal is met. A dense grid
  // is nearly rigid: one theme word settles most of its crossings, so the branch that a deep search
  // starts from decides it, and many short dives from different starts do far better.
  bool PlaceTheme(const Open& start) {
    for (int dive = 0; dive < kDives; ++dive) {
      Open open = start;
      if (Dive(open) && Extend(open, _tries + kMostTriesAroundTheme)) return true;
      std::ranges::fill(_chosen, nullptr);
    }
    return false;
  }

  // Gives theme words to slots that can still take one until the goal is met; false as soon as
  // too few such slots are left. Of those slots, one that crosses no theme word yet goes first, as
  // it has kept the most theme words that fit.
  bool Dive(Open& open) {
    for (int placed = 0; placed < _theme->Wanted;) {
      std::vector<size_t> able;
      for (size_t index = 0; index < open.Sets.size(); ++index) {
        if (!_chosen[index] && open.Sets[index].Meets(_themeWords[index])) able.push_back(index);
      }
      if (std::ssize(able) + placed < _theme->Wanted) return false;
      const auto themedCrossings = [&](size_t index) {
        return std::ranges::count_if(_crossings[index], [&](const Crossing& crossing) {
          return _chosen[crossing.Other] != nullptr;
        });
      };
      _random.Shuffle(able);
      const size_t slot = *std::ranges::min_element(able, {}, themedCrossings);

      Choice themed = open.Sets[slot];
      themed.Keep(_themeWords[slot]);
      std::vector<size_t> words;
      themed.ForEach([&](size_t index) {
        words.push_back(index);
        return true;
      });
      _random.Shuffle(words);
      words.resize(std::min(words.size(), kMostThemeWordsPerSlot));
      const auto fits = std::ranges::find_if(words, [&](size_t index) {
        const Entry* entry = _candidates[slot][index];
        if (RepeatsAnAnswer(*entry)) return false;
        ++_tries;
        Open narrowed = open;
        narrowed.Sets[slot].Only(index);
        if (!Narrow(narrowed, slot)) return false;
        open = std::move(narrowed);
        _chosen[slot] = entry;
        return true;
      });
      if (fits != words.end()) {
        ++placed;
        continue;
      }
      // No theme word fits there now, so the slot takes a plain answer.
      open.Sets[slot].Strike(_themeWords[slot]);
      if (open.Sets[slot].Empty() || !Narrow(open, slot)) return false;
    }
    return true;
  }

  // Fills the slots left open, giving up once the tries reach `most`.
  bool Extend(const Open& open, int most) {
    const std::optional<size_t> slot = MostUrgentSlot(open);
    if (!slot) return true;
    size_t tried = 0;
    bool found = false;
    open.Sets[*slot].ForEach([&](size_t index) {
      if (++tried > kMostTriesPerSlot) return false;
      const Entry* entry = _candidates[*slot][index];
      if (RepeatsAnAnswer(*entry)) return true;
      if (++_tries > most) return false;
      Open narrowed = open;
      narrowed.Sets[*slot].Only(index);
      _chosen[*slot] = entry;
      if (Narrow(narrowed, *slot) && Extend(narrowed, most)) {
        found = true;
        return false;
      }
      _chosen[*slot] = nullptr;
      return true;
    });
    return found;
  }

  const std::vector<Candidates>& _candidates;
  const ThemeGoal* _theme;
  Random _random;
  std::vector<std::vector<Crossing>> _crossings;
  // By slot, position and letter: the candidates with that letter there.
  std::vector<std::vector<std::vector<Choice>>> _withLetter;
  std::vector<Choice> _themeWords;  // by slot
  std::vector<const Entry*> _chosen;
  int _tries = 0;
};

}  // namespace

std::optional<std::vector<const Entry*>> Fill(const std::vector<Slot>& slots,
                                              const std::vector<Candidates>& candidates,
                                              const ThemeGoal* theme) {
  return Search(slots, candidates, theme).Run();
}

}  // namespace tessary::boards
