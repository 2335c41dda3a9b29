/*
 * Reads the boards and the lexicon of each language, adds up figures about them and turns these
 * into a text report. MeasureCollection picks the languages from the setting, and MeasureLanguage
 * builds one LanguageFigures for each, which Measure and the free functions fill through a
 * reference. Measure remembers what its Check has seen: the counts over all boards and the list of
 * shown fill-ins are right only after the last board was checked. The comeback and repeat figures
 * need the track instead, a list of boards in the order of DefaultTrack with a parallel list of
 * their names. ToReportText reads the finished figures and measures nothing itself.
 */
#include "tools/boards/track_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/board.h"
#include "tools/boards/lexicon.h"
#include "tools/boards/rivals.h"
#include "tools/boards/track.h"

namespace tessary::boards {
namespace {

namespace fs = std::filesystem;

// Numbers of boards played after which repeats are counted. Each becomes a key of RepeatsAfter and
// FamilySeenAfter, and so a line of the report; each must be above zero, as MeasureRepeats divides
// by the answers met until then.
constexpr int kRepeatsAfter[] = {50, 100, 200};
// The report spells out this length and the size of kBigBoard in its own text, so a change here
// has to be made in ToReportText too.
constexpr int kLongAnswer = 7;
constexpr Cell kBigBoard{8, 9};
// Holds for Findings and for GridFindings, each by itself. Only the listed lines stop there; the
// counts beside them go on.
constexpr size_t kMostFindingsShown = 20;
// An answer is reported when it is on more boards than this with fewer showable clues than
// kVariedClues: on 5 boards with 2 clues it counts, on 4 boards or with 3 clues it does not.
constexpr int kFewBoards = 4;
constexpr int kVariedClues = 3;
// The boards that the game carries for playing offline are made from this language.
constexpr std::string_view kPackagedLocale = "en_US";

// An error in reading or parsing is thrown on with the path in front, so that the message tells
// which board it was. No caller here catches it: one unreadable board ends the whole measurement.
Board ReadBoard(const fs::path& file) {
  try {
    return FromJsonText<Board>(ReadFileText(file));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Gives the across answers, then the down ones, as pointers into the board's own lists. They hold
// only as long as the board lives and its lists stay unchanged, so do not call this on a temporary
// board and keep the result.
std::vector<const Answer*> AnswersOf(const Board& board) {
  std::vector<const Answer*> answers;
  for (const auto* list : {&board.Across, &board.Down}) {
    for (const Answer& answer : *list) answers.push_back(&answer);
  }
  return answers;
}

// Gathers the figures that need a memory across boards. It keeps references to the figures and the
// lexicon, so both must outlive it. Check comes first, for every board; Track and CountFamilies
// work from the track alone and do not depend on what Check has tallied.
class Measure {
 public:
  Measure(LanguageFigures& figures, const Lexicon& lexicon)
      : _figures(figures), _lexicon(lexicon), _weak(lexicon.Weak()) {
    for (const auto& [letters, entry] : lexicon.Entries())
      _figures.Clues += static_cast<int>(entry.Clues.size());
    _figures.UnsignedClues = static_cast<int>(lexicon.UnsignedClues().size());
    for (const Theme& theme : lexicon.Themes()) {
      // The key matches the Category and Theme of a board, by which Check looks the words up.
      // Themes with the same category and title share one set.
      std::set<std::string>& words = _themeWords[{theme.Category, theme.Title}];
      for (const Entry* entry : theme.Answers) words.insert(EncodeUtf8(entry->Letters));
    }
  }

  // Every board of the language goes through here once.
  void Check(const Board& board, const std::string& name) {
    for (const Finding& finding : FindFaults(board, _weak, _lexicon.Words(), &_lexicon.Signed())) {
      // Counted before it is listed, so the number for a kind of fault stays whole when the list
      // is full.
      ++_figures.Faults[finding.Kind];
      // Every clue that holds its answer's family is named, for an editor to rewrite.
      if (finding.Kind == Fault::StemInClue) {
        _figures.FamilyInClues.push_back(fmt::format("{}: {}", name, finding.What));
        // Their list has no limit, and leaving here keeps them from taking up the room of other
        // findings.
        continue;
      }
      if (_figures.Findings.size() < kMostFindingsShown) {
        _figures.Findings.push_back(
            fmt::format("{}: {}: {}", name, NameOf(finding.Kind), finding.What));
      }
    }
    for (const Answer* answer : AnswersOf(board)) {
      const auto entry = _lexicon.Entries().find(DecodeUtf8(answer->Letters));
      // One clue that does not say so is enough to count the answer. An answer without clues
      // passes all_of and is left out, which also keeps the call of front() below within bounds.
      if (entry != _lexicon.Entries().end() && entry->second.Abbreviation &&
          !std::ranges::all_of(answer->Clues, SaysAbbreviation)) {
        ++_figures.UnmarkedAbbreviations;
        if (_figures.Findings.size() < kMostFindingsShown)
          _figures.Findings.push_back(fmt::format("{}: abbreviation {} as \"{}\"", name,
                                                  answer->Letters, answer->Clues.front()));
      }
      ++_uses[answer->Letters];
      // Lengths are in code points, not bytes: a letter that takes two bytes in UTF-8 counts once.
      ++_figures.AllLengths[static_cast<int>(CodePointCount(answer->Letters))];
      if (!answer->Clues.empty() && IsFillIn(answer->Clues.front())) {
        // The figure counts each showing, while the set holds an answer with its clue once, for
        // MeasureClues to look up.
        ++_figures.FillInsShown;
        _shownFillIns.emplace(answer->Letters, answer->Clues.front());
      }
    }
    std::map<std::pair<int, int>, int> clueCells;
    for (const auto* list : {&board.Across, &board.Down}) {
      const Cell step = list == &board.Across ? kAcross : kDown;
      // A clue sits one step before the first cell of its answer. With steps of 1,0 across and 0,1
      // down, an across answer at 1,0 and a down answer at 0,1 both lead to cell 0,0, which then
      // holds 2 and counts as shared.
      for (const Answer& answer : *list) ++clueCells[{answer.X - step.x, answer.Y - step.y}];
    }
    _figures.ClueCells += std::ssize(clueCells);
    _figures.SharedClueCells +=
        std::ranges::count_if(clueCells, [](const auto& cell) { return cell.second > 1; });
    _figures.Cells += board.Width * board.Height;
    _figures.EmptyCells += std::ssize(board.Padding);
    const Crossings crossings = CrossingsOf(board);
    _figures.Letters += crossings.Letters;
    _figures.UncrossedLetters += crossings.Uncrossed;
    for (const auto& [answer, crossed] : crossings.IconOnly) {
      const auto length = static_cast<int>(CodePointCount(answer->Letters));
      // Filed by the letters that no other answer crosses: 5 letters crossed at 4 go under 1 and
      // are only counted, 5 letters crossed at 3 go under 2 and are listed as well.
      ++_figures.IconOnlyByUncrossed[length - crossed];
      if (length - crossed > 1) {
        AddGridFinding(fmt::format("{}: icon-only {} crossed at {} of {} letters", name,
                                   answer->Letters, crossed, length));
      }
    }
    if (const auto holes = std::ssize(HolesOf(board)); holes > 0) {
      _figures.Holes += static_cast<int>(holes);
      ++_figures.BoardsWithHoles;
      // A board is themed when it has a category; the comparison adds 1 for such a board and 0 for
      // another.
      _figures.ThemedBoardsWithHoles += !board.Category.empty();
      AddGridFinding(fmt::format("{}: {} empty cells inside the grid", name, holes));
    }
    if (!board.Category.empty()) {
      _figures.ThemedLetters += crossings.Letters;
      _figures.ThemedUncrossedLetters += crossings.Uncrossed;
      ++_figures.ThemedBoards;
      // A theme word counts whether it shows the theme's icon or a clue of its own.
      const auto words = _themeWords.find({board.Category, board.Theme});
      for (const Answer* answer : AnswersOf(board)) {
        ++_figures.ThemedBoardAnswers;
        // When the lexicon has no theme of this category and title, the answers that the board
        // itself marks as themed still count.
        _figures.ThemeAnswers += answer->Themed || (words != _themeWords.end() &&
                                                    words->second.contains(answer->Letters));
      }
    }
  }

  // Once every board has been checked.
  void CountReusedWithFewClues() {
    for (const auto& [letters, uses] : _uses) {
      if (uses <= kFewBoards) continue;
      const auto entry = _lexicon.Entries().find(DecodeUtf8(letters));
      // An answer that the lexicon does not hold counts as one with too few clues. For the others
      // only the clues that ShowableClues lets through are counted, not all that the entry has.
      _figures.ReusedWithFewClues +=
          entry == _lexicon.Entries().end() ||
          std::ssize(ShowableClues(entry->second, _weak, &_lexicon.Signed(), &_lexicon.Words())) <
              kVariedClues;
    }
  }

  // The fill-ins that the boards show, each once, with the clue that they show.
  const std::set<std::pair<std::string, std::string>>& ShownFillIns() const {
    return _shownFillIns;
  }

  // Once every board has been checked: the boards of each word with its plural or variant, or
  // the other forms of its lemma.
  void CountWords(const std::vector<Board>& track) {
    // These two count the track, whereas _uses counts every checked board, also those of sizes
    // that are not on the track and the packaged ones.
    std::map<std::string, int> first;
    std::map<std::string, int> all;
    for (size_t i = 0; i < track.size(); ++i) {
      for (const Answer* answer : AnswersOf(track[i])) {
        ++all[answer->Letters];
        if (i < kFirstBoards) ++first[answer->Letters];
      }
    }
    // The limit on length is written out only because `forms` comes after it. This call leaves the
    // lemmas aside; the ones below take them in.
    std::tie(_figures.MostBoardsOfAWord, _figures.MostBoardsOfAWordWhat) =
        MostOfAWord(_uses, std::numeric_limits<size_t>::max(), /*forms=*/false);
    std::tie(_figures.MostBoardsOfAWordInItsForms, _figures.MostBoardsOfAWordInItsFormsWhat) =
        MostOfAWord(_uses);
    std::tie(_figures.MostTrackBoardsOfAWord, _figures.MostTrackBoardsOfAWordWhat) =
        MostOfAWord(all);
    std::tie(_figures.MostFirstBoardsOfAWord, _figures.MostFirstBoardsOfAWordWhat) =
        MostOfAWord(first);
    std::tie(_figures.MostFirstBoardsOfAShortWord, _figures.MostFirstBoardsOfAShortWordWhat) =
        MostOfAWord(first, kShortWord);
  }

  // Once the track is known: how soon a word comes back in any of its forms or family over its
  // first kFreshBoards, and how many answers were seen before so.
  void CountFamilies(const std::vector<Board>& track, const std::vector<std::string>& names) {
    const size_t boards = std::min(track.size(), static_cast<size_t>(kFreshBoards));
    std::map<std::string, std::vector<size_t>> shownOn;
    for (size_t i = 0; i < boards; ++i) {
      // The boards are gone through in order, so each list is sorted, which upper_bound needs
      // further down.
      for (const Answer* answer : AnswersOf(track[i])) shownOn[answer->Letters].push_back(i);
    }
    const WordSet& words = _lexicon.Words();
    const auto comeback = [&](size_t from, const Answer& answer, size_t to, const Answer& kin) {
      const int gap = static_cast<int>(to - from);
      const std::string what =
          fmt::format("{} \"{}\" on {} and {} \"{}\" on {}", answer.Letters, answer.Clues.front(),
                      names[from], kin.Letters, kin.Clues.front(), names[to]);
      // The limit itself is included: boards 4 and 14 are 10 apart and count as near.
      if (gap <= kComebackBoards) {
        ++_figures.NearFamilyComebacks;
        _figures.FamilyComebacks.push_back(what);
      }
      // Zero stands for none found yet. It cannot be a real gap, since both callers pass a later
      // board as `to`. Of equal gaps the first one found stays.
      if (_figures.NearestFamilyComeback == 0 || gap < _figures.NearestFamilyComeback) {
        _figures.NearestFamilyComeback = gap;
        _figures.NearestFamilyComebackWhat = what;
      }
    };
    // The relation is asked of so many pairs that those it cannot join are set aside first.
    std::map<std::string, FamilyTraits> traits;
    // One call below holds two of these references at once. That works because a std::map leaves
    // its elements in place when others are added. Without the written return type the lambda
    // would hand out copies.
    const auto traitsOf = [&](const std::string& letters) -> const FamilyTraits& {
      const auto found = traits.find(letters);
      if (found != traits.end()) return found->second;
      return traits.emplace(letters, FamilyTraitsOf(DecodeUtf8(letters), words)).first->second;
    };
    const auto answerOn = [&](size_t board, const std::string& letters) {
      for (const Answer* answer : AnswersOf(track[board])) {
        if (answer->Letters == letters) return answer;
      }
      // The cast gives both returns the same type, as a lambda without a stated return type
      // requires. The call below does not end up here, because it asks only for boards that
      // shownOn lists for these letters.
      return static_cast<const Answer*>(nullptr);
    };
    for (size_t i = 0; i < boards; ++i) {
      for (const Answer* answer : AnswersOf(track[i])) {
        const std::vector<std::string>& kin = KinOf(answer->Letters);
        // Only the next board that shows each of the kin is taken: a word on boards 3, 7 and 12
        // gives the gaps 4 and 5, but not 9. The kin include the answer itself, so its plain
        // comebacks count too.
        for (const std::string& other : kin) {
          const auto shown = shownOn.find(other);
          if (shown == shownOn.end()) continue;
          const auto next = std::ranges::upper_bound(shown->second, i);
          if (next != shown->second.end()) comeback(i, *answer, *next, *answerOn(*next, other));
        }
        // Within kComebackBoards the shown clues tell the rest, as the maker asks them: RENT as
        // "torn" after REND is its form, AMEN as "así sea" after AME a word of its own.
        const std::u32string letters = DecodeUtf8(answer->Letters);
        for (size_t j = i + 1; j < boards && j <= i + kComebackBoards; ++j) {
          for (const Answer* later : AnswersOf(track[j])) {
            // The kin were dealt with above at their next board, and would be counted a second
            // time here.
            if (std::ranges::count(kin, later->Letters) > 0 ||
                !MayBeOfOneFamily(traitsOf(answer->Letters), traitsOf(later->Letters))) {
              continue;
            }
            // The outcome hangs on the two clues shown, so each board in the window is asked, not
            // just the next one with these letters.
            if (AreOfOneFamily(letters, DecodeUtf8(later->Letters), words, answer->Clues.front(),
                               later->Clues.front())) {
              comeback(i, *answer, j, *later);
            }
          }
        }
      }
    }
    for (const int after : kRepeatsAfter) {
      std::set<std::string> seen;
      int total = 0;
      int again = 0;
      for (int played = 0; played < after && !track.empty(); ++played) {
        for (const Answer* answer : AnswersOf(track[played % track.size()])) {
          ++total;
          // Asked before the answer is added to `seen`: it is among its own kin, and would
          // otherwise count as met before on its very first board.
          again += std::ranges::any_of(KinOf(answer->Letters),
                                       [&](const std::string& kin) { return seen.contains(kin); });
          seen.insert(answer->Letters);
        }
      }
      // An empty track gives 0 here, while MeasureRepeats then returns no entries at all.
      _figures.FamilySeenAfter[after] = total == 0 ? 0 : 1.0 * again / total;
    }
  }

  // Called once for each place on the track. Lengths and Answers therefore describe what a player
  // meets there, while AllLengths, filled by Check, covers every board.
  void Track(const Board& board) {
    ++_figures.TrackBoards;
    const Crossings crossings = CrossingsOf(board);
    _figures.TrackLetters += crossings.Letters;
    _figures.TrackUncrossedLetters += crossings.Uncrossed;
    bool hasLong = false;
    for (const Answer* answer : AnswersOf(board)) {
      const auto length = static_cast<int>(CodePointCount(answer->Letters));
      ++_figures.Answers;
      ++_figures.Lengths[length];
      hasLong = hasLong || length >= kLongAnswer;
    }
    // Width and height must each reach their own limit; a board that is wide enough but too low is
    // not big, whatever its area.
    if (board.Width >= kBigBoard.x && board.Height >= kBigBoard.y) {
      ++_figures.BigBoards;
      _figures.BigBoardsWithoutLong += !hasLong;
    }
  }

 private:
  // A board never shows two forms of one word, so a word's boards are its answers' added up.
  // `longest`: only words of so many letters or fewer, with their plurals and other forms.
  // `forms`: with the other forms of its lemmas, not only its plural and variants.
  std::pair<int, std::string> MostOfAWord(const std::map<std::string, int>& uses,
                                          size_t longest = std::numeric_limits<size_t>::max(),
                                          bool forms = true) const {
    const WordSet& words = _lexicon.Words();
    std::pair<int, std::string> most;
    for (const auto& [letters, count] : uses) {
      const std::u32string word = DecodeUtf8(letters);
      // The limit holds for the word that a group is built around, not for what joins it. With a
      // limit of 4, a plural of 5 letters is still added to its singular, but gets no groups of
      // its own.
      if (word.size() > longest) continue;
      // Akin answers begin alike, and the map holds them in order.
      std::set<std::string> akin;
      const std::string start = EncodeUtf8(word.substr(0, 2));
      // The map's order keeps answers with the same beginning side by side, so the scan can stop
      // at the first that lacks it. The beginning is two letters, which may be more than two bytes
      // once encoded.
      for (auto other = uses.lower_bound(start);
           other != uses.end() && other->first.starts_with(start); ++other) {
        if (AreOneWord(word, DecodeUtf8(other->first))) akin.insert(other->first);
      }
      // Each lemma that it is a form of is a word with its forms: FUE counts with SER and, apart,
      // with IR.
      std::vector<std::set<std::string>> groups{akin};
      // Without `forms` the list is empty, and only the group of plural and variants remains.
      for (const Lemma& lemma : forms ? words.LemmasOf(word) : std::vector<Lemma>()) {
        const auto answers = words.AnswersOfLemma.find(lemma.Letters);
        if (lemma.Kind != LemmaKind::Form || answers == words.AnswersOfLemma.end()) continue;
        // Each lemma's group starts as a copy of the akin answers, so a plural counts in all of
        // them. The reference is good only until the next emplace_back, which may move the groups.
        std::set<std::string>& ofLemma = groups.emplace_back(akin);
        for (const std::u32string& other : answers->second) {
          const std::vector<Lemma> ofOther = words.LemmasOf(other);
          // Answers without a count are kept out, because uses.at below would throw on them. The
          // second test drops answers that are listed under the lemma in some other way than as a
          // form of it.
          if (uses.contains(EncodeUtf8(other)) &&
              std::ranges::count(ofOther, Lemma{lemma.Letters, LemmaKind::Form}) > 0) {
            ofLemma.insert(EncodeUtf8(other));
          }
        }
      }
      for (const std::set<std::string>& group : groups) {
        int boards = 0;
        std::string what;
        for (const std::string& form : group) {
          boards += uses.at(form);
          what += fmt::format("{}{} {}", what.empty() ? "" : ", ", form, uses.at(form));
        }
        // Groups are compared, not added up: with FUE on 3 boards, SER on 4 and IR on 2, the
        // lemmas of FUE give 7 and 5, not 9. Of equal sums the first stays, in the order of the
        // map.
        if (boards > most.first) most = {boards, what};
      }
    }
    return most;
  }

  // The answer with its plurals and variants, the other forms of its lemmas and the answers of
  // its family, as the maker keeps them apart.
  const std::vector<std::string>& KinOf(const std::string& letters) {
    // CountFamilies asks for the same letters many times, so each list is worked out once. The
    // returned reference stays valid while other lists are added, as a std::map does not move its
    // elements.
    const auto cached = _kin.find(letters);
    if (cached != _kin.end()) return cached->second;
    std::vector<std::string>& kin = _kin[letters];
    const std::u32string word = DecodeUtf8(letters);
    const auto entry = _lexicon.Entries().find(word);
    // The word comes first, so that it is among its own kin even when the lexicon lacks it. A set,
    // because the three searches below can find the same answer more than once.
    std::set<std::u32string> found{word};
    const WordSet& words = _lexicon.Words();
    if (entry != _lexicon.Entries().end()) {
      for (const Entry* other : entry->second.SameWord) found.insert(other->Letters);
    }
    const std::u32string start = word.substr(0, 2);
    // The same scan as in MostOfAWord, but over the whole lexicon, not just the answers that
    // boards show.
    for (auto other = _lexicon.Entries().lower_bound(start);
         other != _lexicon.Entries().end() && other->first.starts_with(start); ++other) {
      if (AreOneWord(word, other->first)) found.insert(other->first);
    }
    // All lemmas feed one list here, where MostOfAWord keeps a group for each: for a comeback it
    // is enough that two answers share any one of them.
    for (const Lemma& lemma : words.LemmasOf(word)) {
      const auto answers = words.AnswersOfLemma.find(lemma.Letters);
      if (answers == words.AnswersOfLemma.end()) continue;
      for (const std::u32string& other : answers->second) {
        if (AreFormsOfOneWord(word, other, words)) found.insert(other);
      }
    }
    for (const std::u32string& other : found) kin.push_back(EncodeUtf8(other));
    return kin;
  }

  void AddGridFinding(std::string finding) {
    if (_figures.GridFindings.size() < kMostFindingsShown) {
      _figures.GridFindings.push_back(std::move(finding));
    }
  }

  // The caller's object, written to directly; nothing has to be collected from Measure at the end.
  LanguageFigures& _figures;
  const Lexicon& _lexicon;
  const WeakClues& _weak;
  std::map<std::string, int> _uses;  // boards by answer
  std::set<std::pair<std::string, std::string>> _shownFillIns;
  // Letters of a theme's answers, by category and title.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> _themeWords;
  // Filled by KinOf when an answer is first asked for.
  std::map<std::string, std::vector<std::string>> _kin;
};

// Shares of the answers met on the first boards played that were met before, alone and with the
// same clue. Each number of boards is counted afresh from the start of the track; on a track of 60
// boards, the count after 100 meets the first 40 twice.
std::map<int, Repeats> MeasureRepeats(const std::vector<Board>& track) {
  std::map<int, Repeats> repeats;
  if (track.empty()) return repeats;
  for (const int boards : kRepeatsAfter) {
    std::set<std::string> answers;
    std::set<std::pair<std::string, std::string>> clues;
    int total = 0;
    int seen = 0;
    int seenWithClue = 0;
    for (int played = 0; played < boards; ++played) {
      // A player who has played every board meets the first one again.
      for (const Answer* answer : AnswersOf(track[played % track.size()])) {
        ++total;
        seen += !answers.insert(answer->Letters).second;
        // insert and emplace report false for what is already there, so the negation adds 1 for a
        // repeat. An answer seen with its clue was also seen without regard to it, so this count
        // cannot exceed the other.
        seenWithClue += !clues.emplace(answer->Letters, answer->Clues.front()).second;
      }
    }
    repeats[boards] = {1.0 * seen / total, 1.0 * seenWithClue / total};
  }
  return repeats;
}

// `names` are the boards' names on the track, in its order.
void MeasureComebacks(const std::vector<Board>& track, const std::vector<std::string>& names,
                      LanguageFigures& figures) {
  std::map<std::string, std::vector<int>> shownOn;  // boards of the track by answer
  for (size_t index = 0; index < track.size(); ++index) {
    for (const Answer* answer : AnswersOf(track[index])) {
      shownOn[answer->Letters].push_back(static_cast<int>(index));
    }
  }
  const auto boards = static_cast<int>(track.size());
  for (const auto& [letters, shown] : shownOn) {
    for (size_t i = 0; i < shown.size(); ++i) {
      // After the last board that shows it, the answer comes back on the first, a lap later.
      const bool lastShown = i + 1 == shown.size();
      const int from = shown[i];
      // On a track of 50 boards, an answer on 5 and 45 has the gaps 40 and, over the end of the
      // lap, 5 + 50 - 45 = 10, which is still near. An answer on a single board has a gap of the
      // full 50.
      const int to = lastShown ? shown.front() + boards : shown[i + 1];
      const int gap = to - from;
      figures.NearComebacks += gap <= kComebackBoards;
      if (figures.NearestComeback == 0 || gap < figures.NearestComeback) {
        figures.NearestComeback = gap;
        // The board of the next lap lies past the end of `names`; the remainder brings it back, as
        // 55 to 5 on a track of 50.
        figures.NearestComebackWhat =
            fmt::format("{} on {} and {}", letters, names[from], names[to % boards]);
      }
    }
  }
}

// Name and group joined, so that buckets can be compared as plain strings. A bucket without a
// group gets the same key as one whose group is empty: a name of 5x6 gives "5x6/".
std::string BucketKey(const Json& bucket) {
  return GetMember<std::string>(bucket, "name") + "/" +
         TryGetMember<std::string>(bucket, "group").value_or("");
}

void MeasureClues(const Lexicon& lexicon, const Dictionaries& dictionaries,
                  const std::set<std::pair<std::string, std::string>>& shown,
                  LanguageFigures& figures) {
  const LexiconCheck check = CheckClues(lexicon, dictionaries);
  for (const ClueCheck& clue : check.Clues) {
    if (!clue.FillIn) continue;
    ++figures.FillIns;
    const size_t rivals = clue.Rivals.Count();
    // The pair must match what Check stored, the answer in UTF-8 with the exact text of the clue.
    if (rivals > 0 && shown.contains({EncodeUtf8(clue.Answer->Letters), clue.Clue})) {
      figures.ShownFillInsWithRivals.push_back(
          fmt::format("{} {}: {}", EncodeUtf8(clue.Answer->Letters), clue.Clue, rivals));
    }
    // Fill-ins without rivals are filed too, under 0, so the numbers in this map add up to
    // FillIns.
    ++figures.FillInsByRivals[rivals];
    if (rivals > 0) {
      figures.FillInsWithRivals.push_back(
          fmt::format("{} {}: {}", EncodeUtf8(clue.Answer->Letters), clue.Clue, rivals));
    }
  }
  for (const Entry* entry : check.Abbreviations) {
    std::string marked;
    for (const std::string& clue : entry->Clues) {
      // The clues that say so are joined with a bar. An abbreviation that has none is still
      // listed, with nothing after its letters.
      if (SaysAbbreviation(clue)) marked += (marked.empty() ? "" : "|") + clue;
    }
    figures.Abbreviations.push_back(fmt::format("{} {}", EncodeUtf8(entry->Letters), marked));
  }
}

// Reads and checks the boards of the start sequence and of every size, then lays the track out
// from those it kept and measures that. The counts that need all boards come last.
LanguageFigures MeasureLanguage(const fs::path& root, const std::optional<fs::path>& dictionaries,
                                const Json& language) {
  const auto text = [&](const char* name) { return GetMember<std::string>(language, name); };
  LanguageFigures figures{.Locale = text("Language")};
  // The lexicon falls back on kDictionaries, but the check of the clues at the end runs only when
  // the caller gave a path.
  const Lexicon lexicon(root / "lexicons" / figures.Locale, dictionaries.value_or(kDictionaries));
  Measure measure(figures, lexicon);
  const fs::path folder = root / "content" / "boards" / text("Folder");

  const auto named = GetMember<std::vector<std::string>>(language, "SequenceByName");
  std::map<std::string, Board> boards;  // by the track's name of them
  for (const std::string& name : named) {
    const Board board = ReadBoard(folder / text("BoardsFolder") / (name + ".json"));
    measure.Check(board, name);
    boards[name] = board;
  }

  std::set<std::string> allowed;
  for (const Json& bucket : AsArray(language.at("AllowedSizesDefaultTrack"))) {
    allowed.insert(BucketKey(bucket));
  }
  TrackPlan plan{.Named = static_cast<int>(named.size())};
  for (const Json& bucket : AsArray(language.at("SequenceByBucket"))) {
    plan.Ramp.push_back(GetMember<std::string>(bucket, "name"));
  }
  for (const Json& entry : AsArray(language.at("AvailableAmountsPerBucket").at("Amounts"))) {
    const Json& bucket = entry.at("Bucket");
    const auto size = GetMember<std::string>(bucket, "name");
    const auto group = TryGetMember<std::string>(bucket, "group").value_or("");
    const int amount = GetMember<int>(entry, "Amount");
    // Name and group both have to match an allowed bucket. Boards of other buckets are still read
    // and checked, but take no part in the track.
    const bool onTrack = allowed.contains(BucketKey(bucket));
    if (onTrack) plan.Sizes.emplace_back(size, amount);
    for (int index = 0; index < amount; ++index) {
      const std::string name = fmt::format("{}_{}", size, index);
      const Board board =
          ReadBoard(folder / text("BoardsBySizeFolder") / group / size / (name + ".json"));
      // The group goes into the name that findings show, since the same size and index can exist
      // in several groups.
      measure.Check(board, group.empty() ? name : group + "/" + name);
      // The track knows a board by size and index alone, without its group. Only one group of a
      // size may therefore be allowed on it; a second would replace the boards of the first in
      // this map.
      if (onTrack) boards[name] = board;
    }
  }

  std::vector<Board> track;
  std::vector<std::string> names;
  for (const TrackBoard& board : DefaultTrack(plan)) {
    // An empty size marks the start sequence, where the index points into `named`. The other names
    // are put together just as the loop above stored them.
    names.push_back(board.Size.empty() ? named.at(board.Index)
                                       : fmt::format("{}_{}", board.Size, board.Index));
    track.push_back(boards.at(names.back()));
    measure.Track(track.back());
  }
  figures.RepeatsAfter = MeasureRepeats(track);
  MeasureComebacks(track, names, figures);
  measure.CountFamilies(track, names);

  // These boards are checked but are not part of the track. They have to be read before the counts
  // below, which rely on the tallies that Check keeps.
  if (figures.Locale == kPackagedLocale) {
    const Json levels = ParseJson(ReadFileText(root / "content/settings/LevelData.json"));
    for (const auto& name : GetMember<std::vector<std::string>>(levels, "Levels")) {
      measure.Check(ReadBoard(root / "assets/Levels" / (name + ".json")), name);
    }
    const fs::path numbered = root / "assets/Boards";
    // Every entry of this folder is read as a board, so nothing else may lie in it. The entries
    // come in no set order, which changes no count but can change which findings get listed.
    for (const auto& file : fs::directory_iterator(numbered)) {
      measure.Check(ReadBoard(file.path()), file.path().stem().string());
    }
  }
  measure.CountReusedWithFewClues();
  measure.CountWords(track);
  if (dictionaries) {
    // Must follow the last Check, or fill-ins that a later board shows would be missing from the
    // comparison.
    MeasureClues(lexicon, ReadDictionaries(*dictionaries, figures.Locale), measure.ShownFillIns(),
                 figures);
  }
  return figures;
}

// Takes a share, not a percentage: 0.125 gives 12.5%.
std::string Percent(double share) { return fmt::format("{:.1f}%", share * 100); }

}  // namespace

namespace {

// Share of the answers with 3 letters or fewer. One answer of 2 letters, two of 3 and three of 5
// give 3 of 6, or 0.5; with no answers it is 0.
double ShortShareOf(const std::map<int, int>& lengths) {
  int all = 0;
  int short_ = 0;
  for (const auto& [length, count] : lengths) {
    all += count;
    short_ += length <= 3 ? count : 0;
  }
  return all == 0 ? 0 : 1.0 * short_ / all;
}

}  // namespace

double LanguageFigures::ShortShare() const { return ShortShareOf(Lengths); }

double LanguageFigures::AllShortShare() const { return ShortShareOf(AllLengths); }

// Goes by the letters left uncrossed, not by the length of the answer: 5 answers under 0, 3 under
// 1, 2 under 2 and 1 under 4 give 3.
int LanguageFigures::IconOnlyShort() const {
  int count = 0;
  for (const auto& [uncrossed, answers] : IconOnlyByUncrossed) count += uncrossed > 1 ? answers : 0;
  return count;
}

// Each length weighs by its answers: two of 3 letters and one of 6 give 12 / 3 = 4. This relies on
// Track raising Answers and Lengths together.
double LanguageFigures::MeanLength() const {
  int letters = 0;
  for (const auto& [length, count] : Lengths) letters += length * count;
  return Answers == 0 ? 0 : 1.0 * letters / Answers;
}

// Without a locale every language of the setting is measured. A locale that the setting does not
// hold gives an empty list and no error.
std::vector<LanguageFigures> MeasureCollection(const fs::path& root,
                                               const std::optional<fs::path>& dictionaries,
                                               const std::optional<std::string>& locale) {
  const Json setting =
      ParseJson(ReadFileText(root / "content/settings/RemoteLevelDataLocalised.json"));
  std::vector<LanguageFigures> languages;
  for (const Json& language : AsArray(setting.at("Languages"))) {
    if (locale && GetMember<std::string>(language, "Language") != *locale) continue;
    languages.push_back(MeasureLanguage(root, dictionaries, language));
  }
  return languages;
}

std::string ToReportText(const std::vector<LanguageFigures>& languages) {
  std::string text;
  for (const LanguageFigures& f : languages) {
    text +=
        fmt::format("{}: {} boards on the track, {} answers\n", f.Locale, f.TrackBoards, f.Answers);
    std::string mix;
    for (const auto& [length, count] : f.Lengths) {
      // Needs no guard against zero: Track raises Answers with every length, so without answers
      // there is no length to go through.
      mix += fmt::format(" {}:{}", length, Percent(1.0 * count / f.Answers));
    }
    text += fmt::format("  lengths{}; 2 and 3 letters {} (over every board {}); mean {:.2f}\n", mix,
                        Percent(f.ShortShare()), Percent(f.AllShortShare()), f.MeanLength());
    text += fmt::format("  boards of 8x9 and up: {}, without an answer of 7 or more: {}\n",
                        f.BigBoards, f.BigBoardsWithoutLong);
    for (const auto& [boards, repeats] : f.RepeatsAfter) {
      text +=
          fmt::format("  after {} boards: {} of the answers seen before, {} with the same clue\n",
                      boards, Percent(repeats.Answers), Percent(repeats.Clues));
    }
    text += fmt::format(
        "  themed boards: {}, of their answers in the theme: {}\n", f.ThemedBoards,
        Percent(f.ThemedBoardAnswers == 0 ? 0 : 1.0 * f.ThemeAnswers / f.ThemedBoardAnswers));
    // The lower bound of 1 turns an empty total into 0% instead of a division by zero.
    text += fmt::format("  clue cells holding two clues: {}; empty cells: {}\n",
                        Percent(1.0 * f.SharedClueCells / std::max(1, f.ClueCells)),
                        Percent(1.0 * f.EmptyCells / std::max(1, f.Cells)));
    text += fmt::format(
        "  uncrossed letters: {} over every board, {} on the track, {} on the themed boards\n",
        Percent(1.0 * f.UncrossedLetters / std::max(1, f.Letters)),
        Percent(1.0 * f.TrackUncrossedLetters / std::max(1, f.TrackLetters)),
        Percent(1.0 * f.ThemedUncrossedLetters / std::max(1, f.ThemedLetters)));
    std::string icons;
    int iconOnly = 0;
    for (const auto& [uncrossed, answers] : f.IconOnlyByUncrossed) {
      icons += fmt::format(" {}:{}", uncrossed, answers);
      iconOnly += answers;
    }
    text += fmt::format(
        "  icon-only answers: {}, by letters uncrossed{}; with more than one uncrossed: {}\n",
        iconOnly, icons, f.IconOnlyShort());
    text += fmt::format("  empty cells inside a grid: {}, on {} boards, of which themed {}\n",
                        f.Holes, f.BoardsWithHoles, f.ThemedBoardsWithHoles);
    text +=
        fmt::format("  nearest comeback of an answer on the track: {} boards ({}); within {}: {}\n",
                    f.NearestComeback, f.NearestComebackWhat, kComebackBoards, f.NearComebacks);
    for (const std::string& finding : f.GridFindings) text += "    " + finding + "\n";
    text += fmt::format(
        "  over the first {} boards, nearest comeback of a word in any of its forms or family: "
        "{} boards ({}); within {}: {}\n",
        kFreshBoards, f.NearestFamilyComeback, f.NearestFamilyComebackWhat, kComebackBoards,
        f.NearFamilyComebacks);
    for (const std::string& what : f.FamilyComebacks) text += "    " + what + "\n";
    for (const auto& [boards, share] : f.FamilySeenAfter) {
      text +=
          fmt::format("  after {} boards: {} of the answers seen before in any form or family\n",
                      boards, Percent(share));
    }
    // The figures are const here, so the map is searched, not indexed. A kind of fault that no
    // board had has no entry and is printed as 0, as in the list of checks below.
    const auto unsignedShown = f.Faults.find(Fault::UnsignedClue);
    text += fmt::format(
        "  clues of the lexicon that no editor signed: {} of {}; of those shown on a board: {}\n",
        f.UnsignedClues, f.Clues, unsignedShown == f.Faults.end() ? 0 : unsignedShown->second);
    text += fmt::format("  answers on more than {} boards with fewer than {} clues: {}\n",
                        kFewBoards, kVariedClues, f.ReusedWithFewClues);
    for (const Fault fault : kFaults) {
      const auto found = f.Faults.find(fault);
      text += fmt::format("  check for {}: {}\n", NameOf(fault),
                          found == f.Faults.end() ? 0 : found->second);
    }
    text += fmt::format("  abbreviations shown with a clue that does not say so: {}\n",
                        f.UnmarkedAbbreviations);
    for (const std::string& finding : f.Findings) text += "    " + finding + "\n";
    text += fmt::format("  clues that hold a word of their answer's family: {}\n",
                        f.FamilyInClues.size());
    for (const std::string& finding : f.FamilyInClues) text += "    " + finding + "\n";
    text += fmt::format(
        "  most boards of one word with its plural or variant: {} ({}); on the "
        "first {} boards of the track: {} ({}), of a word of {} letters or fewer: {} ({})\n",
        f.MostBoardsOfAWord, f.MostBoardsOfAWordWhat, kFirstBoards, f.MostFirstBoardsOfAWord,
        f.MostFirstBoardsOfAWordWhat, kShortWord, f.MostFirstBoardsOfAShortWord,
        f.MostFirstBoardsOfAShortWordWhat);
    text += fmt::format("  most boards of one word in its forms: {} ({}); of the track: {} ({})\n",
                        f.MostBoardsOfAWordInItsForms, f.MostBoardsOfAWordInItsFormsWhat,
                        f.MostTrackBoardsOfAWord, f.MostTrackBoardsOfAWordWhat);
    text += fmt::format("  fill-ins shown over every board: {}\n", f.FillInsShown);
    // Leaves out all that follows, the abbreviations included. A line that does not depend on the
    // dictionaries belongs above this one.
    if (f.FillIns == 0) continue;  // the clues were not checked
    std::string byRivals;
    for (const auto& [rivals, count] : f.FillInsByRivals) {
      byRivals += fmt::format(" {}:{}", rivals, count);
    }
    text += fmt::format(
        "  fill-ins that a board can show: {}, by rivals that the dictionaries "
        "give{}; with any: {}\n",
        f.FillIns, byRivals, f.FillInsWithRivals.size());
    for (const std::string& fillIn : f.FillInsWithRivals) text += "    " + fillIn + "\n";
    text += fmt::format("  of those, shown on a board: {}\n", f.ShownFillInsWithRivals.size());
    for (const std::string& fillIn : f.ShownFillInsWithRivals) text += "    " + fillIn + "\n";
    text +=
        fmt::format("  abbreviations: {}, with the clues that say so\n", f.Abbreviations.size());
    for (const std::string& abbreviation : f.Abbreviations) text += "    " + abbreviation + "\n";
  }
  return text;
}

}  // namespace tessary::boards
