/*
 * Checks quests from the report of an objective to the saved progress. A tracker applies the mode
 * of an objective to each reported value and calls its listeners; a quest handler listens while
 * active, keeps its own progress and completes at the threshold. Further tests compare the shipped
 * objectives with the enum, cover the wrapper that stores enums by name, and raise an event that a
 * scene component passes on to the tracker. The handlers refer to the fixture's tracker and time
 * system, which therefore have to outlive them.
 */
#include "app/meta/meta_configurator.h"
#include "app/meta/quests/quest_handler.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/quests/string_enum.h"
#include "framework/quenby/support/quenby_test.h"
#include "framework/quenby/time/time_system.h"
#include "platform/core/data/json.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using namespace testing;
using enum QuestObjectiveOperation;

class QuestsTest : public WorldTest {
 protected:
  const QuestObjectiveConfigs& Objectives() {
    objectives.Configs = {{.ObjectiveId = "wins", .Mode = Increment},
                          {.ObjectiveId = "best", .Mode = HighScore},
                          {.ObjectiveId = "run", .Mode = Streak}};
    return objectives;
  }

  static QuestData Quest(std::string key, int threshold, QuestProgressionData saved = {}) {
    // Both levels have the same goal, so a test can tell them apart only by CurrentLevel.
    const QuestLevel level{{{"wins", threshold}}};
    return {{.Key = std::move(key), .Levels = {level, level}}, std::move(saved)};
  }

  // Declared before the tracker, whose initializer fills this list through Objectives(); members
  // are built in the order of their declaration.
  QuestObjectiveConfigs objectives;
  TessaryQuestObjectiveTrackerSystem tracker{Objectives()};
  IMotorEventsProvider motor;
  quenby::TimeProvider provider;
  quenby::TimeSystem time{provider, motor, nullptr};
};

TEST_F(QuestsTest, EachModeCountsInItsOwnWay) {
  std::map<std::string, std::vector<int>> seen;
  for (const char* key : {"wins", "best", "run"}) {
    tracker.RegisterObjectiveListener({"quest", key}, 0, owner, [&](auto& objective, int progress) {
      seen[objective].push_back(progress);
    });
    // Reporting 5, 3, 0 and 1 adds up to 5, 8, 8, 9 for Increment, stays at 5 for HighScore, and
    // for Streak falls back to 0 at the zero before counting on. The listener is called for each
    // report, even when the progress does not change.
    for (const int value : {5, 3, 0, 1}) tracker.UpdateObjective(key, value);
  }
  EXPECT_THAT(seen["wins"], ElementsAre(5, 8, 8, 9));
  EXPECT_THAT(seen["best"], ElementsAre(5, 5, 5, 5));
  EXPECT_THAT(seen["run"], ElementsAre(5, 8, 0, 1));
}

TEST_F(QuestsTest, OneReportAdvancesEveryQuestFromItsOwnProgress) {
  QuestHandler fresh(tracker, time, Quest("fresh", 2));
  QuestHandler resumed(
      tracker, time,
      Quest("resumed", 10,
            {.State = QuestState::Ongoing, .Progression = {{"wins", 4}, {"retired", 1}}}));
  std::vector<std::string> completed;
  fresh.OnQuestCompleted.Subscribe(owner,
                                   [&](const std::string& key) { completed.push_back(key); });
  fresh.Activate();
  resumed.Activate();
  // The second report takes the new quest to its threshold of 2, where it completes and stops
  // counting. The resumed one goes from 4 to 7 and misses the fourth report, which comes after
  // Deactivate.
  for (int i = 0; i < 3; ++i) tracker.UpdateObjective("wins", 1);
  resumed.Deactivate();
  tracker.UpdateObjective("wins", 1);

  EXPECT_THAT(completed, ElementsAre("fresh"));
  EXPECT_EQ(fresh.QuestData().ProgressionData.State, QuestState::Unclaimed);
  EXPECT_THAT(fresh.QuestData().ProgressionData.Progression, ElementsAre(Pair("wins", 2)));
  // The saved entry "retired" is gone, as the quest's level has no objective of that name.
  EXPECT_THAT(resumed.QuestData().ProgressionData.Progression, ElementsAre(Pair("wins", 7)));
}

TEST_F(QuestsTest, AClaimedQuestStartsItsNextLevelOnceItsProgressIsCleared) {
  QuestHandler kept(
      tracker, time,
      Quest("kept", 2, {.State = QuestState::Completed, .Progression = {{"wins", 2}}}));
  QuestHandler cleared(tracker, time,
                       Quest("cleared", 2, {.State = QuestState::Completed, .CurrentLevel = 1}));
  kept.Activate();
  cleared.Activate();
  // Both step to the next of their two levels, kept from 0 to 1 and cleared from 1 round to 0.
  // Only the one without saved progress becomes Ongoing.
  EXPECT_EQ(kept.QuestData().ProgressionData.State, QuestState::Completed);
  EXPECT_EQ(kept.QuestData().ProgressionData.CurrentLevel, 1);
  EXPECT_EQ(cleared.QuestData().ProgressionData.State, QuestState::Ongoing);
  EXPECT_EQ(cleared.QuestData().ProgressionData.CurrentLevel, 0);

  // A quest that waits to be claimed does not listen.
  QuestHandler waiting(
      tracker, time,
      Quest("waiting", 2, {.State = QuestState::Unclaimed, .Progression = {{"wins", 2}}}));
  int updates = 0;
  waiting.OnQuestDataUpdated.Subscribe(owner, [&] { ++updates; });
  waiting.Activate();
  tracker.UpdateObjective("wins", 1);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(tracker.GetActiveObjectives().contains({"waiting", "wins"}));
}

TEST_F(QuestsTest, TheGamesAssetDescribesEveryObjective) {
  using TessaryQuestObjectiveTypes::Type;
  RegisterMetaTypes(assets.Types());
  const auto configs = assets.Load<QuestObjectiveConfigs>("QuestObjectiveConfigs");
  const TessaryQuestObjectiveTrackerSystem real(*configs);
  // The loop relies on keep_streak being the last value and on there being no gaps, so a type
  // added after it is checked only if this bound moves too.
  for (int type = 0; type <= static_cast<int>(Type::keep_streak); ++type)
    EXPECT_TRUE(real.ObjectiveExists(EnumName(static_cast<Type>(type)))) << type;
  for (const QuestObjectiveConfig& config : configs->Configs) {
    for (const FeatureInformationItem& step : config.HowToFeatureInformationDatas)
      EXPECT_TRUE(Terms::Current().Contains(step.TextTranslationKey)) << step.TextTranslationKey;
  }
}

TEST(StringEnumTest, KeepsTheNameAndReadsWhatItCannotNameAsMinusOne) {
  using State = StringEnum<QuestState>;
  // A value with a name is written as that name, none as null, and a number without a name as its
  // digits, so that it is not lost.
  EXPECT_EQ(ToJsonText(State(QuestState::Ongoing)), R"({"_enumValue":"Ongoing"})");
  EXPECT_EQ(ToJsonText(State(State::kNone)), R"({"_enumValue":null})");
  EXPECT_EQ(ToJsonText(State(static_cast<QuestState>(7))), R"({"_enumValue":"7"})");

  // Names must match in case, and digits are taken as the number itself. Empty, null or absent
  // text means none and gives no warning; text that names nothing also reads as -1, but does warn.
  const struct {
    const char* Text;
    int Value;
    bool Warned;
  } cases[] = {
      {R"({"_enumValue":"Ongoing"})", 1, false},
      {R"({"_enumValue":"3"})", 3, false},
      {R"({"_enumValue":"ongoing"})", -1, true},
      {R"({"_enumValue":"Lost"})", -1, true},
      {R"({"_enumValue":""})", -1, false},
      {R"({"_enumValue":null})", -1, false},
      {"{}", -1, false},
  };
  for (const auto& [text, value, warned] : cases) {
    SCOPED_TRACE(text);
    // A new capture for each case, so that the warning of one is not counted in the next.
    LogCapture log;
    const auto read = FromJsonText<State>(text);
    EXPECT_EQ(static_cast<int>(read.Value), value);
    EXPECT_EQ(log.Warnings().size(), warned ? 1u : 0u);
    if (warned) {
      EXPECT_THAT(log.Warnings().at(0), HasSubstr("' is not a valid enum in tessary::QuestState"));
    }
    // Once read, the text is gone and only the value is written again.
    EXPECT_EQ(FromJsonText<State>(ToJsonText(read)).Value, read.Value);
  }

  State text = FromJsonText<State>(R"({"_enumValue":"Completed"})");
  // Equality and hash depend on the value alone, so one read from text matches one made in code.
  EXPECT_EQ(text, State(QuestState::Completed));
  EXPECT_NE(text, State(QuestState::Inactive));
  EXPECT_EQ(std::hash<State>()(text), std::hash<State>()(State(QuestState::Completed)));
  EXPECT_EQ(text.ToString(), "Completed");
}

class ObjectiveTrackerComponentTest : public quenby::QuenbyTest {
 protected:
  ObjectiveTrackerComponentTest() {
    RegisterMetaTypes(assets.Types());
    // The tracker goes into the container before Start, so that the service component reports to
    // the same instance the test listens on.
    builder.RegisterInstance(tracker);
    Start();
    // These names are what the Event and Service attributes in the test's markup refer to.
    assets.AddText("Rated", "<UIEvent/>");
    assets.AddText("Objectives", "<TessaryQuestObjectiveTrackerService/>");
  }

  const QuestObjectiveConfigs& Rating() {
    objectives.Configs = {{.ObjectiveId = "rate_crossword"}};
    return objectives;
  }

  QuestObjectiveConfigs objectives;
  TessaryQuestObjectiveTrackerSystem tracker{Rating()};
};

TEST_F(ObjectiveTrackerComponentTest, ReportsItsKeyOnItsEventAndNothingWithoutItsService) {
  std::vector<int> seen;
  tracker.RegisterObjectiveListener({"quest", "rate_crossword"}, 0, owner,
                                    [&](auto&, int progress) { seen.push_back(progress); });
  // Both components hear the same event. Only the one with a service reports, so a single raise
  // gives one progress and one error.
  Show(R"(<TessaryObjectiveTracker Name="Wired" Event="Rated" Service="Objectives"
                                   TrackerType="rate_crossword"/>
          <TessaryObjectiveTracker Name="Loose" Event="Rated" TrackerType="rate_crossword"/>)");
  const auto raise = [&] { assets.Load<quenby::UIEvent>("Rated")->Raise(); };
  raise();
  EXPECT_THAT(seen, ElementsAre(1));
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("TessaryQuestObjectiveTrackerService is not assigned.")));

  // Once its object is inactive the component no longer answers the event, and the progress stays
  // at one report.
  Named("Wired").SetActive(false);
  raise();
  EXPECT_THAT(seen, ElementsAre(1));
}

}  // namespace
}  // namespace tessary
