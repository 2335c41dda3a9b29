#include "tools/boards/collection.h"

#include <fmt/format.h>

#include <fstream>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/board_maker.h"
#include "tools/boards/track.h"

namespace tessary::boards {
namespace {

namespace fs = std::filesystem;

struct Batch {
  Cell Size;
  int Count = 0;
  int RampGames = 0;  // played at this size on the way up from the start sequence
};

struct LanguagePlan {
  std::string Locale;
  Batch Start;
  std::vector<Batch> Buckets;
  Batch PerCategory;
  int ThemedAnswers = 0;
  bool Packaged = false;
  int MostBoardsOfAWord = kMostBoardsOfAWord;
};

const std::vector<LanguagePlan> kPlans = {
    {.Locale = "en_US",
     .Start = {{6, 7}, 6},
     .Buckets =
         {{{6, 7}, 30, 2}, {{7, 8}, 70, 5}, {{7, 9}, 50, 2}, {{8, 9}, 130, 3}, {{9, 10}, 50}},
     .PerCategory = {{8, 9}, 12},
     .ThemedAnswers = 3,
     .Packaged = true},
    {.Locale = "es_ES",
     .Start = {{6, 7}, 4},
     // As many boards as the English track, so that neither starts again before the other.
     .Buckets =
         {{{6, 7}, 40, 2}, {{7, 8}, 90, 4}, {{7, 9}, 60, 1}, {{8, 9}, 100, 2}, {{9, 10}, 42}},
     .PerCategory = {{7, 8}, 4},
     .ThemedAnswers = 2,
     // Spanish has fewer short words than English, and an answer counts as one with its plural.
     .MostBoardsOfAWord = 10},
};

constexpr Batch kPackaged{{7, 8}, 6};
// How many layouts of a board each language's maker fills at once.
constexpr int kThreadsPerLanguage = 10;
// The first board that a new player meets is chosen by hand for its everyday words: where the
// project has it, the maker keeps it as it is and makes the rest of the track around it.
constexpr std::string_view kHandPicked = "start_0.json";
constexpr int kPhraseEvery = 4;
constexpr int kProgressEvery = 10;
constexpr int kPictureEvery = 2;
// The server puts its own address in place of {server}.
constexpr std::string_view kBoardsUrl = "{server}/content/boards";
// How many boards the game downloads ahead, and so can play without the server.
constexpr int kBoardsAheadPerSize = 3;
constexpr int kStartBoardsAhead = 6;

// Everything is made before anything is written, so a failure leaves the old boards in place.
using Files = std::map<fs::path, std::string>;

std::string SizeName(Cell size) { return fmt::format("{}x{}", size.x, size.y); }

std::string SettingText(const JsonObject& setting) {
  return WriteJson(setting, JsonStyle::Indented) + "\n";
}

// Makes the boards of one language and its entry in the settings.
class LanguageMaker {
 public:
  LanguageMaker(const LanguagePlan& plan, const fs::path& root, uint64_t seed,
                const fs::path& dictionaries, Files& files)
      : _plan(plan),
        _folder(fs::path("content/boards") / plan.Locale),
        _lexicon(root / "lexicons" / plan.Locale, dictionaries),
        _dictionaries(ReadDictionaries(dictionaries, plan.Locale)),
        _maker(_lexicon, seed, plan.MostBoardsOfAWord, &_dictionaries, kThreadsPerLanguage),
        _files(files),
        _trackBoards(plan.Start.Count) {
    for (const Batch& batch : plan.Buckets) _trackBoards += batch.Count;
    const fs::path handPicked = _folder / "Boards" / kHandPicked;
    if (fs::exists(root / handPicked)) _kept[handPicked] = ReadFileText(root / handPicked);
  }

  JsonObject Make() {
    try {
      return MakeAll();
    } catch (const std::exception& failure) {
      // The other language goes on a while: say so at once.
      fmt::print(stderr, "{}: failed after {} boards: {}\n", _plan.Locale, _made, failure.what());
      throw std::runtime_error(
          fmt::format("{}, after {} boards: {}", _plan.Locale, _made, failure.what()));
    }
  }

 private:
  using OrderAt = std::function<BoardOrder(int index)>;

  JsonObject MakeAll() {
    const JsonArray start = AddSeries(_folder / "Boards", "start", _plan.Start.Count, [this](int) {
      return BoardOrder{.Size = _plan.Start.Size,
                        .Easy = true,
                        .Pictures = 2,
                        .OnTrack = true,
                        .TrackBoards = _trackBoards};
    });
    // Themed boards are made first, while their theme's words are still fresh: the track has the
    // whole lexicon to choose from, a theme only its own few words.
    const std::vector<std::string> categories = MakeThemedBuckets();
    JsonArray sizes;
    JsonArray ramp;
    MakeDefaultTrack(sizes, ramp);
    for (const std::string& category : categories) DeclareBucket(_plan.PerCategory, category);
    if (_plan.Packaged) AddPackagedBoards();
    PrintRefusals();

    return {{"Language", _plan.Locale},
            {"Folder", _plan.Locale},
            {"SpritesURL", fmt::format("{}/pictures", kBoardsUrl)},
            {"BoardsFolder", "Boards"},
            {"BoardsBySizeFolder", "Buckets"},
            {"AvailableAmountsPerBucket", JsonObject{{"Amounts", _amounts}}},
            {"SequenceByName", start},
            {"SequenceByBucket", ramp},
            {"AllowedSizesDefaultTrack", sizes},
            {"LoopSequenceByBucket", false}};
  }

  // Gives the names of the boards: `stem`_0, `stem`_1 and so on.
  JsonArray AddSeries(const fs::path& folder, std::string_view stem, int count,
                      const OrderAt& orderAt) {
    JsonArray names;
    for (int index = 0; index < count; ++index) {
      const std::string name = fmt::format("{}_{}", stem, index);
      const fs::path file = folder / (name + ".json");
      if (const auto kept = _kept.find(file); kept != _kept.end()) {
        _maker.Keep(FromJsonText<Board>(kept->second), orderAt(index));
        _files[file] = kept->second;
      } else {
        _files[file] = ToLevelText(_maker.Make(orderAt(index)));
      }
      ShowProgress();
      names.emplace_back(name);
    }
    fmt::print("{}: {} boards\n", folder.string(), count);
    return names;
  }

  fs::path BucketFolder(const Batch& batch, const std::string& category) const {
    return _folder / "Buckets" / ToLower(category) / SizeName(batch.Size);
  }

  JsonObject DeclareBucket(const Batch& batch, const std::string& category) {
    const std::string name = SizeName(batch.Size);
    const std::string group = ToLower(category);
    JsonObject bucket{{"name", name}};
    if (!category.empty()) {
      bucket["group"] = group;
      bucket["tags"].emplace_array().emplace_back(category);
    }
    _amounts.push_back(JsonObject{{"Bucket", bucket}, {"Amount", batch.Count}});
    return bucket;
  }

  // The boards of the sizes that a player meets after the start sequence, made in the order in
  // which they are played, so that what the maker has used least lately is what the player has
  // seen least lately.
  void MakeDefaultTrack(JsonArray& sizes, JsonArray& ramp) {
    TrackPlan track{.Named = _plan.Start.Count};
    std::map<std::string, const Batch*> batches;
    for (const Batch& batch : _plan.Buckets) {
      sizes.push_back(DeclareBucket(batch, ""));
      ramp.insert(ramp.end(), batch.RampGames, sizes.back());
      track.Ramp.insert(track.Ramp.end(), batch.RampGames, SizeName(batch.Size));
      track.Sizes.emplace_back(SizeName(batch.Size), batch.Count);
      batches[SizeName(batch.Size)] = &batch;
    }
    for (const TrackBoard& board : DefaultTrack(track)) {
      if (board.Size.empty()) continue;
      const Batch& batch = *batches.at(board.Size);
      const BoardOrder order{.Size = batch.Size,
                             .Pictures = board.Index % kPictureEvery == 0 ? 1 : 0,
                             .Phrases = board.Index % kPhraseEvery == kPhraseEvery - 1 ? 1 : 0,
                             .OnTrack = true,
                             .TrackBoards = _trackBoards};
      _files[BucketFolder(batch, "") / fmt::format("{}_{}.json", board.Size, board.Index)] =
          ToLevelText(_maker.Make(order));
      ShowProgress();
    }
    fmt::print("{}: {} boards on the track\n", _folder.string(), std::ssize(DefaultTrack(track)));
  }

  // A remake takes a while: a line every so many boards tells how far it has come.
  void ShowProgress() {
    if (++_made % kProgressEvery == 0)
      fmt::print(stderr, "{}: {} boards made\n", _plan.Locale, _made);
  }

  void PrintRefusals() const {
    const Refusals& refused = _maker.Refused();
    for (const Fault fault : kFaults) {
      const auto count = [&](const std::map<Fault, int>& counts) {
        const auto found = counts.find(fault);
        return found == counts.end() ? 0 : found->second;
      };
      fmt::print("{}: refused for {}: {} clues, {} boards\n", _plan.Locale, NameOf(fault),
                 count(refused.Clues), count(refused.Boards));
    }
    fmt::print("{}: refused for a themed answer that another theme word fits: {} boards\n",
               _plan.Locale, refused.AmbiguousThemes);
    fmt::print("{}: refused for the answers of an earlier board: {} boards\n", _plan.Locale,
               refused.SameAnswers);
    fmt::print(
        "{}: refused for a word of the family of one shown within {} boards, as the clues tell "
        "it: {} boards\n",
        _plan.Locale, kComebackBoards, refused.FamilyComebacks);
    fmt::print("{}: refused for answers that together take a word over its cap: {} boards\n",
               _plan.Locale, refused.OverCap);
    fmt::print("{}: fill-ins that another word completes, not shown: {}\n", _plan.Locale,
               refused.FillInsWithRivals);
    fmt::print(
        "{}: boards that count the forms of one word apart, as the stock could not fill "
        "them otherwise: {}\n",
        _plan.Locale, refused.FormsCountedApart);
    fmt::print("{}: boards made without their picture or phrase, as the stock had none: {}\n",
               _plan.Locale, refused.WithoutPictureOrPhrase);
    for (const std::string& board : refused.OverCapBoards) {
      fmt::print("{}: {}: the stock could not fill it within the caps\n", _plan.Locale, board);
    }
    for (const std::string& board : refused.StaleFreshBoards) {
      fmt::print("{}: {}, could not be filled without one\n", _plan.Locale, board);
    }
  }

  // Gives the categories, whose buckets are still to be declared.
  std::vector<std::string> MakeThemedBuckets() {
    std::map<std::string, std::vector<const Theme*>> categories;
    for (const Theme& theme : _lexicon.Themes()) categories[theme.Category].push_back(&theme);
    std::vector<std::string> made;
    for (const auto& [category, themes] : categories) {
      const Batch& batch = _plan.PerCategory;
      AddSeries(BucketFolder(batch, category), SizeName(batch.Size), batch.Count, [&](int index) {
        return BoardOrder{.Size = batch.Size,
                          .Theme = themes[index % themes.size()],
                          .ThemedAnswers = _plan.ThemedAnswers};
      });
      made.push_back(category);
    }
    return made;
  }

  // These are played when nothing can be downloaded, so they do without pictures.
  void AddPackagedBoards() {
    const auto order = [](int) { return BoardOrder{.Size = kPackaged.Size, .Easy = true}; };
    AddSeries("assets/Boards", "board", kPackaged.Count, order);
    const JsonArray levels = AddSeries("assets/Levels", "level", kPackaged.Count, order);
    _files["content/settings/LevelData.json"] = SettingText({{"Levels", levels}});
  }

  const LanguagePlan& _plan;
  fs::path _folder;
  Lexicon _lexicon;
  Dictionaries _dictionaries;
  BoardMaker _maker;
  Files& _files;
  int _trackBoards;
  Files _kept;  // boards made by hand
  JsonArray _amounts;
  int _made = 0;
};

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
    throw std::runtime_error(fmt::format("cannot write {}", path.string()));
  }
}

}  // namespace

void MakeCollection(const fs::path& root, uint64_t seed, const fs::path& dictionaries) {
  // The languages share nothing, so each is made on a thread of its own.
  std::vector<Files> made(kPlans.size());
  std::vector<std::future<JsonObject>> languagesMade;
  for (size_t i = 0; i < kPlans.size(); ++i) {
    languagesMade.push_back(std::async(std::launch::async, [&, i] {
      return LanguageMaker(kPlans[i], root, seed, dictionaries, made[i]).Make();
    }));
  }
  JsonArray languages;
  for (std::future<JsonObject>& language : languagesMade) languages.push_back(language.get());
  Files files;
  for (Files& language : made) files.merge(language);
  files["content/settings/RemoteLevelDataLocalised.json"] =
      SettingText({{"BoardsURL", kBoardsUrl},
                   {"PrewarmAmount", kBoardsAheadPerSize},
                   {"PrewarmAmountSequenceByName", kStartBoardsAhead},
                   {"Languages", languages}});

  for (const char* folder : {"content/boards", "assets/Boards", "assets/Levels"}) {
    fs::remove_all(root / folder);
  }
  for (const auto& [path, text] : files) WriteFile(root / path, text);
}

}  // namespace tessary::boards
