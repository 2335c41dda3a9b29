#include "tools/boards/board_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>
#include <limits>
#include <numeric>
#include <ranges>
#include <set>
#include <stdexcept>

#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"
#include "tools/boards/rivals.h"
#include "tools/boards/track.h"

namespace tessary::boards {
namespace {

constexpr int kMostRankings = 400;
constexpr int kLayoutsPerRanking = 50;

// The longer an order stays unfilled, the looser the layouts that are tried for it.
constexpr int kMostMoves = 500;
constexpr int kMovesGivenUp = 20;
constexpr int kFewestMoves = 60;

constexpr int kMostTrickyUses = 3;
// A board that the stock cannot fill with fresh words counts the forms of one word apart after so
// many rankings, and one of the track's first kFreshBoards only as a last resort.
constexpr int kRankingsBeforeFormsApart = 100;
constexpr int kRankingsBeforeFreshFormsApart = 300;
// And one that the stock cannot fill with the picture or phrase that its order asks for goes
// without after so many.
constexpr int kRankingsBeforePlain = 200;
// And a late one that the stock cannot fill even so may, as the very last resort, show an answer
// on a board more than its cap for each so many rankings after kRankingsBeforeOverCap: the maker
// names each such board, and the answers it lifts.
constexpr int kRankingsBeforeOverCap = 300;
constexpr int kRankingsPerOverCap = 25;
// An answer with fewer clues than this would come back with a clue that the player has seen, so
// it goes on fewer boards.
constexpr size_t kVariedClues = 3;
constexpr int kMostUsesOfFewClues = 4;

// An answer's place in the queue is a random number below kJitter plus these. A use costs more
// than any jitter, so an answer comes back only once those of its length that fit have run out.
constexpr int kJitter = 1000;
constexpr int kUseCost = 2000;
constexpr int kTrickyCost = 2500;
constexpr int kPluralCost = 500;  // a final S fits so easily that it would end every other answer
// On a themed board the theme's words go before every other answer of their length, in every slot,
// so that the filler tries them first and fills around them.
constexpr int kThemeWordBonus = kMostBoardsOfAWord * kUseCost;
// On the track, what counts is what the player has seen there: a use on a themed or packaged board
// costs less, and an answer that the track showed in its last boards more.
constexpr int kOffTrackUseCost = 400;
constexpr int kRecentBoards = 100;
constexpr int kRecentCost = 1500;
// An answer whose every clue the track has shown would come back with a clue the player knows.
constexpr int kKnownCluesCost = kUseCost;
// A track board may hold one answer that the track has shown before for every so many layouts
// tried for it, and none that it has shown more often than that, so that a board full of fresh
// answers wins wherever one can be had.
constexpr int kLayoutsPerRepeat = 30;
constexpr int kThemedLayouts = 450;

// The share of a themed board's answers that its theme's words must have, by the number of
// layouts tried: a third where the grid allows it, and less rather than no board at all, though
// never fewer than the order's themed answers.
constexpr std::pair<int, double> kThemeShares[] = {{kThemedLayouts, 1.0 / 3},
                                                   {2 * kThemedLayouts, 0.3},
                                                   {4 * kThemedLayouts, 1.0 / 5},
                                                   {std::numeric_limits<int>::max(), 0}};

bool RepeatsAClue(const Board& board) {
  std::set<std::string> clues;
  for (const auto* answers : {&board.Across, &board.Down}) {
    for (const Answer& answer : *answers) {
      if (!clues.insert(answer.Clues.front()).second) return true;
    }
  }
  return false;
}

}  // namespace

BoardMaker::BoardMaker(const Lexicon& lexicon, uint64_t seed, int mostBoards,
                       const Dictionaries* dictionaries, int threads)
    : _lexicon(lexicon), _random(seed), _mostUses(mostBoards), _threads(std::max(1, threads)) {
  std::map<std::u32string, std::vector<const Entry*>> byStart;
  for (const auto& [letters, entry] : _lexicon.Entries()) {
    for (const std::string& clue : entry.Clues) {
      for (const Fault fault :
           FaultsOfClue(letters, clue, _lexicon.Weak(), &_lexicon.Signed(), &_lexicon.Words()))
        ++_refused.Clues[fault];
    }
    _usableClues[&entry] =
        ShowableClues(entry, _lexicon.Weak(), &_lexicon.Signed(), &_lexicon.Words());
    byStart[letters.substr(0, 2)].push_back(&entry);
  }
  // A fill-in stands only where its answer is the one completion that a solver writes.
  if (dictionaries) {
    for (const ClueCheck& check : CheckClues(_lexicon, *dictionaries).Clues) {
      if (!check.FillIn || check.Rivals.Count() == 0) continue;
      std::erase_if(_usableClues.at(check.Answer),
                    [&](size_t clue) { return check.Answer->Clues[clue] == check.Clue; });
      ++_refused.FillInsWithRivals;
    }
  }
  // Akin words begin alike, so only those that share their first two letters need comparing;
  // forms of one lemma are found by it.
  const WordSet& words = _lexicon.Words();
  for (const auto& [start, entries] : byStart) {
    for (const Entry* entry : entries) {
      std::vector<const Entry*>& akin = _akin[entry];
      for (const Entry* other : entries) {
        if (AreOneWord(entry->Letters, other->Letters)) akin.push_back(other);
      }
      _plurals[entry] = akin;
      for (const Lemma& lemma : words.LemmasOf(entry->Letters)) {
        const auto forms = words.AnswersOfLemma.find(lemma.Letters);
        if (forms == words.AnswersOfLemma.end()) continue;
        for (const std::u32string& form : forms->second) {
          const Entry* other = &_lexicon.Entries().at(form);
          if (std::ranges::count(akin, other) == 0 &&
              AreFormsOfOneWord(entry->Letters, other->Letters, words)) {
            akin.push_back(other);
          }
        }
      }
    }
  }
  for (const auto& [letters, entry] : _lexicon.Entries()) {
    for (const Entry* other : entry.OwnSenseBeside) _ownSenseOf[other].push_back(&entry);
  }
  for (const auto& [entry, akin] : _akin) {
    std::vector<const Entry*>& family = _family[entry];
    family = akin;
    for (const Entry* other : entry->SameWord) {
      if (std::ranges::count(family, other) == 0) family.push_back(other);
    }
  }
}

const std::vector<const Entry*>& BoardMaker::AkinOf(const Entry& entry) const {
  return (_formsApart ? _plurals : _akin).at(&entry);
}

const std::vector<const Entry*>& BoardMaker::FamilyOf(const Entry& entry) const {
  return (_formsApart ? _plurals : _family).at(&entry);
}

std::string BoardMaker::FreshStock(const BoardOrder& order) const {
  std::map<size_t, int> byLength;
  for (const auto& [letters, entry] : _lexicon.Entries()) {
    if ((order.Easy && entry.Tricky) || _usableClues.at(&entry).empty() ||
        WordCount(_uses, entry) >= MostUses(entry) || ComesBackSoon(order, entry)) {
      continue;
    }
    ++byLength[letters.size()];
  }
  std::string text;
  for (const auto& [length, count] : byLength) {
    text += fmt::format("{}{}:{}", text.empty() ? "" : " ", length, count);
  }
  return text;
}

int BoardMaker::WordCount(const std::map<const Entry*, int>& counts, const Entry& entry) const {
  int count = 0;
  for (const Entry* akin : AkinOf(entry)) {
    const auto found = counts.find(akin);
    count += found == counts.end() ? 0 : found->second;
  }
  return count;
}

std::optional<int> BoardMaker::WordLastOnTrack(const Entry& entry) const {
  std::optional<int> last;
  for (const Entry* akin : FamilyOf(entry)) {
    if (const auto found = _lastOnTrack.find(akin); found != _lastOnTrack.end()) {
      last = std::max(last.value_or(found->second), found->second);
    }
  }
  return last;
}

Board BoardMaker::Make(const BoardOrder& wanted) {
  BoardOrder order = wanted;
  int tried = 0;
  int unviable = 0;
  for (int ranking = 0; ranking < kMostRankings; ++ranking) {
    const bool late = !order.OnTrack || _trackMade >= kFreshBoards;
    if (late && ranking >= kRankingsBeforeOverCap) {
      const int overCap = 1 + (ranking - kRankingsBeforeOverCap) / kRankingsPerOverCap;
      if (overCap != _overCap) {
        _overCap = overCap;
        _refused.OverCapBoards.push_back(fmt::format(
            "board {} of {}x{} (track board {}), {} over the cap; fresh answers by length {}",
            _made + 1, order.Size.x, order.Size.y, _trackMade + 1, _overCap, FreshStock(order)));
      }
    }
    if (ranking == kRankingsBeforePlain && (order.Pictures > 0 || order.Phrases > 0)) {
      order.Pictures = 0;
      order.Phrases = 0;
      ++_refused.WithoutPictureOrPhrase;
    }
    // Rather that than no board: one that the stock cannot fill while it counts the forms and
    // family of one word as one counts them apart, as answers with their plurals and variants.
    const bool fresh = order.OnTrack && _trackMade < kFreshBoards;
    if (!_formsApart &&
        ranking >= (fresh ? kRankingsBeforeFreshFormsApart : kRankingsBeforeFormsApart)) {
      if (fresh) {
        _refused.StaleFreshBoards.push_back(
            fmt::format("track board {} of {}x{}, fresh answers by length {}", _trackMade + 1,
                        order.Size.x, order.Size.y, FreshStock(order)));
      }
      _formsApart = true;
      ++_refused.FormsCountedApart;
    }
    const Pools pools = RankAnswers(order);
    const int moves = std::max(kFewestMoves, kMostMoves - ranking * kMovesGivenUp);
    for (int layout = 0; layout < kLayoutsPerRanking;) {
      // The layouts of a batch are laid out one after another, as each takes the random numbers
      // that the one before left, and filled at once: a layout that cannot be filled takes none
      // after its fill, so the boards are those that one layout after another would give.
      std::vector<Attempt> batch;
      while (std::ssize(batch) < _threads && layout + std::ssize(batch) < kLayoutsPerRanking) {
        const int attempt = tried + static_cast<int>(batch.size());
        const int repeats =
            order.OnTrack ? attempt / kLayoutsPerRepeat : std::numeric_limits<int>::max();
        const double themeShare = std::ranges::find_if(kThemeShares, [&](const auto& step) {
                                    return attempt < step.first;
                                  })->second;
        batch.push_back(Prepare(order, moves, pools, repeats, themeShare));
      }
      std::vector<std::future<std::optional<std::vector<const Entry*>>>> fills;
      for (const Attempt& attempt : batch) {
        fills.push_back(std::async(batch.size() > 1 ? std::launch::async : std::launch::deferred,
                                   [&attempt]() -> std::optional<std::vector<const Entry*>> {
                                     if (!attempt.Viable) return std::nullopt;
                                     return Fill(attempt.Slots, attempt.Candidates,
                                                 attempt.Theme ? &*attempt.Theme : nullptr);
                                   }));
      }
      std::vector<std::optional<std::vector<const Entry*>>> filled;
      for (auto& fill : fills) filled.push_back(fill.get());
      for (const Attempt& attempt : batch) unviable += !attempt.Viable;
      size_t used = batch.size();
      for (size_t i = 0; i < batch.size(); ++i) {
        if (!filled[i]) continue;
        // The layouts after a filled one were laid out with numbers that it takes.
        _random = batch[i].RandomAfter;
        used = i + 1;
        if (std::optional<Board> board = Finish(order, batch[i], *filled[i])) {
          _formsApart = false;
          _overCap = 0;
          return *board;
        }
        break;
      }
      layout += static_cast<int>(used);
      tried += static_cast<int>(used);
    }
  }
  _formsApart = false;
  _overCap = 0;
  throw std::runtime_error(fmt::format(
      "the lexicon is too thin for a board of {}x{} (track board {}): {} of {} layouts had no "
      "answers for some slot; fresh answers by length {}",
      order.Size.x, order.Size.y, _trackMade + 1, unviable, tried, FreshStock(order)));
}

int BoardMaker::MostUses(const Entry& entry) const {
  if (entry.Tricky) return kMostTrickyUses;
  return _usableClues.at(&entry).size() >= kVariedClues ? _mostUses + _overCap
                                                        : kMostUsesOfFewClues;
}

int BoardMaker::CostOf(const BoardOrder& order, const Entry& entry) const {
  const auto count = [](const std::map<const Entry*, int>& counts, const Entry& of) {
    const auto found = counts.find(&of);
    return found == counts.end() ? 0 : found->second;
  };
  const int uses = WordCount(_uses, entry);
  int cost = uses * kUseCost;
  if (order.OnTrack) {
    const int onTrack = WordCount(_trackUses, entry);
    cost = onTrack * kUseCost + (uses - onTrack) * kOffTrackUseCost;
    const std::optional<int> last = WordLastOnTrack(entry);
    if (last && _trackMade - *last <= kRecentBoards) cost += kRecentCost;
    if (count(_trackUses, entry) >= std::ssize(_usableClues.at(&entry))) cost += kKnownCluesCost;
  }
  const bool inTheme = order.Theme && std::ranges::count(order.Theme->Answers, &entry) > 0;
  return cost + (entry.Tricky ? kTrickyCost : 0) +
         (entry.Letters.ends_with(U'S') ? kPluralCost : 0) - (inTheme ? kThemeWordBonus : 0);
}

BoardMaker::Pools BoardMaker::RankAnswers(const BoardOrder& order) {
  std::multimap<int, const Entry*> ranked;
  for (const auto& [letters, entry] : _lexicon.Entries()) {
    if (order.Easy && entry.Tricky) continue;
    if (_usableClues.at(&entry).empty() || WordCount(_uses, entry) >= MostUses(entry)) continue;
    // Nor may it take a word that it is akin to over the most boards that any word may have.
    if (std::ranges::any_of(AkinOf(entry), [&](const Entry* akin) {
          return WordCount(_uses, *akin) >= _mostUses + _overCap;
        })) {
      continue;
    }
    if (ComesBackSoon(order, entry)) continue;
    if (order.OnTrack && CrowdsTheFirstBoards(entry)) continue;
    ranked.emplace(CostOf(order, entry) + _random.Range(0, kJitter), &entry);
  }

  Pools pools;
  for (const auto& [cost, entry] : ranked) {
    const auto offer = [&](Role role) { pools[{role, entry->Letters.size()}].push_back(entry); };
    if (entry->IsPhrase()) {
      offer(Role::Phrase);
    } else {
      offer(Role::Plain);
      const auto fitsHalf = [&](size_t clue) { return FitsHalfCell(entry->Clues[clue]); };
      if (std::ranges::any_of(_usableClues.at(entry), fitsHalf)) offer(Role::PlainShared);
      if (!entry->Picture.empty()) offer(Role::Picture);
    }
  }
  return pools;
}

std::optional<std::vector<BoardMaker::Role>> BoardMaker::AssignRoles(const BoardOrder& order,
                                                                     const std::vector<Slot>& slots,
                                                                     const Pools& pools) {
  std::vector<Role> roles;
  for (const Slot& slot : slots) {
    roles.push_back(slot.SharesClueCell ? Role::PlainShared : Role::Plain);
  }
  std::vector<size_t> shuffled(slots.size());
  std::iota(shuffled.begin(), shuffled.end(), 0);
  _random.Shuffle(shuffled);

  const auto takes = [&](Role role, size_t index) {
    return roles[index] == Role::Plain && pools.contains({role, slots[index].Length});
  };

  for (auto [role, wanted] :
       {std::pair{Role::Phrase, order.Phrases}, std::pair{Role::Picture, order.Pictures}}) {
    for (const size_t index : shuffled) {
      if (wanted > 0 && takes(role, index)) {
        roles[index] = role;
        --wanted;
      }
    }
    if (wanted > 0) return std::nullopt;
  }
  return roles;
}

BoardMaker::Attempt BoardMaker::Prepare(const BoardOrder& order, int moves, const Pools& pools,
                                        int repeats, double themeShare) {
  Attempt attempt{.Repeats = repeats};
  const auto done = [&] {
    attempt.RandomAfter = _random;
    return std::move(attempt);
  };
  attempt.Layout = Layout::Make(order.Size, moves, _random, /*themed=*/order.Theme != nullptr);
  if (!attempt.Layout) return done();
  attempt.Slots = attempt.Layout->Slots();
  const std::vector<Slot>& slots = attempt.Slots;
  auto roles = AssignRoles(order, slots, pools);
  if (!roles) return done();
  attempt.Roles = std::move(*roles);

  for (size_t i = 0; i < slots.size(); ++i) {
    const auto pool = pools.find({attempt.Roles[i], slots[i].Length});
    if (pool == pools.end()) return done();
    attempt.Candidates.push_back(pool->second);
    // Nor does a track board take an answer that the track has shown more often than the board
    // may hold repeats, so the filler need not look at those.
    std::erase_if(attempt.Candidates.back(), [&](const Entry* entry) {
      const auto uses = _trackUses.find(entry);
      return uses != _trackUses.end() && uses->second > repeats;
    });
  }
  if (order.Theme) {
    attempt.Theme =
        ThemeGoal{.Words = {order.Theme->Answers.begin(), order.Theme->Answers.end()},
                  .Wanted = std::max(order.ThemedAnswers,
                                     static_cast<int>(std::ceil(themeShare * std::ssize(slots)))),
                  .Seed = static_cast<uint64_t>(_random.Range(int64_t{0}, int64_t{1} << 62))};
  }
  attempt.Viable = true;
  return done();
}

std::optional<Board> BoardMaker::Finish(const BoardOrder& order, Attempt& attempt,
                                        const std::vector<const Entry*>& filled) {
  const std::vector<Slot>& slots = attempt.Slots;
  const std::optional<Layout>& layout = attempt.Layout;
  std::vector<Role>& roles = attempt.Roles;
  const std::vector<const Entry*>& entries = filled;
  const int repeats = attempt.Repeats;
  if (std::ranges::count_if(
          entries, [&](const Entry* entry) { return _trackUses.contains(entry); }) > repeats) {
    return std::nullopt;
  }
  if (PassesACap(entries)) {
    ++_refused.OverCap;
    return std::nullopt;
  }
  std::vector<const Entry*> answerSet = entries;
  std::ranges::sort(answerSet);
  if (_answerSets.contains(answerSet)) {
    ++_refused.SameAnswers;
    return std::nullopt;
  }
  if (order.Theme && !MarkThemed(order, slots, entries, roles)) {
    ++_refused.AmbiguousThemes;
    return std::nullopt;
  }

  Board board{.Width = order.Size.x, .Height = order.Size.y, .Padding = layout->Padding()};
  if (order.Theme) {
    board.Category = order.Theme->Category;
    board.Theme = order.Theme->Title;
  }
  std::vector<ClueKey> shown;
  std::set<std::u32string> taken;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Entry* entry = entries[i];
    auto& answers = slots[i].Step == kAcross ? board.Across : board.Down;
    answers.push_back(MakeAnswer(slots[i], roles[i], *entry, order, entries, taken));
    for (const std::string& clue : answers.back().Clues) {
      std::ranges::move(LongWordsOf(clue), std::inserter(taken, taken.end()));
    }
    const auto clue = std::ranges::find(entry->Clues, answers.back().Clues.front());
    shown.emplace_back(entry, static_cast<size_t>(clue - entry->Clues.begin()));
  }
  if (RepeatsAClue(board)) return std::nullopt;
  if (const std::vector<Finding> faults =
          FindFaults(board, _lexicon.Weak(), _lexicon.Words(), &_lexicon.Signed());
      !faults.empty()) {
    for (const Finding& fault : faults) ++_refused.Boards[fault.Kind];
    return std::nullopt;
  }
  // The ranking keeps a word's family apart by its answers; the clues that the board shows tell
  // the rest (AMEN as "fin de oración" is no form of AME).
  if (order.OnTrack && _trackMade < kFreshBoards &&
      std::ranges::any_of(
          shown,
          [&](const ClueKey& clue) {
            return ShowsRecentFamily(*clue.first, clue.first->Clues[clue.second]);
          })) {
    ++_refused.FamilyComebacks;
    return std::nullopt;
  }

  Record(order, shown);
  return board;
}

void BoardMaker::Keep(const Board& board, const BoardOrder& order) {
  std::vector<ClueKey> shown;
  for (const auto* answers : {&board.Across, &board.Down}) {
    for (const Answer& answer : *answers) {
      const auto entry = _lexicon.Entries().find(DecodeUtf8(answer.Letters));
      if (entry == _lexicon.Entries().end()) continue;
      const std::vector<std::string>& clues = entry->second.Clues;
      const auto clue =
          answer.Clues.empty() ? clues.end() : std::ranges::find(clues, answer.Clues.front());
      shown.emplace_back(&entry->second, static_cast<size_t>(clue - clues.begin()));
    }
  }
  Record(order, shown);
}

void BoardMaker::Record(const BoardOrder& order, const std::vector<ClueKey>& shown) {
  std::vector<const Entry*> answerSet;
  for (const ClueKey& clue : shown) {
    answerSet.push_back(clue.first);
    ++_uses[clue.first];
    _lastShown[clue] = _made;
    if (order.OnTrack) {
      ++_trackUses[clue.first];
      _firstOnTrack.try_emplace(clue.first, _trackMade);
      _lastOnTrack[clue.first] = _trackMade;
      _lastOnTrackClue[clue] = _trackMade;
      const Entry& entry = *clue.first;
      if (!entry.OwnSenseBeside.empty() &&
          !_lexicon.Words().OwnSenseClues.contains({entry.Letters, entry.Clues[clue.second]})) {
        _lastOnTrackAsForm[&entry] = _trackMade;
      }
    }
  }
  std::ranges::sort(answerSet);
  _answerSets.insert(std::move(answerSet));
  if (order.OnTrack && _trackMade < kFreshBoards) {
    _recentTrack.push_back(shown);
    if (std::ssize(_recentTrack) > kComebackBoards) _recentTrack.pop_front();
  }
  ++_made;
  _trackMade += order.OnTrack;
}

bool BoardMaker::PassesACap(const std::vector<const Entry*>& entries) const {
  const auto onBoard = [&](const Entry& word) {
    return std::ranges::count_if(
        AkinOf(word), [&](const Entry* akin) { return std::ranges::count(entries, akin) > 0; });
  };
  return std::ranges::any_of(entries, [&](const Entry* entry) {
    if (WordCount(_uses, *entry) + onBoard(*entry) > MostUses(*entry)) return true;
    return std::ranges::any_of(AkinOf(*entry), [&](const Entry* akin) {
      return WordCount(_uses, *akin) + onBoard(*akin) > _mostUses + _overCap;
    });
  });
}

bool BoardMaker::ShowsRecentFamily(const Entry& entry, std::string_view clue) const {
  return std::ranges::any_of(_recentTrack, [&](const std::vector<ClueKey>& board) {
    return std::ranges::any_of(board, [&](const ClueKey& shown) {
      const Entry& other = *shown.first;
      return AreOfOneFamily(entry.Letters, other.Letters, _lexicon.Words(), clue,
                            shown.second < other.Clues.size() ? other.Clues[shown.second] : "");
    });
  });
}

bool BoardMaker::CrowdsTheFirstBoards(const Entry& entry) const {
  if (_trackMade >= kFirstBoards) return false;
  // A longer answer counts with its short singular: CASAS with CASA.
  return std::ranges::any_of(AkinOf(entry), [&](const Entry* akin) {
    return akin->Letters.size() <= kShortWord &&
           WordCount(_trackUses, *akin) >= kMostFirstBoardsOfAShortWord;
  });
}

bool BoardMaker::NeedsOwnSense(const BoardOrder& order, const Entry& entry) const {
  if (!order.OnTrack || _formsApart) return false;
  return std::ranges::any_of(entry.OwnSenseBeside, [&](const Entry* other) {
    const auto found = _lastOnTrack.find(other);
    return found != _lastOnTrack.end() && _trackMade - found->second <= kComebackBoards;
  });
}

bool BoardMaker::ComesBackSoon(const BoardOrder& order, const Entry& entry) const {
  if (!order.OnTrack) return false;
  const std::optional<int> last = WordLastOnTrack(entry);
  if (last && _trackMade - *last <= kComebackBoards) return true;
  // A word of its own that the track showed lately in the sense of this one's word (AMA as
  // "adora" before AME), or that this one reads as a form of, where it has no clue of its own
  // sense to come back with.
  if (!_formsApart) {
    if (const auto own = _ownSenseOf.find(&entry); own != _ownSenseOf.end()) {
      for (const Entry* other : own->second) {
        const auto found = _lastOnTrackAsForm.find(other);
        if (found != _lastOnTrackAsForm.end() && _trackMade - found->second <= kComebackBoards)
          return true;
      }
    }
    const auto ownSense = [&](size_t clue) {
      return _lexicon.Words().OwnSenseClues.contains({entry.Letters, entry.Clues[clue]});
    };
    if (NeedsOwnSense(order, entry) && std::ranges::none_of(_usableClues.at(&entry), ownSense))
      return true;
  }
  // A player who has played the whole track meets its first boards again after its last.
  if (order.TrackBoards <= 0) return false;
  return std::ranges::any_of(FamilyOf(entry), [&](const Entry* akin) {
    const auto first = _firstOnTrack.find(akin);
    return first != _firstOnTrack.end() &&
           first->second + order.TrackBoards - _trackMade <= kComebackBoards;
  });
}

bool BoardMaker::MarkThemed(const BoardOrder& order, const std::vector<Slot>& slots,
                            const std::vector<const Entry*>& entries, std::vector<Role>& roles) {
  std::vector<size_t> shuffled(slots.size());
  std::iota(shuffled.begin(), shuffled.end(), 0);
  _random.Shuffle(shuffled);
  int marked = 0;
  for (const size_t index : shuffled) {
    if (marked >= order.ThemedAnswers) break;
    // A theme's icon fills the whole clue cell and hides the word lengths of a phrase.
    if (roles[index] != Role::Plain ||
        std::ranges::count(order.Theme->Answers, entries[index]) == 0)
      continue;
    roles[index] = Role::Themed;
    if (ThemeIsFair(order, slots, roles, entries)) {
      ++marked;
    } else {
      roles[index] = Role::Plain;
    }
  }
  return marked > 0;
}

bool BoardMaker::ThemeIsFair(const BoardOrder& order, const std::vector<Slot>& slots,
                             const std::vector<Role>& roles,
                             const std::vector<const Entry*>& entries) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (roles[i] != Role::Themed) continue;
    std::vector<int> given;  // the positions that a plain crossing spells out
    for (size_t j = 0; j < slots.size(); ++j) {
      if (roles[j] == Role::Themed || slots[j].Step == slots[i].Step) continue;
      for (int k = 0; k < slots[i].Length; ++k) {
        for (int m = 0; m < slots[j].Length; ++m) {
          if (slots[i].At(k) == slots[j].At(m)) given.push_back(k);
        }
      }
    }
    // With its icon alone to go on, the solver needs all its letters but one from its crossings.
    if (std::ssize(given) + 1 < slots[i].Length) return false;
    const std::u32string& letters = entries[i]->Letters;
    const auto fits = [&](const Entry* other) {
      return other->Letters.size() == letters.size() &&
             std::ranges::all_of(given, [&](int k) { return other->Letters[k] == letters[k]; });
    };
    if (std::ranges::count_if(order.Theme->Answers, fits) > 1) return false;
  }
  return true;
}

Answer BoardMaker::MakeAnswer(const Slot& slot, Role role, const Entry& entry,
                              const BoardOrder& order, const std::vector<const Entry*>& entries,
                              const std::set<std::u32string>& taken) {
  std::vector<size_t> clues = _usableClues.at(&entry);
  if (role == Role::PlainShared) {
    std::erase_if(clues, [&](size_t clue) { return !FitsHalfCell(entry.Clues[clue]); });
  }
  // A clue that would have the board refused gives way to another wherever the answer has one.
  std::vector<std::u32string> others;
  for (const Entry* other : entries) {
    if (other != &entry) others.push_back(other->Letters);
  }
  const auto clashes = [&](size_t clue) {
    return ClashesWithBoard(entry.Clues[clue], others, taken);
  };
  if (!std::ranges::all_of(clues, clashes)) std::erase_if(clues, clashes);
  // Beside an answer that it reads as a form of, or soon after one along the track, it shows a
  // clue of its own sense.
  if (NeedsOwnSense(order, entry) || std::ranges::any_of(entries, [&](const Entry* other) {
        return std::ranges::binary_search(entry.OwnSenseBeside, other);
      })) {
    const auto otherSense = [&](size_t clue) {
      return !_lexicon.Words().OwnSenseClues.contains({entry.Letters, entry.Clues[clue]});
    };
    if (!std::ranges::all_of(clues, otherSense)) std::erase_if(clues, otherSense);
  }
  // The clue that the boards have shown least lately, and of those any. On the track, what the
  // track has shown counts first: a clue seen only on a themed board is news to its player.
  const auto lastOf = [&](const std::map<ClueKey, int>& last, size_t clue) {
    const auto found = last.find({&entry, clue});
    return found == last.end() ? -1 : found->second;
  };
  const auto shown = [&](size_t clue) {
    return std::pair(order.OnTrack ? lastOf(_lastOnTrackClue, clue) : 0, lastOf(_lastShown, clue));
  };
  const auto oldest = std::ranges::min(clues | std::views::transform(shown));
  std::erase_if(clues, [&](size_t clue) { return shown(clue) != oldest; });

  Answer answer{.X = slot.Start.x,
                .Y = slot.Start.y,
                .Letters = EncodeUtf8(entry.Letters),
                .WordLengths = entry.WordLengths,
                .Clues = {entry.Clues[_random.Pick(clues)]},
                .Themed = role == Role::Themed};
  if (role == Role::Picture) answer.Pictures = {entry.Picture};
  return answer;
}

}  // namespace tessary::boards
