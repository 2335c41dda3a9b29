#include "tools/boards/board_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"

namespace tessary::boards {
namespace {

constexpr int kMostRankings = 400;
constexpr int kLayoutsPerRanking = 50;

// The longer an order stays unfilled, the looser the layouts that are tried for it.
constexpr int kMostMoves = 500;
constexpr int kMovesGivenUp = 20;
constexpr int kFewestMoves = 60;

// The handiest short answers would otherwise be on every few boards.
constexpr int kMostUses = 18;
constexpr int kMostTrickyUses = 4;

// An answer's place in the queue is a random number below kJitter plus these.
constexpr int kJitter = 1000;
constexpr int kUseCost = 700;
constexpr int kTrickyCost = 2500;
constexpr int kPluralCost = 500;  // a final S fits so easily that it would end every other answer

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

BoardMaker::BoardMaker(const Lexicon& lexicon, uint64_t seed) : _lexicon(lexicon), _random(seed) {}

Board BoardMaker::Make(const BoardOrder& order) {
  for (int ranking = 0; ranking < kMostRankings; ++ranking) {
    const Pools pools = RankAnswers(order);
    const int moves = std::max(kFewestMoves, kMostMoves - ranking * kMovesGivenUp);
    for (int layout = 0; layout < kLayoutsPerRanking; ++layout) {
      if (std::optional<Board> board = TryMake(order, moves, pools)) return *board;
    }
  }
  throw std::runtime_error(
      fmt::format("the lexicon is too thin for a board of {}x{}", order.Size.x, order.Size.y));
}

BoardMaker::Pools BoardMaker::RankAnswers(const BoardOrder& order) {
  std::multimap<int, const Entry*> ranked;
  for (const auto& [letters, entry] : _lexicon.Entries()) {
    if (order.Easy && entry.Tricky) continue;
    if (_uses[&entry] >= (entry.Tricky ? kMostTrickyUses : kMostUses)) continue;
    const int cost = _uses[&entry] * kUseCost + (entry.Tricky ? kTrickyCost : 0) +
                     (letters.ends_with(U'S') ? kPluralCost : 0);
    ranked.emplace(cost + _random.Range(0, kJitter), &entry);
  }

  Pools pools;
  for (const auto& [cost, entry] : ranked) {
    const auto offer = [&](Role role) { pools[{role, entry->Letters.size()}].push_back(entry); };
    if (entry->IsPhrase()) {
      offer(Role::Phrase);
    } else if (order.Theme && std::ranges::count(order.Theme->Answers, entry) > 0) {
      offer(Role::Themed);
    } else {
      offer(Role::Plain);
      if (std::ranges::any_of(entry->Clues, FitsHalfCell)) offer(Role::PlainShared);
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

  for (auto [role, wanted] :
       {std::pair{Role::Themed, order.ThemedAnswers}, std::pair{Role::Phrase, order.Phrases},
        std::pair{Role::Picture, order.Pictures}}) {
    for (const size_t index : shuffled) {
      if (wanted > 0 && roles[index] == Role::Plain &&
          pools.contains({role, slots[index].Length})) {
        roles[index] = role;
        --wanted;
      }
    }
    if (wanted > 0) return std::nullopt;
  }
  return roles;
}

std::optional<Board> BoardMaker::TryMake(const BoardOrder& order, int moves, const Pools& pools) {
  const std::optional<Layout> layout = Layout::Make(order.Size, moves, _random);
  if (!layout) return std::nullopt;
  const std::vector<Slot> slots = layout->Slots();
  const auto roles = AssignRoles(order, slots, pools);
  if (!roles) return std::nullopt;

  std::vector<Candidates> candidates;
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto pool = pools.find({(*roles)[i], slots[i].Length});
    if (pool == pools.end()) return std::nullopt;
    candidates.push_back(pool->second);
  }
  const auto entries = Fill(slots, candidates);
  if (!entries) return std::nullopt;

  Board board{.Width = order.Size.x, .Height = order.Size.y, .Padding = layout->Padding()};
  if (order.Theme) {
    board.Category = order.Theme->Category;
    board.Theme = order.Theme->Title;
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    auto& answers = slots[i].Step == kAcross ? board.Across : board.Down;
    answers.push_back(MakeAnswer(slots[i], (*roles)[i], *(*entries)[i]));
  }
  if (RepeatsAClue(board)) return std::nullopt;
  for (const Entry* entry : *entries) ++_uses[entry];
  return board;
}

Answer BoardMaker::MakeAnswer(const Slot& slot, Role role, const Entry& entry) {
  std::vector<std::string> clues = entry.Clues;
  if (role == Role::PlainShared) std::erase_if(clues, std::not_fn(FitsHalfCell));
  Answer answer{.X = slot.Start.x,
                .Y = slot.Start.y,
                .Letters = EncodeUtf8(entry.Letters),
                .WordLengths = entry.WordLengths,
                .Clues = {_random.Pick(clues)},
                .Themed = role == Role::Themed};
  if (role == Role::Picture) answer.Pictures = {entry.Picture};
  return answer;
}

}  // namespace tessary::boards
