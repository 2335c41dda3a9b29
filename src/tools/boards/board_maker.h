// Makes one board after another from a lexicon, favouring the answers it has used least and the
// clues it has shown least lately. The same lexicon, seed and orders give the same boards on every
// machine.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/random/random.h"
#include "tools/boards/board.h"
#include "tools/boards/dictionaries.h"
#include "tools/boards/editorial.h"
#include "tools/boards/filler.h"
#include "tools/boards/layout.h"
#include "tools/boards/lexicon.h"

namespace tessary::boards {

struct BoardOrder {
  Cell Size;
  bool Easy = false;  // no tricky answers
  int Pictures = 0;
  int Phrases = 0;
  const boards::Theme* Theme = nullptr;
  int ThemedAnswers = 0;  // the most that show the theme's icon alone
  // A board of the start sequence or the default track, which a player meets in the order they are
  // made: an answer that the track has shown before counts against it.
  bool OnTrack = false;
  // The boards of that track, whose last leads round to its first again.
  int TrackBoards = 0;
};

// What the maker turned down on its way, by editorial fault: clues of the lexicon that it never
// uses, and finished boards that it threw away.
struct Refusals {
  std::map<Fault, int> Clues;
  std::map<Fault, int> Boards;
  int AmbiguousThemes = 0;  // boards where a themed answer could have been another theme word
  int SameAnswers = 0;      // boards with the very answers of one made before
  // Boards of the track's first kFreshBoards that would show a word of the family of one that it
  // showed within kComebackBoards, as their clues tell it.
  int FamilyComebacks = 0;
  // Boards whose answers, each within its cap, would together take a word over it.
  int OverCap = 0;
  int FillInsWithRivals = 0;  // fill-ins that another word completes as well
  // Boards that the stock could fill only by counting the forms of one word apart.
  int FormsCountedApart = 0;
  // Of those, the track's first kFreshBoards, each with the fresh answers that the stock had left
  // for it by length, which tell what it lacks.
  std::vector<std::string> StaleFreshBoards;
  // Boards made without the picture or phrase that their order asked for, as the stock had none
  // to spare.
  int WithoutPictureOrPhrase = 0;
  // Late boards that the stock could fill only by lifting the cap on an answer's boards.
  std::vector<std::string> OverCapBoards;
};

// How many boards may show one answer, by default; the handiest short answers would otherwise be on
// every few boards.
inline constexpr int kMostBoardsOfAWord = 8;

class BoardMaker {
 public:
  // `mostBoards`: how many boards may show one word with its plural or variant, and no more. With
  // the dictionaries, it shows no fill-in that they find another completion of. `threads`: how many
  // layouts it fills at once, which changes how soon the boards are made but not which.
  BoardMaker(const Lexicon& lexicon, uint64_t seed, int mostBoards = kMostBoardsOfAWord,
             const Dictionaries* dictionaries = nullptr, int threads = 1);

  // Throws std::runtime_error when the lexicon is too thin for the order.
  Board Make(const BoardOrder& order);

  // Counts a board made by hand as if it were the next that the order asks of the maker, so that
  // the boards after it are made around its answers and clues.
  void Keep(const Board& board, const BoardOrder& order);

  const Refusals& Refused() const { return _refused; }

 private:
  // What a slot is for. Only a plain answer can share its clue cell: a picture or a theme's icon
  // would hide the other clue, and a phrase needs room for its word lengths.
  enum class Role { Plain, PlainShared, Picture, Phrase, Themed };
  using Pools = std::map<std::pair<Role, int>, Candidates>;  // by role and length
  using ClueKey = std::pair<const Entry*, size_t>;

  Pools RankAnswers(const BoardOrder& order);
  std::optional<std::vector<Role>> AssignRoles(const BoardOrder& order,
                                               const std::vector<Slot>& slots, const Pools& pools);
  // A layout with the answers that its slots may take, ready to fill.
  struct Attempt {
    std::optional<boards::Layout> Layout;
    std::vector<Slot> Slots;
    std::vector<Role> Roles;
    std::vector<Candidates> Candidates;
    std::optional<ThemeGoal> Theme;
    int Repeats = 0;
    bool Viable = false;  // false where the layout or its roles could not be had
    Random RandomAfter;   // the maker's random numbers as the attempt left them
  };
  // `repeats`: how many answers that the track has shown before the board may hold;
  // `themeShare`: the share of a themed board's answers that must be words of its theme.
  Attempt Prepare(const BoardOrder& order, int moves, const Pools& pools, int repeats,
                  double themeShare);
  // Makes the board of a filled attempt, or nothing where the editor would refuse it.
  std::optional<Board> Finish(const BoardOrder& order, Attempt& attempt,
                              const std::vector<const Entry*>& filled);
  int CostOf(const BoardOrder& order, const Entry& entry) const;
  // `entries` are the board's answers, and `taken` the long words of the clues that it has so far.
  Answer MakeAnswer(const Slot& slot, Role role, const Entry& entry, const BoardOrder& order,
                    const std::vector<const Entry*>& entries,
                    const std::set<std::u32string>& taken);
  // Marks up to the order's number of theme words in plain slots as themed, each only where it is
  // the one theme word that fits. False when none can be.
  bool MarkThemed(const BoardOrder& order, const std::vector<Slot>& slots,
                  const std::vector<const Entry*>& entries, std::vector<Role>& roles);
  // True when plain crossings give every themed answer all its letters but one, and it is the
  // only theme word that fits its length and those letters.
  bool ThemeIsFair(const BoardOrder& order, const std::vector<Slot>& slots,
                   const std::vector<Role>& roles, const std::vector<const Entry*>& entries) const;
  int MostUses(const Entry& entry) const;
  // An answer with its plural or variant, or another form of its lemma, is one word to a player:
  // what it and its akin answers
  // add up to, and the track's last board that showed one of them.
  int WordCount(const std::map<const Entry*, int>& counts, const Entry& entry) const;
  std::optional<int> WordLastOnTrack(const Entry& entry) const;
  // Whether a track board would show the answer within kComebackBoards of another that does, on
  // this lap or the next.
  bool ComesBackSoon(const BoardOrder& order, const Entry& entry) const;
  // Whether the track showed, within kComebackBoards, an answer that this one reads as a form
  // of: it then comes back only with a clue of its own sense (AMA as "dueña" after AME).
  bool NeedsOwnSense(const BoardOrder& order, const Entry& entry) const;
  // Whether a track board among the first that a player meets would show a short word on more of
  // them than kMostFirstBoardsOfAShortWord.
  bool CrowdsTheFirstBoards(const Entry& entry) const;
  // Whether the board's answers, counted together, would take a word over its cap: two answers that
  // the ranking let through one at a time may both be akin to a third (ADORAR and ADORNOS to
  // ADORNO).
  bool PassesACap(const std::vector<const Entry*>& entries) const;
  // Whether the shown answer is of the family of one that the track's last kComebackBoards showed,
  // as AreOfOneFamily finds it with both clues: what the track's report counts.
  bool ShowsRecentFamily(const Entry& entry, std::string_view clue) const;
  // Counts the board's answers and clues as shown.
  void Record(const BoardOrder& order, const std::vector<ClueKey>& shown);

  const Lexicon& _lexicon;
  Random _random;
  int _mostUses;
  int _threads;
  std::map<const Entry*, std::vector<size_t>> _usableClues;
  // Each with itself, as AreFormsOfOneWord finds them, and as AreOneWord does; and with the
  // answers of its family too, that no track board shows within kComebackBoards of it.
  std::map<const Entry*, std::vector<const Entry*>> _akin;
  std::map<const Entry*, std::vector<const Entry*>> _plurals;
  std::map<const Entry*, std::vector<const Entry*>> _family;
  // While a board cannot be had otherwise, the forms of one word count apart, and as the last
  // resort for a late board an answer may go over its cap by so many boards.
  bool _formsApart = false;
  int _overCap = 0;
  const std::vector<const Entry*>& AkinOf(const Entry& entry) const;
  const std::vector<const Entry*>& FamilyOf(const Entry& entry) const;
  // The answers of each length that the order could take as fresh as it asks, for the maker's
  // note on a board that the stock could not fill so.
  std::string FreshStock(const BoardOrder& order) const;
  std::map<const Entry*, int> _uses;
  std::map<ClueKey, int> _lastShown;  // the number of the board that showed it
  int _made = 0;
  // The answers of each board made, in order: a dense grid can come out twice.
  std::set<std::vector<const Entry*>> _answerSets;
  std::map<const Entry*, int> _trackUses;
  std::map<const Entry*, int> _firstOnTrack;  // the number of the track's board that showed it
  std::map<const Entry*, int> _lastOnTrack;
  std::map<ClueKey, int> _lastOnTrackClue;
  // The last board of the track that showed an answer with a clue in the sense of the word that
  // it reads as a form of too (AMA as "adora", of AMAR), where it counts as that word's form.
  std::map<const Entry*, int> _lastOnTrackAsForm;
  // Of each answer, those that read as its word's form too though they are words of their own:
  // AMA of AME, RENT of REND.
  std::map<const Entry*, std::vector<const Entry*>> _ownSenseOf;
  // The answers and clues of the track's last kComebackBoards boards, while it makes its first
  // kFreshBoards.
  std::deque<std::vector<ClueKey>> _recentTrack;
  int _trackMade = 0;
  Refusals _refused;
};

}  // namespace tessary::boards
