// The happenings client's filters and timing, the happening types' phase lists and settings, the
// game events' question which events run, and the loading of the happenings' files.
#include <gtest/gtest.h>

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "features/live_events/happenings/happenings_extensions.h"
#include "features/live_events/happenings/happenings_game_event_model.h"
#include "features/live_events/spinner_event/spinner_game_event.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using vantor::HappeningData;

// The settings key that CustomJson names by default and that the HappeningTypesTest fixture
// stores, so a happening made without other JSON always finds its client setting there.
constexpr std::string_view kSetting = "SpinnerGameEventConfig";

// The doubled braces are fmt's escapes for literal ones. The version range is fixed at 1.0 to 2.0;
// only the level requirement and the settings key vary, and the key goes in unescaped, so it must
// hold no quotes or backslashes.
std::string CustomJson(int levelRequirement = 0, std::string_view setting = kSetting) {
  return fmt::format(R"({{"MinVersion": "1.0", "MaxVersion": "2.0", "LevelRequirement": {},
                          "ApplicationSetting": "{}"}})",
                     levelRequirement, setting);
}

// Running from `start` to `end` hours from now, announced and open for registration from
// `announce` hours, paying out for `claim` hours after the end.
HappeningData Happening(std::string id, double start, double end, double announce = -10,
                        double claim = 0, std::string customJson = CustomJson()) {
  // One reading of the clock serves every field below, so the absolute times and the spans counted
  // from CurrentServerTimeUtc agree with each other.
  const DateTime now = TimeUtility::GetCurrentServerTime();
  HappeningData happening;
  happening.Id = std::move(id);
  // Every happening built here shares this number and differs only in its text id. The assets test
  // relies on that when it looks up the files of 7 after loading two happenings.
  happening.HappeningId = 7;
  happening.Type = "SpinnerEvent";
  happening.CustomJson = std::move(customJson);
  happening.CurrentServerTimeUtc = now;
  happening.StartTimeUtc = now + TimeSpan::FromHours(start);
  happening.EndTimeUtc = now + TimeSpan::FromHours(end);
  // The Until fields are spans from now, so a negative one has already passed: the default of -10
  // means announced ten hours ago. Registration closes and claiming starts at the same moment, the
  // end.
  happening.UntilAnnounce = happening.UntilRegistrationOpen = TimeSpan::FromHours(announce);
  happening.UntilRegistrationClosed = happening.UntilRewardClaimStart = TimeSpan::FromHours(end);
  happening.RewardClaimDuration = TimeSpan::FromHours(claim);
  return happening;
}

TEST(HappeningsClientTest, OnlyHappeningsWhoseVersionsEncloseTheAppsPass) {
  // Both bounds are inclusive, and a part left out ranks below a zero: 1.0.0 lies above a maximum
  // of 1.0, and 1.2 lies below a minimum of 1.2.0. An empty bound turns the happening down rather
  // than leaving that side open.
  const struct {
    const char *Min, *Max, *App;
    bool Passes;
  } cases[] = {{"1.0", "1.0", "1.0", true},    {"1.0", "1.0", "1.0.0", false},
               {"1.2.0", "9.9", "1.2", false}, {"1.2.0", "9.9", "1.2.0", true},
               {"1.0", "2.0", "1.10.3", true}, {"1.0", "2.0", "2.0.0.1", false},
               {"", "2.0", "1.5", false},      {"1.0", "", "1.5", false}};
  for (const auto& c : cases) {
    HappeningData happening;
    happening.CustomJson =
        fmt::format(R"({{"MinVersion": "{}", "MaxVersion": "{}"}})", c.Min, c.Max);
    EXPECT_EQ(HappeningsModel::IsCorrectApplicationVersion(happening, c.App), c.Passes)
        << c.Min << " " << c.Max << " " << c.App;
  }
}

TEST(HappeningsClientTest, AnUnreadableHappeningIsLeftOutAloneWithItsFailureReported) {
  LogCapture log;
  // The last entry shows that a lone number such as "1" does not count as a version; at least a
  // major and a minor part are needed.
  for (const char* json : {"", "{not json", R"({"MinVersion": "1.x", "MaxVersion": "2.0"})",
                           R"({"MinVersion": "1", "MaxVersion": "2.0"})"}) {
    HappeningData happening;
    happening.Id = "broken";
    happening.CustomJson = json;
    EXPECT_FALSE(HappeningsModel::IsCorrectApplicationVersion(happening, "1.0.0")) << json;
  }
  // All four inputs are turned down but only three such lines are expected, so one of them is
  // refused without a report.
  EXPECT_EQ(log.Count("Happening broken"), 3);
  // The same check still accepts a readable happening after the failures, so one bad entry does
  // not spoil those that follow.
  HappeningData sound;
  sound.CustomJson = CustomJson();
  EXPECT_TRUE(HappeningsModel::IsCorrectApplicationVersion(sound, "1.0.0"));
}

TEST(HappeningsClientTest, TheNextRefreshComesAtTheNearestBoundaryAhead) {
  ScheduledHappenings table;
  // With nothing in the table the controller still gets a wait of one hour instead of zero or
  // none.
  EXPECT_EQ(HappeningsController::GetNextTimeSpanInTime(table), TimeSpan::FromHours(1));

  // Its boundaries lie 6, 5, 3 and 2 hours back, the last being the end at -3 plus one hour of
  // claiming. None is ahead, so the one-hour fallback applies again.
  table[vantor::HappeningBaseType::Message]["Over"] = {Happening("over", -5, -3, -6, 1)};
  EXPECT_EQ(HappeningsController::GetNextTimeSpanInTime(table), TimeSpan::FromHours(1));

  // The boundaries ahead are 30 and 34 hours for "a", and 2.5 and 6 for "b". The nearest, 2.5, is
  // longer than the fallback, which shows that the hour is no upper limit. The tolerance of 0.01
  // hours, 36 seconds, covers the time that passes between building the table and asking.
  table[vantor::HappeningBaseType::GameEvent]["A"] = {Happening("a", -1, 30, -2, 4)};
  table[vantor::HappeningBaseType::CrossPromotion]["A"] = {Happening("b", 2.5, 6)};
  const TimeSpan next = HappeningsController::GetNextTimeSpanInTime(table);
  EXPECT_NEAR(next.TotalHours(), 2.5, 0.01);
}

// Serves fixed settings from memory. A request for new ones is rejected, so what a test reads can
// come only from the properties given to the constructor.
class FakeCommonMethods final : public vantor::ICommonMethods {
 public:
  explicit FakeCommonMethods(std::vector<vantor::SettingsPropertyData> properties) {
    _settings.Set(vantor::SettingsData{.Properties = std::move(properties)});
  }
  vantor::SettingsPersistedData& SettingsData() override { return _settings; }
  std::optional<TimeSpan> SettingsAge() const override { return std::nullopt; }
  std::int64_t Timestamp() const override { return 0; }
  Task<orbell::Settings> RequestGetSettings() override {
    return Task<orbell::Settings>::Rejected(std::runtime_error("offline"));
  }

 private:
  vantor::SettingsPersistedData _settings{vantor::Environment::Production};
};

class FakeProgression final : public IReadOnlyCoreProgressionUserStateModel {
 public:
  // The level index and the number of won levels both follow Won, so these tests do not tell which
  // of the two a level requirement is compared with.
  int LevelIndex() const override { return Won; }
  int WonLevels() const override { return Won; }
  int Streak() const override { return 0; }
  int RoundStreak() const override { return 0; }
  std::string CurrentGameId() const override { return {}; }
  int CurrentRound() const override { return 0; }
  int ChosenBettingTier() const override { return 0; }
  int ChosenBettingMultiplier() const override { return 0; }
  std::vector<std::string> ActivatedBoosters() const override { return {}; }

  int Won = 0;
};

// The type text is set by reading JSON into the object, the constructor taking no other route to
// it. The text is put in unescaped.
class TestEventType final : public HappeningGameEventType {
 public:
  explicit TestEventType(std::string_view type) {
    ReadJson(ParseJson(fmt::format(R"({{"GameSpecificType": "{}"}})", type)), *this);
  }
};

std::vector<std::string> Ids(const std::vector<HappeningData>& happenings) {
  return HappeningsExtensions::EventIds(happenings);
}

class HappeningTypesTest : public LoopTest {
 protected:
  // The first setting carries collection fields besides its name, so it can be read both as plain
  // GameEventData and as SpinnerGameEventData. No key "Missing" may be added, since the phase test
  // needs a happening whose setting is absent.
  HappeningTypesTest()
      : common({{std::string(kSetting),
                 R"({"Name": "Wheel", "CollectionItem": "GameWon", "CollectionItemAmount": 5})"},
                {"Plain", R"({"Name": "Plain"})"}}) {}

  // The type receives pointers to the fixture's members, so it must not be used after the fixture
  // is gone. Changing progression.Won later is therefore visible to the type without another Init.
  void Init(HappeningType& type, std::vector<HappeningData> happenings) {
    type.Init({.CommonMethods = &common, .CoreProgressionUserStateModel = &progression},
              std::move(happenings));
  }

  TempAppDirectory files;
  FakeCommonMethods common;
  FakeProgression progression;
};

TEST_F(HappeningTypesTest, PhaseListsFollowTheClockTheLevelAndTheClientSettings) {
  TestEventType type("SpinnerEvent");
  progression.Won = 4;
  // With four levels won, "for-five" is kept in the data but enters no phase list, while
  // "unsettled" (no such setting) and "unreadable" (broken JSON) are dropped altogether. "over"
  // stopped paying out three hours ago, at -4 plus 1; "claiming" pays out for two more hours,
  // until -1 plus 3.
  Init(type, {Happening("running", -1, 5, -2, 2), Happening("announced", 3, 8, -1),
              Happening("over", -6, -4, -7, 1), Happening("claiming", -6, -1, -7, 3),
              Happening("for-five", -1, 5, -2, 0, CustomJson(5)),
              Happening("unsettled", -1, 5, -2, 0, CustomJson(0, "Missing")),
              Happening("unreadable", -1, 5, -2, 0, "{")});
  EXPECT_THAT(Ids(type.HappeningsData()),
              ElementsAre("running", "announced", "over", "claiming", "for-five"));
  EXPECT_THAT(Ids(type.ActiveStateEvents()), ElementsAre("running"));
  EXPECT_THAT(Ids(type.AnnounceStateEvents()), ElementsAre("announced"));
  // Registration lasts from its opening to the end of the happening, so a running one is listed
  // here too, though it has left the announce list.
  EXPECT_THAT(Ids(type.RegistrationStateEvents()), ElementsAre("running", "announced"));
  EXPECT_THAT(Ids(type.RewardStateEvents()), ElementsAre("claiming"));
  // This list takes eligible happenings that are neither running nor in their claim time, so
  // "over" stands beside one that has yet to start.
  EXPECT_THAT(Ids(type.UpcomingStateEvents()), ElementsAre("announced", "over"));

  // The phase lists are stored, not worked out on each call: the new level shows only after
  // RefreshEvents. The requirement is inclusive, as five won levels satisfy a requirement of 5.
  progression.Won = 5;
  EXPECT_THAT(Ids(type.ActiveStateEvents()), ElementsAre("running"));
  type.RefreshEvents();
  EXPECT_THAT(Ids(type.ActiveStateEvents()), ElementsAre("running", "for-five"));
}

TEST_F(HappeningTypesTest, SettingsAreReadOncePerKeyAndReplacedOnlyForAMoreSpecificType) {
  TestEventType type("SpinnerEvent");
  Init(type, {Happening("a", -1, 5), Happening("b", -1, 5)});
  // The pointers go into the type's own list, so HappeningsData must return a reference to storage
  // that stays in place while the test uses them.
  const auto& [a, b] = std::pair(&type.HappeningsData()[0], &type.HappeningsData()[1]);
  const auto plain = type.GetClientSettingForHappening<GameEventData>(a);
  ASSERT_TRUE(plain);
  // Both happenings name the same settings key, so they get the very same object, not two equal
  // ones. It is a plain GameEventData even though the JSON also holds the spinner's fields.
  EXPECT_EQ(plain, type.GetClientSettingForHappening<GameEventData>(b));
  EXPECT_FALSE(dynamic_cast<SpinnerGameEventData*>(plain.get()));

  // The stored object is not of the type asked for, so the setting is read anew and replaces it.
  // Asking for the base type afterwards yields the spinner object, since that already satisfies
  // the request.
  const auto spinner = type.GetClientSettingForHappening<SpinnerGameEventData>(b);
  ASSERT_TRUE(spinner);
  EXPECT_EQ(spinner->CollectionItemAmount, 5);
  EXPECT_EQ(type.GetClientSettingForHappening<GameEventData>(a), spinner);

  // A null happening gives a null setting, and an unknown id gives null with a log line; neither
  // throws.
  EXPECT_FALSE(type.GetClientSettingForHappening<GameEventData>(nullptr));
  EXPECT_FALSE(type.GetHappeningData("c"));
  EXPECT_EQ(log.Count("No HappeningData with key c exists."), 1);
}

TEST_F(HappeningTypesTest, AnyTypeOfTheAskedTextsThatRunsAHappeningCounts) {
  auto idle = std::make_shared<TestEventType>("LetterBlock");
  auto busy = std::make_shared<TestEventType>("LetterBlock");
  auto other = std::make_shared<TestEventType>("Collect");
  Init(*idle, {Happening("later", 2, 5)});
  Init(*busy, {Happening("now", -1, 5), Happening("also-now", -2, 1)});
  Init(*other, {Happening("elsewhere", -1, 5)});
  const std::vector<std::shared_ptr<HappeningGameEventType>> types{idle, busy, other};

  EXPECT_TRUE(HasActiveEvents(types, {"LetterBlock"}));
  EXPECT_THAT(GetActiveEvents(types, {"LetterBlock"}), ElementsAre("now", "also-now"));
  // The ids follow the order of the types in the list, not of the texts asked for: "Collect" is
  // named first, yet its happening comes last.
  EXPECT_THAT(GetActiveEvents(types, {"Collect", "LetterBlock"}),
              ElementsAre("now", "also-now", "elsewhere"));
  // An empty list of texts matches no type; it does not stand for all of them.
  EXPECT_FALSE(HasActiveEvents(types, {}));
  EXPECT_FALSE(HasActiveEvents(types, {"Unknown"}));
  EXPECT_THAT(GetActiveEvents(types, {}), IsEmpty());
  // The text matches here, but the only happening starts in two hours, so a matching type alone is
  // not enough.
  EXPECT_FALSE(HasActiveEvents({idle}, {"LetterBlock"}));
}

// Answers each URL at once with its entry, or never for one that it does not know.
class FakeAssetManager final : public device::IAssetManagerApi {
 public:
  bool IsInitialized() const override { return true; }
  const std::optional<device::AssetManagerException>& InitializeError() const override {
    return _none;
  }
  void Init(const device::AssetManagerConfig&) override {}
  std::vector<device::RemoteAssetPtr> GetAssets(const std::vector<std::string>&, const Owner&,
                                                Callback) override {
    return {};
  }
  device::RemoteAssetPtr GetAsset(const std::string& url, const Owner&,
                                  Callback callback) override {
    // Requests for unknown URLs count as well. For a known one the callback runs before this
    // method returns, so the caller must be ready for an answer while it is still asking.
    ++Requests;
    const auto found = Answers.find(url);
    if (found == Answers.end()) return nullptr;
    if (callback) callback(found->second);
    return found->second;
  }
  void WarmupAssets(const std::vector<std::string>&) override {}
  void DeleteFromDiskOtherAssetsThan(const std::vector<std::string>&) override {}

  std::map<std::string, device::RemoteAssetPtr> Answers;
  int Requests = 0;

 private:
  // InitializeError returns a reference, so the empty value has to live as long as the manager.
  std::optional<device::AssetManagerException> _none;
};

template <class T>
device::RemoteAssetPtr Ready() {
  auto asset = std::make_shared<T>();
  asset->Status = device::AssetStatus::Ready;
  return asset;
}

TEST_F(HappeningTypesTest, FilesAreKeptByNameWithoutExtensionAndTheWaitEndsAfterTenSeconds) {
  // Filled in when the factory runs. The made manager is handed over to assets, so this pointer is
  // valid only after loading has begun and while assets lives.
  FakeAssetManager* manager = nullptr;
  HappeningsAssets assets([&] {
    auto made = std::make_unique<FakeAssetManager>();
    manager = made.get();
    auto failed = std::make_shared<device::ImageAsset>();
    failed->Status = device::AssetStatus::Error;
    made->Answers = {{"u/banner", Ready<device::ImageAsset>()},
                     {"u/upper", Ready<device::ImageAsset>()},
                     {"u/double", Ready<device::ImageAsset>()},
                     {"u/texts", Ready<device::TextAsset>()},
                     {"u/text-as-image", Ready<device::TextAsset>()},
                     {"u/info", Ready<device::TextAsset>()},
                     {"u/failed", failed}};
    return made;
  });
  HappeningData first = Happening("7-1", -1, 5), second = Happening("7-2", 5, 9);
  // Each entry is one case: a plain image, an upper-case extension, a doubled one, a text, a text
  // under an image's name, an unsupported extension, a failed download, and one that never answers
  // because its URL has no entry in Answers.
  first.Resources = {{"Banner.png", "u/banner"},     {"Banner.PNG", "u/upper"},
                     {"a.png.png", "u/double"},      {"Texts.json", "u/texts"},
                     {"Odd.png", "u/text-as-image"}, {"Info.txt", "u/info"},
                     {"Gone.png", "u/failed"},       {"Late.png", "u/never"}};
  second.Resources = first.Resources;
  bool completed = false;
  const device::AssetManagerConfig config;
  const Task<> loading = assets.LoadAssets({first, second}, config, [&] { completed = true; });

  // "Late.png" never arrives, so only the time limit can end the wait. Nine seconds are too few
  // and eleven are enough, which brackets the limit of ten.
  RunUntil([&] { return completed; }, 9s);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(RunUntil([&] { return completed; }, 2s));
  // Eight matches the entries of one happening: the second, with the same number and the same
  // files, adds no request.
  EXPECT_EQ(manager->Requests, 8);
  const HappeningImageAssets& images = assets.GetImageAssets(7);
  std::vector<std::string> keys;
  for (const auto& [key, asset] : images) keys.push_back(key + (asset ? "" : " (none)"));
  // Only a lower-case ".png" is cut from the name, and every occurrence of it, so "a.png.png"
  // becomes "a" while "Banner.PNG" stays whole and does not collide with "Banner". The text under
  // an image's name keeps its key with a null asset; the failed and the late file get no key.
  // Upper-case names sort before lower-case ones.
  EXPECT_THAT(keys, ElementsAre("Banner", "Banner.PNG", "Odd (none)", "a"));
  EXPECT_THAT(assets.GetTextAssets(7), testing::SizeIs(1));
  EXPECT_TRUE(assets.GetTextAssets(7).contains("Texts"));
  EXPECT_EQ(log.Count("Unsupported file extension for asset downloading: 'Info.txt'"), 1);
  EXPECT_EQ(log.Count("Unable to load: 'Gone.png'"), 1);
  // A number that was never loaded gives an empty set, not a failure.
  EXPECT_THAT(assets.GetImageAssets(8), IsEmpty());
}

}  // namespace
}  // namespace tessary
