#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <span>

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/random/guid.h"
#include "platform/core/random/random.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/board_maker.h"
#include "tools/boards/clue_fit.h"
#include "tools/boards/dictionaries.h"
#include "tools/boards/editorial.h"
#include "tools/boards/filler.h"
#include "tools/boards/layout.h"
#include "tools/boards/rivals.h"
#include "tools/boards/track.h"
#include "tools/boards/track_report.h"

namespace tessary::boards {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

fs::path LexiconFolder(const std::string& locale) {
  return fs::canonical(InstallPaths::Content()).parent_path() / "lexicons" / locale;
}

// A board's cells as its answers alone imply them, worked out apart from the maker's Layout.
class Grid {
 public:
  explicit Grid(const Board& board) : _board(board) {
    for (const Answer& answer : board.Across) Lay(answer, kAcross);
    for (const Answer& answer : board.Down) Lay(answer, kDown);
  }

  double LetterShare() const { return 1.0 * _letters.size() / (_board.Width * _board.Height); }
  const std::set<std::string>& Answers() const { return _answers; }

  void ExpectSound() const {
    std::multiset<Key> padding;
    for (const Cell& cell : _board.Padding) padding.insert(KeyOf(cell));
    EXPECT_EQ(_letters.size() + _clues.size() + padding.size(), _board.Width * _board.Height);

    for (Cell cell(0); cell.y < _board.Height; ++cell.y) {
      for (cell.x = 0; cell.x < _board.Width; ++cell.x) {
        const Key key = KeyOf(cell);
        EXPECT_EQ(_letters.count(key) + _clues.count(key) + padding.count(key), 1u)
            << "at " << cell.x << "," << cell.y;
        EXPECT_EQ(RunAt(cell, kAcross), AnswerAt(_board.Across, cell));
        EXPECT_EQ(RunAt(cell, kDown), AnswerAt(_board.Down, cell));
      }
    }
    for (const auto& [key, answers] : _clues) {
      for (const Answer* answer : answers) ExpectFairClue(*answer, answers.size() > 1);
    }
  }

 private:
  using Key = std::pair<int, int>;
  static Key KeyOf(Cell cell) { return {cell.x, cell.y}; }

  void Lay(const Answer& answer, Cell step) {
    EXPECT_TRUE(_answers.insert(answer.Letters).second) << answer.Letters << " is there twice";
    Cell cell(answer.X, answer.Y);
    _clues[KeyOf(cell - step)].push_back(&answer);
    for (const char32_t letter : DecodeUtf8(answer.Letters)) {
      EXPECT_EQ(_letters.emplace(KeyOf(cell), letter).first->second, letter) << answer.Letters;
      cell += step;
    }
  }

  std::string RunAt(Cell cell, Cell step) const {
    if (_letters.contains(KeyOf(cell - step))) return "";
    std::u32string run;
    for (; _letters.contains(KeyOf(cell)); cell += step) run += _letters.at(KeyOf(cell));
    return run.size() > 1 ? EncodeUtf8(run) : "";
  }

  static std::string AnswerAt(const std::vector<Answer>& answers, Cell cell) {
    std::string found;
    for (const Answer& answer : answers) {
      if (Cell(answer.X, answer.Y) == cell) found += answer.Letters;
    }
    return found;
  }

  static void ExpectFairClue(const Answer& answer, bool sharesCell) {
    SCOPED_TRACE(answer.Letters);
    ASSERT_EQ(answer.Clues.size(), 1u);
    const std::string& clue = answer.Clues.front();
    EXPECT_FALSE(GivesAway(clue, DecodeUtf8(answer.Letters)));
    EXPECT_TRUE(sharesCell ? FitsHalfCell(clue) : FitsWholeCell(clue)) << clue;
    if (sharesCell) {
      EXPECT_TRUE(answer.Pictures.empty() && answer.WordLengths.empty() && !answer.Themed);
    }
    if (!answer.WordLengths.empty()) {
      EXPECT_EQ(std::reduce(answer.WordLengths.begin(), answer.WordLengths.end()),
                CodePointCount(answer.Letters));
    }
    for (const std::string& picture : answer.Pictures) {
      for (const char* folder : {"content/boards/pictures", "assets/Sprites"}) {
        EXPECT_TRUE(fs::exists(InstallPaths::Generated() / folder / (picture + ".png")));
      }
    }
  }

  const Board& _board;
  std::map<Key, char32_t> _letters;
  std::map<Key, std::vector<const Answer*>> _clues;
  std::set<std::string> _answers;
};

// Checks boards one by one and keeps the figures of the set.
struct Survey {
  std::set<std::set<std::string>> Boards;
  std::set<std::string> Answers;
  std::set<std::string> Categories;
  double LetterShares = 0;
  int Pictures = 0;
  int Phrases = 0;

  Board Add(const fs::path& folder, const std::string& name, const std::string& category = "") {
    const fs::path file = folder / (name + ".json");
    SCOPED_TRACE(file.string());
    const auto board = FromJsonText<Board>(ReadFileText(file));
    const Grid grid(board);
    grid.ExpectSound();
    EXPECT_TRUE(Boards.insert(grid.Answers()).second) << "another board has the same answers";
    Answers.insert(grid.Answers().begin(), grid.Answers().end());
    LetterShares += grid.LetterShare();

    int themed = 0;
    for (const auto* answers : {&board.Across, &board.Down}) {
      for (const Answer& answer : *answers) {
        themed += answer.Themed;
        Pictures += !answer.Pictures.empty();
        Phrases += !answer.WordLengths.empty();
      }
    }
    EXPECT_EQ(board.Category, category);
    EXPECT_EQ(themed > 0, !category.empty());
    if (!category.empty()) Categories.insert(category);
    return board;
  }

  // Follows a language's entry in the settings to its files, as the game does.
  void AddLanguage(const Json& language) {
    const auto text = [&](const char* name) { return GetMember<std::string>(language, name); };
    const fs::path folder = InstallPaths::Content() / "boards" / text("Folder");
    for (const auto& name : GetMember<std::vector<std::string>>(language, "SequenceByName")) {
      Add(folder / text("BoardsFolder"), name);
    }
    for (const Json& entry : AsArray(language.at("AvailableAmountsPerBucket").at("Amounts"))) {
      const Json& bucket = entry.at("Bucket");
      const auto size = GetMember<std::string>(bucket, "name");
      const auto group = TryGetMember<std::string>(bucket, "group").value_or("");
      const auto tags = TryGetMember<std::vector<std::string>>(bucket, "tags");
      for (int index = 0; index < GetMember<int>(entry, "Amount"); ++index) {
        const Board board = Add(folder / text("BoardsBySizeFolder") / group / size,
                                fmt::format("{}_{}", size, index), tags ? tags->at(0) : "");
        EXPECT_EQ(fmt::format("{}x{}", board.Width, board.Height), size);
      }
    }
  }
};

Json ReadSetting(const std::string& key) {
  return ParseJson(ReadFileText(InstallPaths::Content() / "settings" / (key + ".json")));
}

TEST(Boards, EveryServedBoardIsSoundAndEachLanguageIsVaried) {
  struct Least {
    size_t Boards;
    size_t Answers;
  };
  const std::map<std::string, Least> least = {{"en_US", {300, 2500}}, {"es_ES", {60, 600}}};
  const Json setting = ReadSetting("RemoteLevelDataLocalised");
  ASSERT_EQ(AsArray(setting.at("Languages")).size(), least.size());

  for (const Json& language : AsArray(setting.at("Languages"))) {
    const auto locale = GetMember<std::string>(language, "Language");
    SCOPED_TRACE(locale);
    Survey survey;
    survey.AddLanguage(language);
    EXPECT_GE(survey.Boards.size(), least.at(locale).Boards);
    EXPECT_GE(survey.Answers.size(), least.at(locale).Answers);
    EXPECT_GE(survey.LetterShares / survey.Boards.size(), 0.6);
    EXPECT_GE(survey.Categories.size(), 4u);
    EXPECT_GT(survey.Pictures, 0);
    EXPECT_GT(survey.Phrases, 0);
  }
}

TEST(Boards, PackagedBoardsAreSoundAndNeedNoDownloads) {
  Survey survey;
  for (const auto& name : GetMember<std::vector<std::string>>(ReadSetting("LevelData"), "Levels")) {
    survey.Add(InstallPaths::Assets() / "Levels", name);
  }
  const fs::path numbered = InstallPaths::Assets() / "Boards";
  const auto count = std::distance(fs::directory_iterator(numbered), {});
  for (int index = 0; index < count; ++index) survey.Add(numbered, fmt::format("board_{}", index));
  EXPECT_GT(count, 0);
  EXPECT_GT(std::ssize(survey.Boards), count);
  EXPECT_EQ(survey.Pictures, 0);
}

TEST(BoardMaker, MakesSoundBoardsThatDependOnlyOnTheSeed) {
  const Lexicon lexicon(LexiconFolder("en_US"));
  const auto make = [&](uint64_t seed) {
    const Board board = BoardMaker(lexicon, seed).Make({.Size = {6, 7}, .Pictures = 1});
    Grid(board).ExpectSound();
    return ToLevelText(board);
  };
  const std::string first = make(1);
  EXPECT_EQ(make(1), first);
  EXPECT_NE(make(2), first);

  // Filling several layouts at once makes the very boards that one after another would.
  const auto track = [&](int threads) {
    BoardMaker maker(lexicon, 3, kMostBoardsOfAWord, nullptr, threads);
    std::string boards;
    for (int board = 0; board < 2; ++board) {
      boards += ToLevelText(maker.Make({.Size = {6, 7}, .Pictures = 1, .OnTrack = true}));
    }
    return boards;
  };
  EXPECT_EQ(track(4), track(1));
}

TEST(Layout, WholeFirstLinesRunTheFullWidthAndHeight) {
  Random random(3);
  int made = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const std::optional<Layout> layout = Layout::Make({8, 9}, 500, random, true);
    if (!layout) continue;
    ++made;
    const std::vector<Slot> slots = layout->Slots();
    const auto has = [&](Cell step, int length) {
      return std::ranges::any_of(slots, [&](const Slot& slot) {
        return slot.Start == Cell(1, 1) && slot.Step == step && slot.Length == length;
      });
    };
    EXPECT_TRUE(has(kAcross, 7));
    EXPECT_TRUE(has(kDown, 8));
  }
  EXPECT_GT(made, 0);
}

// A square of two by two that AN TO / AT NO fill, and IT SO / IS TO as well.
struct TwoByTwo {
  TwoByTwo() {
    for (const char32_t* letters : {U"AN", U"TO", U"AT", U"NO", U"IT", U"SO", U"IS"})
      words[letters] = Entry{.Letters = letters};
    candidates = {ListOf({U"AN", U"IT"}), ListOf({U"TO", U"SO"}), ListOf({U"AT", U"IS"}),
                  ListOf({U"NO", U"TO"})};
  }

  Candidates ListOf(std::initializer_list<const char32_t*> letters) {
    Candidates list;
    for (const char32_t* word : letters) list.push_back(&words.at(word));
    return list;
  }

  static std::string Letters(const std::optional<std::vector<const Entry*>>& fill) {
    std::string text;
    for (const Entry* entry : fill.value()) text += EncodeUtf8(entry->Letters) + " ";
    return text;
  }

  std::map<std::u32string, Entry> words;
  const std::vector<Slot> slots = {
      {{1, 1}, kAcross, 2}, {{1, 2}, kAcross, 2}, {{1, 1}, kDown, 2}, {{2, 1}, kDown, 2}};
  std::vector<Candidates> candidates;
};

TEST(Filler, KeepsTheSameWordOffOneBoard) {
  // AN and AT stand for one word here, as FIRE and FIRESIDE do.
  TwoByTwo square;
  square.words.at(U"AN").SameWord = {&square.words.at(U"AT")};
  square.words.at(U"AT").SameWord = {&square.words.at(U"AN")};
  EXPECT_EQ(TwoByTwo::Letters(Fill(square.slots, square.candidates)), "IT SO IS TO ");
}

TEST(Filler, TakesThemeWordsOverFavouritesWhereTheGoalAsks) {
  TwoByTwo square;
  EXPECT_EQ(TwoByTwo::Letters(Fill(square.slots, square.candidates)), "AN TO AT NO ");
  ThemeGoal theme{
      .Words = {&square.words.at(U"IT"), &square.words.at(U"SO"), &square.words.at(U"IS")},
      .Wanted = 2};
  EXPECT_EQ(TwoByTwo::Letters(Fill(square.slots, square.candidates, &theme)), "IT SO IS TO ");
  theme.Wanted = 4;
  EXPECT_FALSE(Fill(square.slots, square.candidates, &theme));

  std::vector<Candidates> none = square.candidates;
  none[3].clear();
  EXPECT_FALSE(Fill(square.slots, none));
}

TEST(Lexicon, SpanishDropsAccentsButKeepsItsOwnLetter) {
  const Lexicon lexicon(LexiconFolder("es_ES"));
  EXPECT_TRUE(lexicon.Entries().contains(U"ARBOL"));
  EXPECT_TRUE(lexicon.Entries().contains(U"NIÑO"));
  EXPECT_EQ(lexicon.Entries().at(U"TALVEZ").WordLengths, (std::vector{3, 3}));
}

TEST(Lexicon, NamesTheLineOfAnEditorsSlip) {
  const fs::path folder = fs::path(testing::TempDir()) / ("lexicon-" + Guid::NewGuid().ToString());
  fs::create_directories(folder);
  for (const auto& [line, complaint] :
       std::map<std::string, std::string>{{"cat tabby", "listed twice"},
                                          {"dog hound|hot Dogs", "contains its answer"},
                                          {"at \"at last\"", "contains its answer"},
                                          {"dog the oldest friend of mankind", "too long"},
                                          {"dog hound|", "empty clue"},
                                          {"d0g hound", "not all letters"},
                                          {"dog", "nothing after it"}}) {
    std::ofstream(folder / "words.txt") << "# Pets\ncat feline\n" << line << "\n";
    EXPECT_THAT([&] { Lexicon{folder}; }, ThrowsMessage<std::runtime_error>(testing::AllOf(
                                              HasSubstr("words.txt:3"), HasSubstr(complaint))));
  }
  fs::remove_all(folder);
}

// Each language apart, as each takes minutes to measure with the dictionaries.
class ServedTrackTest : public testing::TestWithParam<std::string> {};

TEST_P(ServedTrackTest, MeetsTheEditorialBars) {
  // How far along its track a player gets before the answers come back: the share seen before, and
  // seen before with the same clue, that each language's track may reach by then.
  // And the most boards that one word with its plural may stand on, over all of them and, for a
  // short word in any of its forms, over the first hundred; and one word in its forms over all of
  // them, which the Spanish stock holds to less than three times a word's.
  struct Freshness {
    int Boards;
    double Answers;
    double Clues;
    int MostBoardsOfAWord;
    int MostFirstBoardsOfAShortWord;
    int MostBoardsOfAWordInItsForms;
  };
  const std::map<std::string, Freshness> fresh = {{"en_US", {200, 0.15, 0.05, 8, 5, 10}},
                                                  {"es_ES", {100, 0.20, 0.08, 10, 5, 28}}};
  const fs::path root = fs::canonical(InstallPaths::Content()).parent_path();
  const std::vector<LanguageFigures> languages = MeasureCollection(root, kDictionaries, GetParam());
  ASSERT_EQ(languages.size(), 1u);
  for (const LanguageFigures& figures : languages) {
    const Freshness& bar = fresh.at(figures.Locale);
    // No board shows a fill-in that another word completes.
    EXPECT_GT(figures.FillInsShown, 0);
    EXPECT_THAT(figures.ShownFillInsWithRivals, testing::IsEmpty());
    const Repeats& repeats = figures.RepeatsAfter.at(bar.Boards);
    EXPECT_LE(repeats.Answers, bar.Answers);
    EXPECT_LE(repeats.Clues, bar.Clues);
    EXPECT_GE(figures.TrackBoards, 300);
    EXPECT_LE(figures.ShortShare(), 0.25);
    EXPECT_LT(figures.AllShortShare(), 0.25);
    EXPECT_LE(figures.MostBoardsOfAWord, bar.MostBoardsOfAWord) << figures.MostBoardsOfAWordWhat;
    // Every clue shown has been read and signed, and over the first boards no word comes back in
    // any of its forms or family within the comeback's boards.
    EXPECT_FALSE(figures.Faults.contains(Fault::UnsignedClue));
    EXPECT_GT(figures.NearestFamilyComeback, kComebackBoards) << figures.NearestFamilyComebackWhat;
    EXPECT_LE(figures.MostFirstBoardsOfAShortWord, bar.MostFirstBoardsOfAShortWord)
        << figures.MostFirstBoardsOfAShortWordWhat;
    EXPECT_LE(figures.MostBoardsOfAWordInItsForms, bar.MostBoardsOfAWordInItsForms)
        << figures.MostBoardsOfAWordInItsFormsWhat;
    EXPECT_EQ(figures.UnmarkedAbbreviations, 0);
    EXPECT_GT(figures.BigBoards, 0);
    EXPECT_EQ(figures.BigBoardsWithoutLong, 0);
    EXPECT_TRUE(figures.Faults.empty()) << testing::PrintToString(figures.Findings);
    EXPECT_EQ(figures.ReusedWithFewClues, 0);
    // A third of a themed board's answers are its theme's where the grid allows, three in ten at
    // the least over all of them.
    EXPECT_GE(figures.ThemeAnswers * 10, figures.ThemedBoardAnswers * 3);
    // Fewer than nine cells in a hundred left empty.
    EXPECT_LT(figures.EmptyCells, 0.09 * figures.Cells);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ServedTrackTest, testing::Values("en_US", "es_ES"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

TEST(Boards, ServedGridsGiveEveryAnswerCrossingsAndKeepAnswersApart) {
  const fs::path root = fs::canonical(InstallPaths::Content()).parent_path();
  const std::vector<LanguageFigures> languages = MeasureCollection(root);
  ASSERT_EQ(languages.size(), 2u);
  for (const LanguageFigures& figures : languages) {
    SCOPED_TRACE(figures.Locale);
    const std::string findings = testing::PrintToString(figures.GridFindings);
    EXPECT_GT(figures.IconOnlyByUncrossed.size(), 0u);
    EXPECT_EQ(figures.IconOnlyShort(), 0) << findings;
    EXPECT_GT(figures.ThemedBoards, 0);
    EXPECT_EQ(figures.ThemedBoardsWithHoles, 0) << findings;
    // As the lexicons' notes say: about one letter in nine uncrossed on the track, one in five on
    // the themed boards.
    EXPECT_NEAR(1.0 * figures.TrackUncrossedLetters / figures.TrackLetters, 1.0 / 9, 0.03);
    EXPECT_NEAR(1.0 * figures.ThemedUncrossedLetters / figures.ThemedLetters, 1.0 / 5, 0.04);
    EXPECT_EQ(figures.NearComebacks, 0) << figures.NearestComebackWhat;
    EXPECT_GT(figures.NearestComeback, kComebackBoards) << figures.NearestComebackWhat;
  }
}

Answer Plain(std::string letters, std::string clue) {
  return {.Letters = std::move(letters), .Clues = {std::move(clue)}};
}

TEST(Board, CountsUncrossedLettersTheCrossingsOfIconOnlyAnswersAndHoles) {
  // . C . T    CAT across, COW and TEN down, and WAN across with its theme's icon alone. The
  // C A T      middle cell holds neither a letter nor a clue: it is a hole.
  // . O . E
  // W A N
  const auto at = [](Answer answer, int x, int y) {
    answer.X = x;
    answer.Y = y;
    return answer;
  };
  Answer wan = at(Plain("WAN", ""), 1, 3);
  wan.Themed = true;
  const Board board{
      .Width = 4,
      .Height = 4,
      .Padding = {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
      .Across = {at(Plain("CAT", "feline"), 1, 1), wan},
      .Down = {at(Plain("COW", "milk giver"), 1, 1), at(Plain("TEN", "a dime"), 3, 1)}};
  const Crossings crossings = CrossingsOf(board);
  EXPECT_EQ(crossings.Letters, 8);
  EXPECT_EQ(crossings.Uncrossed, 4);  // both As, O and E
  ASSERT_EQ(crossings.IconOnly.size(), 1u);
  EXPECT_EQ(crossings.IconOnly[0].first->Letters, "WAN");
  EXPECT_EQ(crossings.IconOnly[0].second, 2);
  EXPECT_THAT(HolesOf(board), testing::ElementsAre(Cell(2, 2)));
}

TEST(Editorial, RefusesEachPlantedFault) {
  const WeakClues weak = {{U"GO", "board game"}};
  const Board clean{.Across = {Plain("HEN", "farm bird"), Plain("CAT", "purring pet")},
                    .Down = {Plain("GO", "depart"), Plain("SEVENTY", "three score and ten")}};
  ASSERT_THAT(FindFaults(clean, weak), testing::IsEmpty());

  const std::vector<std::pair<Answer, Fault>> planted = {
      {Plain("CATS", "tabbies"), Fault::AkinAnswers},
      {Plain("HENS", "layers"), Fault::AkinAnswers},
      {Plain("EIGHTY", "eight tens"), Fault::StemInClue},
      {Plain("TENS", "a few tens"), Fault::StemInClue},
      {Plain("SHADES", "shadows"), Fault::StemInClue},
      {Plain("VIOLA", "violin's cousin"), Fault::StemInClue},
      {Plain("EGG", "a hen's gift"), Fault::AnswerInAnotherClue},
      {Plain("NAP", "go to sleep"), Fault::AnswerInAnotherClue},
      {Plain("EAR", "purring sound sense"), Fault::SharedClueWord},
  };
  for (const auto& [answer, fault] : planted) {
    SCOPED_TRACE(answer.Letters);
    Board board = clean;
    board.Down.push_back(answer);
    const std::vector<Finding> findings = FindFaults(board, weak);
    EXPECT_TRUE(std::ranges::any_of(findings, [&](const Finding& f) { return f.Kind == fault; }));
  }

  Board weakClue = clean;
  weakClue.Down[0].Clues = {"board game"};
  const std::vector<Finding> findings = FindFaults(weakClue, weak);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].Kind, Fault::WeakClue);
}

// The maker picks clues with ClashesWithBoard so that FindFaults has nothing to refuse.
TEST(Editorial, AClashingClueIsOneThatWouldHaveItsBoardRefused) {
  const Board clean{.Across = {Plain("HEN", "farm bird"), Plain("CAT", "purring pet")},
                    .Down = {Plain("GO", "depart"), Plain("SEVENTY", "three score and ten")}};
  std::vector<std::u32string> answers;
  std::set<std::u32string> taken;
  for (const auto* list : {&clean.Across, &clean.Down}) {
    for (const Answer& answer : *list) {
      answers.push_back(DecodeUtf8(answer.Letters));
      std::ranges::move(LongWordsOf(answer.Clues.front()), std::inserter(taken, taken.end()));
    }
  }
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"EGG", "a hen's gift", true},        {"EGG", "omelet need", false},
      {"NAP", "go to sleep", true},         {"NAP", "short sleep", false},
      {"EAR", "purring sound sense", true}, {"EAR", "listening organ", false},
      {"OWL", "night bird", false},         {"OWL", "farm-free hooter", false},
      {"DEN", "score of lions", true},      {"DEN", "lion's home", false},
  };
  for (const auto& [letters, clue, clashes] : cases) {
    SCOPED_TRACE(letters + " \"" + clue + "\"");
    EXPECT_EQ(ClashesWithBoard(clue, answers, taken), clashes);
    Board board = clean;
    board.Down.push_back(Plain(letters, clue));
    EXPECT_EQ(!FindFaults(board, {}).empty(), clashes);
  }
}

TEST(Editorial, AkinWordsIncludeShortStemsAndVariants) {
  const std::tuple<std::u32string, std::u32string, bool> cases[] = {
      {U"CD", U"CDS", true},        {U"AD", U"ADS", true},      {U"AX", U"AXE", true},
      {U"NO", U"NOPE", true},       {U"BAKES", U"BAKED", true}, {U"CAT", U"CAT", true},
      {U"CAT", U"DOG", false},      {U"AT", U"TA", false},      {U"STAR", U"STARTLE", false},
      {U"SEVEN", U"SEVENTY", true}, {U"ERA", U"ERR", false},
  };
  for (const auto& [a, b, akin] : cases) {
    EXPECT_EQ(AreAkin(a, b), akin) << EncodeUtf8(a) << " " << EncodeUtf8(b);
    EXPECT_EQ(AreAkin(b, a), akin);
  }
}

TEST(Editorial, OneWordIsAnAnswerWithItsPluralOrVariant) {
  const std::tuple<std::u32string, std::u32string, bool> cases[] = {
      {U"AD", U"ADS", true},        {U"RE", U"REAL", false},  {U"TO", U"TOE", false},
      {U"ASA", U"ASAS", true},      {U"CAT", U"CATS", true},  {U"AX", U"AXES", true},
      {U"BAKES", U"BAKED", true},   {U"ASA", U"ASE", false},  {U"SAL", U"SALSA", false},
      {U"MESA", U"MESAS", true},    {U"LUZ", U"LUCES", true}, {U"CASA", U"CASAR", false},
      {U"SEVEN", U"SEVENTY", true},
  };
  for (const auto& [a, b, one] : cases) {
    EXPECT_EQ(AreOneWord(a, b), one) << EncodeUtf8(a) << " " << EncodeUtf8(b);
    EXPECT_EQ(AreOneWord(b, a), one);
  }
}

// Two answers of a lexicon, and whether a solver takes them for the same word.
using SameWordCase = std::tuple<const Lexicon*, std::u32string, std::u32string, bool>;

// Each pair both ways, and the lexicon's entries, where it has both, agree. With `family`, by the
// one relation of every check, whose quick test lets through each pair that it joins.
void ExpectSameWordBothWays(std::span<const SameWordCase> cases, bool family = false) {
  for (const auto& [lexicon, a, b, same] : cases) {
    SCOPED_TRACE(EncodeUtf8(a) + " " + EncodeUtf8(b));
    const WordSet& words = lexicon->Words();
    const auto relation = [&](std::u32string_view x, std::u32string_view y) {
      return family ? AreOfOneFamily(x, y, words) : AreSameWord(x, y, words);
    };
    EXPECT_EQ(relation(a, b), same);
    EXPECT_EQ(relation(b, a), same);
    if (family && same)
      EXPECT_TRUE(MayBeOfOneFamily(FamilyTraitsOf(a, words), FamilyTraitsOf(b, words)));
    const auto& entries = lexicon->Entries();
    if (entries.contains(a) && entries.contains(b)) {
      EXPECT_EQ(std::ranges::count(entries.at(a).SameWord, &entries.at(b)), same ? 1 : 0);
    }
  }
}

TEST(Editorial, SameWordIsACompoundAnAffixedWordOrAVerbFormNotLettersAlone) {
  const Lexicon english(LexiconFolder("en_US"));
  const Lexicon spanish(LexiconFolder("es_ES"));
  const SameWordCase cases[] = {
      {&english, U"FIRESIDE", U"FIRE", true},  {&english, U"SEASHORE", U"SEA", true},
      {&english, U"BAGPIPE", U"PIPE", true},   {&english, U"TEAPOTS", U"POT", true},
      {&english, U"ENCASE", U"CASE", true},    {&english, U"CHATTED", U"CHAT", true},
      {&english, U"OWNERS", U"OWN", true},     {&english, U"BAKING", U"BAKE", true},
      {&english, U"STARTLE", U"STAR", false},  {&english, U"NETTED", U"TED", false},
      {&english, U"PLEASANT", U"ANT", false},  {&english, U"ALTER", U"ALTO", false},
      {&spanish, U"ASEN", U"ASO", true},       {&spanish, U"ASAR", U"ASEN", true},
      {&spanish, U"ABRELATAS", U"LATA", true}, {&spanish, U"ENPAZ", U"PAZ", true},
      {&spanish, U"PIRATA", U"RATA", false},   {&spanish, U"SEDOSO", U"SED", false},
      {&spanish, U"AMORES", U"AMO", false},
  };
  ExpectSameWordBothWays(cases);

  // A board that shows both is refused, though neither is the other's plural.
  const Board board{.Across = {Plain("FIRESIDE", "hearth")}, .Down = {Plain("FIRE", "dismiss")}};
  ASSERT_THAT(FindFaults(board, {}, english.Words()), testing::SizeIs(1));
  EXPECT_EQ(FindFaults(board, {}, english.Words())[0].Kind, Fault::SameWordAnswers);
}

TEST(Editorial, OneWordIsOneLemmaInAnyOfItsForms) {
  const Lexicon english(LexiconFolder("en_US"));
  const Lexicon spanish(LexiconFolder("es_ES"));
  // Irregular forms, two endings on one base, a compound whose other part is no word, a clipping,
  // irregular Spanish verbs and spelling changes, a noun in gender and number, a derivative; and
  // words that merely hold the other's letters.
  const SameWordCase cases[] = {
      {&english, U"ENDS", U"ENDING", true},    {&english, U"ATE", U"EATEN", true},
      {&english, U"SHOD", U"SHOES", true},     {&english, U"SHEPHERD", U"HERD", true},
      {&english, U"TRIKE", U"TRICYCLE", true}, {&english, U"TRY", U"TRIES", true},
      {&english, U"EDGES", U"EDGING", true},   {&english, U"KEPT", U"KEEP", true},
      {&spanish, U"OYO", U"OYERA", true},      {&spanish, U"SON", U"ERAN", true},
      {&spanish, U"VAN", U"IRAN", true},       {&spanish, U"HUI", U"HUYO", true},
      {&spanish, U"ICE", U"IZAR", true},       {&spanish, U"TIA", U"TIOS", true},
      {&spanish, U"ASO", U"ASADOR", true},     {&english, U"STARTLE", U"STAR", false},
      {&english, U"NETTED", U"TED", false},    {&spanish, U"PIRATA", U"RATA", false},
      {&spanish, U"SEDOSO", U"SED", false},    {&spanish, U"AMORES", U"AMO", false},
  };
  ExpectSameWordBothWays(cases);

  // ERA, a time, reads as a form of SER too: beside SERÁ it stands where its clue shows the
  // noun, and the maker knows to give it such a clue there.
  const WordSet& words = spanish.Words();
  EXPECT_TRUE(AreSameWord(U"ERA", U"SERA", words));
  EXPECT_TRUE(AreSameWord(U"ERA", U"SERA", words, "\"___ una vez\"", "ocurrirá"));
  EXPECT_FALSE(AreSameWord(U"ERA", U"SERA", words, "época", "ocurrirá"));
  EXPECT_FALSE(AreSameWord(U"SERA", U"ERA", words, "ocurrirá", "época"));
  const auto& era = spanish.Entries().at(U"ERA");
  const auto& sera = spanish.Entries().at(U"SERA");
  EXPECT_EQ(std::ranges::count(era.SameWord, &sera), 0);
  EXPECT_EQ(std::ranges::count(era.OwnSenseBeside, &sera), 1);
  const auto faults = [&](const char* clueOfEra) {
    const Board board{.Across = {Plain("ERA", clueOfEra)}, .Down = {Plain("SERA", "ocurrirá")}};
    return FindFaults(board, {}, words);
  };
  EXPECT_THAT(faults("época"), testing::IsEmpty());
  ASSERT_THAT(faults("\"___ una vez\""), testing::SizeIs(1));
  EXPECT_EQ(faults("\"___ una vez\"")[0].Kind, Fault::SameWordAnswers);

  // Forms of one word count as one for how often it comes back; a word that merely reads as one,
  // or one made from it, does not.
  const std::tuple<const Lexicon*, std::u32string, std::u32string, bool> forms[] = {
      {&english, U"TRY", U"TRIES", true},      {&english, U"EDGES", U"EDGING", true},
      {&english, U"ATE", U"EATEN", true},      {&spanish, U"ASO", U"ASEN", true},
      {&spanish, U"IBA", U"VOY", true},        {&spanish, U"TIA", U"TIOS", true},
      {&spanish, U"ERA", U"SERA", false},      {&spanish, U"ASO", U"ASADOR", false},
      {&english, U"FIRE", U"FIRESIDE", false},
  };
  for (const auto& [lexicon, a, b, one] : forms) {
    SCOPED_TRACE(EncodeUtf8(a) + " " + EncodeUtf8(b));
    EXPECT_EQ(AreFormsOfOneWord(a, b, lexicon->Words()), one);
    EXPECT_EQ(AreFormsOfOneWord(b, a, lexicon->Words()), one);
  }
}

TEST(Editorial, OneWordIsJudgedByItsFamily) {
  const Lexicon english(LexiconFolder("en_US"));
  const Lexicon spanish(LexiconFolder("es_ES"));
  // Derivations through a shared base, a word of a phrase answer, Spanish words of one base once
  // the endings go; and a pair that an editor judged unrelated, and words of a base of three
  // letters with two derivational endings.
  const SameWordCase cases[] = {
      {&english, U"FROZEN", U"FREEZER", true}, {&english, U"ENTER", U"ENTRANCE", true},
      {&english, U"ACT", U"ACTORS", true},     {&english, U"ICEAGE", U"AGES", true},
      {&english, U"ICEAGE", U"AGE", true},     {&spanish, U"ENCIMA", U"ENCIMERA", true},
      {&spanish, U"SOL", U"SOLEADO", true},    {&spanish, U"LADO", U"ALLADO", true},
      {&spanish, U"CABRAS", U"CABRITO", true}, {&spanish, U"PATO", U"PATITO", true},
      {&english, U"STARTLE", U"STAR", false},  {&spanish, U"HOMBRE", U"HOMBRO", false},
      {&spanish, U"MANADA", U"MANERA", false},
  };
  ExpectSameWordBothWays(cases);
  // The family alone joins HOMBRE and HOMBRO; the lexicon's list of pairs judged unrelated lets
  // them stand, and the check no longer offers them for reading.
  WordSet unlisted = spanish.Words();
  unlisted.Unrelated.clear();
  EXPECT_TRUE(JoinedByFamilyAlone(U"HOMBRE", U"HOMBRO", unlisted));
  EXPECT_FALSE(JoinedByFamilyAlone(U"HOMBRE", U"HOMBRO", spanish.Words()));
  EXPECT_TRUE(JoinedByFamilyAlone(U"ENCIMA", U"ENCIMERA", spanish.Words()));
  const Board board{.Across = {Plain("FROZEN", "iced")}, .Down = {Plain("FREEZER", "icebox")}};
  ASSERT_THAT(FindFaults(board, {}, english.Words()), testing::SizeIs(1));
  EXPECT_EQ(FindFaults(board, {}, english.Words())[0].Kind, Fault::SameWordAnswers);
}

TEST(Editorial, OneFamilyKnowsShortCompoundsDiminutivesNounsOfVerbsPrefixesAndGenders) {
  const Lexicon english(LexiconFolder("en_US"));
  const Lexicon spanish(LexiconFolder("es_ES"));
  // A compound of a short word, and the short word with an ending beside one; a Spanish
  // diminutive or augmentative, a noun and the verb made from it, a prefix form, the two genders
  // of one noun. Words that merely hold the letters, compounds that merely begin alike, a
  // diminutive's ending on a word that is no noun of its base, two nouns of one base, a short base
  // after a prefix that makes no word of it, or after no Spanish prefix.
  const SameWordCase cases[] = {
      {&english, U"IN", U"INSIDE", true},      {&english, U"UP", U"UPSIDE", true},
      {&english, U"INNER", U"INSIDE", true},   {&spanish, U"CASETA", U"CASA", true},
      {&spanish, U"CASETAS", U"CASA", true},   {&spanish, U"TAPA", U"TAPAR", true},
      {&spanish, U"TAPA", U"TAPE", true},      {&spanish, U"ENREDO", U"RED", true},
      {&spanish, U"REHACER", U"HACER", true},  {&spanish, U"AMO", U"AMA", true},
      {&spanish, U"ANOCHE", U"NOCHE", true},   {&english, U"STARTLE", U"STAR", false},
      {&english, U"INCOME", U"INSECT", false}, {&spanish, U"MALETA", U"MAL", false},
      {&spanish, U"MESETA", U"MES", false},    {&spanish, U"PIRATA", U"RATA", false},
      {&english, U"CAB", U"TAXI", false},      {&spanish, U"REPISA", U"PIS", false},
      {&spanish, U"UNION", U"ION", false},     {&spanish, U"ENANO", U"ANILLO", false},
      {&english, U"HEN", U"HIVE", false},      {&english, U"KEN", U"KING", false},
  };
  ExpectSameWordBothWays(cases, /*family=*/true);
  // The quick test lets through every pair of answers that the lexicon holds as one word.
  for (const Lexicon* lexicon : {&english, &spanish}) {
    std::map<const Entry*, FamilyTraits> traits;
    for (const auto& [letters, entry] : lexicon->Entries())
      traits.emplace(&entry, FamilyTraitsOf(letters, lexicon->Words()));
    for (const auto& [letters, entry] : lexicon->Entries()) {
      for (const Entry* other : entry.SameWord) {
        EXPECT_TRUE(MayBeOfOneFamily(traits.at(&entry), traits.at(other)))
            << EncodeUtf8(letters) << " " << EncodeUtf8(other->Letters);
      }
    }
  }
  // A pair that an editor read and judged two words stands.
  WordSet judged = spanish.Words();
  judged.Unrelated.emplace(U"CASETA", U"CASA");
  judged.Unrelated.emplace(U"CASA", U"CASETA");
  EXPECT_FALSE(AreOfOneFamily(U"CASETA", U"CASA", judged));
  EXPECT_FALSE(AreOfOneFamily(U"CASA", U"CASETA", judged));
}

TEST(Editorial, AHomographIsAWordOfItsOwnOnlyWhereItsClueGivesItsOwnSense) {
  const Lexicon english(LexiconFolder("en_US"));
  const Lexicon spanish(LexiconFolder("es_ES"));
  const std::tuple<const Lexicon*, std::u32string, const char*, std::u32string, const char*, bool>
      cases[] = {
          {&spanish, U"AMA", "dueña", U"AME", "quiera", false},
          {&spanish, U"AMA", "adora", U"AME", "quiera", true},
          {&english, U"RENT", "tenant's payment", U"REND", "split", false},
          {&english, U"RENT", "torn", U"REND", "split", true},
          // Letters that a short word shares make no family; a participle in a sense of its own
          // is still made from its verb.
          {&spanish, U"AMEN", "así sea", U"AME", "quiera", false},
          {&spanish, U"ARA", "altar", U"ARAN", "hacen surcos", false},
          {&spanish, U"AMA", "dueña", U"AMAR", "adorar", false},
          {&spanish, U"LATIDO", "pulso", U"LATI", "pulsé", true},
          {&spanish, U"GANADO", "reses", U"GANA", "vence", true},
      };
  for (const auto& [lexicon, a, clueOfA, b, clueOfB, same] : cases) {
    SCOPED_TRACE(EncodeUtf8(a) + " \"" + clueOfA + "\"");
    EXPECT_EQ(AreOfOneFamily(a, b, lexicon->Words(), clueOfA, clueOfB), same);
    EXPECT_EQ(AreOfOneFamily(b, a, lexicon->Words(), clueOfB, clueOfA), same);
  }
  // The same clue decides on a board too.
  const auto faults = [&](const char* clueOfRent) {
    const Board board{.Across = {Plain("RENT", clueOfRent)}, .Down = {Plain("REND", "split")}};
    return FindFaults(board, {}, english.Words());
  };
  EXPECT_THAT(faults("tenant's payment"), testing::IsEmpty());
  ASSERT_THAT(faults("torn"), testing::SizeIs(1));
  EXPECT_EQ(faults("torn")[0].Kind, Fault::SameWordAnswers);
}

TEST(Editorial, AClueHoldsNoWordOfItsAnswersFamily) {
  const Lexicon english(LexiconFolder("en_US"));
  const Lexicon spanish(LexiconFolder("es_ES"));
  // The letters alone miss most of these; the family finds them. A short word that the answer
  // only joins to another by chance, and clues of other words, stand.
  const std::tuple<const Lexicon*, std::u32string, const char*, bool> cases[] = {
      {&english, U"FORTY", "four tens", true},
      {&english, U"SEVENTY", "seven tens", true},
      {&english, U"MOLTEN", "melted", true},
      {&english, U"INNER", "inside", true},
      {&spanish, U"ANOCHE", "la noche pasada", true},
      {&spanish, U"LECTOR", "quien lee", true},
      {&english, U"INNER", "interior", false},
      {&english, U"FORAGE", "hunt for food", false},
      {&english, U"CAB", "taxi", false},
      {&spanish, U"ANOCHE", "ayer por la noche", true},
      {&spanish, U"ANOCHE", "ayer tarde", false},
  };
  for (const auto& [lexicon, answer, clue, refused] : cases) {
    SCOPED_TRACE(EncodeUtf8(answer) + " \"" + clue + "\"");
    const std::vector<Fault> faults =
        FaultsOfClue(answer, clue, lexicon->Weak(), nullptr, &lexicon->Words());
    EXPECT_EQ(std::ranges::count(faults, Fault::StemInClue), refused ? 1 : 0);
  }
  EXPECT_THAT(FamilyWordsInClue(U"FORTY", "four tens", english.Words()),
              testing::ElementsAre(U"FOUR"));
  // The letters alone let FORTY "four tens" pass.
  EXPECT_THAT(FaultsOfClue(U"FORTY", "four tens", {}), testing::IsEmpty());
}

TEST(Lexicon, OnlyCluesThatAnEditorSignedAreShown) {
  const fs::path folder = fs::path(testing::TempDir()) / ("signed-" + Guid::NewGuid().ToString());
  fs::create_directories(folder);
  const auto write = [&](const char* file, const std::string& text) {
    std::ofstream(folder / file) << text;
  };
  for (const char* file : {"phrases.txt", "tricky.txt", "pictures.txt", "themes.txt"})
    write(file, "");
  write("words.txt", "cat purring pet|feline friend|tabby|mouser\ndog hound\n");
  write("weak.txt", "cat mouser\n");
  {
    // Without signatures, nothing is signed.
    const Lexicon lexicon(folder, "");
    EXPECT_THAT(ShowableClues(lexicon.Entries().at(U"CAT"), lexicon.Weak(), &lexicon.Signed()),
                testing::IsEmpty());
    EXPECT_EQ(lexicon.UnsignedClues().size(), 5u);
  }
  // "feline" was signed before it was rewritten; a weak clue stays turned down though signed.
  write("signed.txt", "cat purring pet|feline|tabby|mouser\n");
  const Lexicon lexicon(folder, "");
  const Entry& cat = lexicon.Entries().at(U"CAT");
  EXPECT_THAT(ShowableClues(cat, lexicon.Weak(), &lexicon.Signed()), testing::ElementsAre(0, 2));
  EXPECT_THAT(ShowableClues(cat, lexicon.Weak()), testing::ElementsAre(0, 1, 2));
  std::vector<std::string> unsigned_;
  for (const auto& [entry, clue] : lexicon.UnsignedClues()) unsigned_.push_back(entry->Clues[clue]);
  EXPECT_THAT(unsigned_, testing::ElementsAre("feline friend", "hound"));
  // A board that shows one is refused.
  const auto faults = [&](const char* clue) {
    const Board board{.Across = {Plain("CAT", clue)}};
    std::vector<Fault> kinds;
    for (const Finding& finding :
         FindFaults(board, lexicon.Weak(), lexicon.Words(), &lexicon.Signed()))
      kinds.push_back(finding.Kind);
    return kinds;
  };
  EXPECT_THAT(faults("tabby"), testing::IsEmpty());
  EXPECT_THAT(faults("feline friend"), testing::ElementsAre(Fault::UnsignedClue));
  EXPECT_EQ(BoardMaker(lexicon, 1).Refused().Clues.at(Fault::UnsignedClue), 2);
  fs::remove_all(folder);
}

// Fill-ins that the dictionaries show another completion of: the answer's own other forms, and
// the words of their phrases.
TEST(ClueCheck, CountsTheOtherFormsOfTheAnswersWordAndThePhrasesOfTheDictionaries) {
  const fs::path folder = fs::path(testing::TempDir()) / ("rivals-" + Guid::NewGuid().ToString());
  const auto write = [&](const std::string& locale, const std::string& words) {
    fs::create_directories(folder / locale);
    std::ofstream(folder / locale / "words.txt") << words;
    for (const char* file : {"phrases.txt", "tricky.txt", "pictures.txt", "themes.txt", "weak.txt"})
      std::ofstream(folder / locale / file) << "";
  };
  write("en_US",
        "kept \"___ a secret\"|held onto\ntahoe Lake ___|Sierra lake\n"
        "bow \"___ and arrow\"|archer's weapon\n");
  write("es_ES", "iba \"___ a decir\"|caminaba\n");
  fs::copy_file(LexiconFolder("es_ES") / "verbs.txt", folder / "es_ES" / "verbs.txt");
  // The language's own dictionaries, without the other regions' word lists.
  const auto check = [&](const std::string& locale) {
    const Lexicon lexicon(folder / locale);
    Dictionaries dictionaries{.Locale = locale};
    const fs::path spelling = kDictionaries / "hunspell";
    dictionaries.Words.emplace(spelling / (locale + ".aff"), spelling / (locale + ".dic"));
    dictionaries.Synonyms.emplace(kDictionaries / "mythes" / ("th_" + locale + "_v2.dat"));
    if (locale == "en_US") dictionaries.Meanings.emplace(kDictionaries / "wordnet");
    std::map<std::u32string, FillInRivals> rivals;
    for (const ClueCheck& clue : CheckClues(lexicon, dictionaries).Clues) {
      if (clue.FillIn) rivals[clue.Answer->Letters] = clue.Rivals;
    }
    return rivals;
  };
  const std::map<std::u32string, FillInRivals> english = check("en_US");
  const std::map<std::u32string, FillInRivals> spanish = check("es_ES");
  const auto rivals = [&](const std::string& locale, const std::u32string& answer) {
    const auto& of = locale == "en_US" ? english : spanish;
    EXPECT_TRUE(of.contains(answer));
    return of.contains(answer) ? of.at(answer) : FillInRivals{};
  };
  EXPECT_THAT(rivals("en_US", U"KEPT").Forms, testing::Contains(U"KEEP"));
  EXPECT_THAT(rivals("es_ES", U"IBA").Forms, testing::Contains(U"VOY"));
  EXPECT_THAT(rivals("en_US", U"TAHOE").Phrases, testing::Contains(U"HURON"));
  EXPECT_EQ(rivals("en_US", U"BOW").Count(), 0u);
  fs::remove_all(folder);
}

// Dictionaries of a few words in the formats that Debian ships, and a lexicon to check with them.
class ClueCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    Write("hunspell/xx_XX.aff",
          "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\nSFX V Y 3\nSFX V ar o ar\nSFX V ar a ar\n"
          "SFX V ar é ar\nPFX R Y 1\nPFX R 0 re .\n");
    Write("hunspell/xx_XX.dic", "7\nlima/S\nnavy\nbean/S\nabet\noptar/VR\nNASA\nporque\n");
    // Another region's list of its own, and one that is the same file.
    Write("hunspell/xx_YY.aff", "SET UTF-8\n");
    Write("hunspell/xx_YY.dic", "1\nchamaco\n");
    fs::create_symlink(_folder / "hunspell/xx_XX.dic", _folder / "hunspell/xx_ZZ.dic");
    Write("mythes/th_xx_XX_v2.dat", "UTF-8\nabet|1\n(verb)|aid|help (generic term)\n");
    Write("lexicon/words.txt",
          "lima \"___ bean\"|legume\nnavy fleet|\"___ bean\"\nabet aid|\"aid and ___\"\n"
          "opta \"___ por irse\"|elige\nnasa space agency\natm cash machine|cash machine, abbr.\n"
          "chico un chamaco\n");
    Write("lexicon/phrases.txt", "lima_bean pale legume\n");
    Write("lexicon/tricky.txt", "atm\n");
    for (const char* file : {"pictures.txt", "themes.txt", "weak.txt"})
      Write("lexicon/"s + file, "");
    Write("lexicon/abbreviations.txt", "atm\n");
  }
  void TearDown() override { fs::remove_all(_folder); }

  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((_folder / file).parent_path());
    std::ofstream(_folder / file) << text;
  }

  const ClueCheck& Find(const LexiconCheck& check, std::u32string_view answer,
                        std::string_view clue) {
    const auto found = std::ranges::find_if(check.Clues, [&](const ClueCheck& c) {
      return c.Answer->Letters == answer && c.Clue == clue;
    });
    EXPECT_NE(found, check.Clues.end()) << clue;
    return *found;
  }

  fs::path _folder = fs::path(testing::TempDir()) / ("clues-" + Guid::NewGuid().ToString());
};

TEST_F(ClueCheckTest, ListsWhatElseCompletesAFillInAndFlagsTheRest) {
  const Lexicon lexicon(_folder / "lexicon");
  const Dictionaries dictionaries = ReadDictionaries(_folder, "xx_XX");
  ASSERT_EQ(dictionaries.OtherRegions.size(), 1u);
  EXPECT_EQ(dictionaries.OtherRegions[0].first, "xx_YY");
  EXPECT_TRUE(dictionaries.Words->Knows("Opté"));
  EXPECT_THAT(dictionaries.Words->FormsAkinTo(U"OPTA"),
              testing::UnorderedElementsAre(U"OPTAR", U"OPTO", U"OPTA", U"OPTE"));
  // A prefix makes a word of its own.
  EXPECT_THAT(dictionaries.Words->FormsAkinTo(U"REOPTA"), testing::Not(testing::Contains(U"OPTA")));

  const LexiconCheck check = CheckClues(lexicon, dictionaries);
  const ClueCheck& lima = Find(check, U"LIMA", "\"___ bean\"");
  EXPECT_TRUE(lima.FillIn);
  EXPECT_THAT(lima.Rivals.Lexicon, testing::ElementsAre(U"NAVY"));
  EXPECT_THAT(Find(check, U"NAVY", "\"___ bean\"").Rivals.Phrases, testing::ElementsAre(U"LIMA"));
  EXPECT_THAT(Find(check, U"OPTA", "\"___ por irse\"").Rivals.Forms,
              testing::UnorderedElementsAre(U"OPTO", U"OPTE"));
  EXPECT_EQ(Find(check, U"ABET", "\"aid and ___\"").Rivals.Count(), 0u);

  EXPECT_TRUE(Find(check, U"ABET", "aid").Related);
  EXPECT_FALSE(Find(check, U"NASA", "space agency").Related);
  EXPECT_THAT(check.UnlistedAbbreviations, testing::ElementsAre(&lexicon.Entries().at(U"NASA")));
  // Only the clue that says it is short for something can be shown.
  EXPECT_THAT(check.Abbreviations, testing::ElementsAre(&lexicon.Entries().at(U"ATM")));
  EXPECT_EQ(std::ranges::count_if(check.Clues,
                                  [](const ClueCheck& c) { return c.Answer->Letters == U"ATM"; }),
            1);
  const ClueCheck& chico = Find(check, U"CHICO", "un chamaco");
  const std::vector<std::pair<std::string, std::vector<std::string>>> unknown = {
      {"chico", {}}, {"un", {}}, {"chamaco", {"xx_YY"}}};
  EXPECT_EQ(chico.Unknown, unknown);
}

TEST_F(ClueCheckTest, AnyNameCompletesAFillInOfATitleAlone) {
  Write("hunspell/xx_XX.dic", "4\nInés\nIrma\nrosa\nsol\n");
  Write("lexicon/words.txt",
        "inés \"doña ___\"|nombre de santa\nirma nombre de mujer\nrosa flor|\"doña ___\"\n"
        "sol astro|\"___ de invierno\"\n");
  Write("lexicon/tricky.txt", "");
  Write("lexicon/abbreviations.txt", "");
  const Lexicon lexicon(_folder / "lexicon");
  const LexiconCheck check = CheckClues(lexicon, ReadDictionaries(_folder, "xx_XX"));
  // IRMA, a name of four letters, completes "doña ___" as well as INÉS, and so does ROSA, whose
  // clue is the same; ROSA, a word of its own too, is no name, so only INÉS, of the same clue,
  // completes its; and a fill-in with more than a title gets no names as rivals.
  EXPECT_THAT(Find(check, U"INES", "\"doña ___\"").Rivals.Lexicon,
              testing::UnorderedElementsAre(U"IRMA", U"ROSA"));
  EXPECT_THAT(Find(check, U"ROSA", "\"doña ___\"").Rivals.Lexicon, testing::ElementsAre(U"INES"));
  EXPECT_EQ(Find(check, U"SOL", "\"___ de invierno\"").Rivals.Count(), 0u);
}

TEST_F(ClueCheckTest, AnAbbreviationNeedsAClueThatSaysSo) {
  Write("lexicon/words.txt", "atm cash machine|bank dispenser\n");
  EXPECT_THAT([&] { Lexicon{_folder / "lexicon"}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("without a clue that says so")));
  Write("lexicon/tricky.txt", "\n");
  Write("lexicon/words.txt", "atm cash machine, abbr.\n");
  EXPECT_THAT([&] { Lexicon{_folder / "lexicon"}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("not in tricky.txt")));
}

TEST(Track, DealsTheStartThenTheRampThenTheLeastPlayedSize) {
  const TrackPlan plan{.Named = 2, .Ramp = {"a", "a", "b"}, .Sizes = {{"a", 3}, {"b", 2}}};
  EXPECT_EQ(DefaultTrack(plan),
            (std::vector<TrackBoard>{
                {"", 0}, {"", 1}, {"a", 0}, {"a", 1}, {"b", 0}, {"b", 1}, {"a", 2}}));
}

TEST(ClueFit, HalfACellHoldsTwoLinesOfNine) {
  EXPECT_TRUE(FitsHalfCell("cup of a good king"));
  EXPECT_TRUE(FitsHalfCell("montañesa pequeñita"));
  EXPECT_FALSE(FitsHalfCell("lighthouse"));
  EXPECT_FALSE(FitsHalfCell("small brown birds"));
}

}  // namespace
}  // namespace tessary::boards
