/*
 * Runs the first-week quest group, its screen and the day clock in a shell whose settings and time
 * the tests control. Objective reports go in through the tracker, the quest system turns them into
 * states and points, and the tests read back both what it shows and what the user state has saved.
 * Launch has to come first, since the system is taken from the running shell; Activate then starts
 * the week. A test that changes a setting in mid-run lets the backend settle before it looks for
 * the effect.
 */
#include "app/meta/quests/quest_group_config.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "features/quests/quests_configurator.h"
#include "features/quests/tessary_quest_scheduling_system.h"
#include "features/quests/tessary_quest_service.h"
#include "features/quests/tessary_quest_system.h"
#include "features/quests/tessary_time_system.h"
#include "framework/quenby/time/time_system.h"
#include "platform/core/data/json.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/engine/support/world_test.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/contract/core_output.h"
#include "tracking/support/tracked_events.h"

namespace tessary::quests {
namespace {

using namespace testing;

// Two quests on day 1 and one on day 2; boxes at 20 and 50 points.
constexpr std::string_view kSetting = R"({"Enabled": true, "FirstWeekTasks": {
    "DurationDays": 7,
    "Quests": [
      {"Key": "wins", "Type": "day1", "Levels": [
          {"Objectives": [{"Key": "win_game", "Threshold": 2}], "Rewards": [{"Amount": 10}]}]},
      {"Key": "hint", "Type": "day1", "Levels": [
          {"Objectives": [{"Key": "hint", "Threshold": 1}], "Rewards": [{"Amount": 15}]}]},
      {"Key": "later", "Type": "day2", "StartDelayDays": 1, "Levels": [
          {"Objectives": [{"Key": "win_game", "Threshold": 10}], "Rewards": [{"Amount": 30}]}]}],
    "GroupReward": {"ThresholdRewards": [
      {"Threshold": 20, "Rewards": [{"Id": "Coin", "Amount": 100}]},
      {"Threshold": 50, "GiftBoxType": 3, "Rewards": [{"Id": "Gem", "Amount": 5}]}]}}})";

// Holds everything that must outlive a single run of the game: a test may close the shell and
// launch it again, while the objectives, the tracked events and the list of offered boxes stay.
class QuestSystemTest : public WorldTest {
 protected:
  // Only prepares the shell. The registrations sit in a callback that the shell runs when it
  // builds its container, and the setting is patched before the first launch so that the quest
  // group is there from the start.
  QuestSystemTest() {
    // These two ids are the ones that the quests in kSetting name in their objectives.
    objectives.Configs = {{.ObjectiveId = "win_game"}, {.ObjectiveId = "hint"}};
    shell.Configure = [this](ContainerBuilder& builder) {
      builder.RegisterInstance(objectives);
      builder.Register<QuestGroupConfig>();
      builder.Register<TessaryQuestObjectiveTrackerSystem>();
      builder.Register<quenby::TimeProvider>().As<quenby::ITimeProvider>();
      builder.Register<quenby::TimeSystem>().As<quenby::ITimeSystem>();
      builder.Register<puzzle::CoreOutput>();
      QuestsConfigurator().Configure(builder);
    };
    shell.PatchSetting("QuestGroupConfigs", kSetting);
  }

  // Starts the game and listens for offered boxes. The subscription belongs to the system of this
  // run, so a restarted game has to come through here again rather than through shell.Launch()
  // alone.
  void Launch() {
    shell.Launch();
    System().OnUnclaimedRewardsUpdated.Subscribe(owner, [this](const auto& thresholds) {
      // One publication may carry several thresholds. They pile up across publications and runs,
      // so a test clears the list before it looks for a fresh offer.
      for (const GroupRewardThreshold& threshold : thresholds) due.push_back(threshold.Threshold);
    });
  }
  // The user state is marked first and the quest system then updates from it; the other way round
  // the update would still find a week that has not begun.
  void Activate() {
    State().ActivateFirstWeekTasks();
    System().UpdateHandlers();
  }
  TessaryQuestSystem& System() { return shell.Get<TessaryQuestSystem>(); }
  ApplicationUserStateModel& State() { return shell.Get<ApplicationUserStateModel>(); }
  // Sends separate updates of 1 instead of a single larger one, as a player would win game after
  // game.
  void Report(std::string_view objective, int times = 1) {
    for (int i = 0; i < times; ++i)
      shell.Get<TessaryQuestObjectiveTrackerSystem>().UpdateObjective(objective, 1);
  }
  int Points() { return System().QuestGroupRewardData().ProgressionData.CurrentPoints; }
  // Maps each active quest to its state. The map sorts by key, so expectations list hint before
  // wins although the setting has them the other way round. A key that is missing means that the
  // quest is not active.
  std::map<std::string, QuestState> States() {
    std::map<std::string, QuestState> states;
    for (const QuestData& quest : System().ActiveQuests())
      states[quest.Config.Key] = quest.ProgressionData.State;
    return states;
  }
  // Reads the saved progress and not the active list, so a quest that has dropped out of that list
  // is still seen. A quest without a win_game entry is left out instead of counting as 0, which is
  // why hint does not turn up in the results.
  std::map<std::string, int> SavedWins() {
    std::map<std::string, int> wins;
    // The local keeps the data alive for the whole loop; looping directly over a part of a
    // returned temporary could outlive it.
    const ActiveQuestsData saved = State().GetActiveQuests();
    for (const auto& [key, progress] : *saved.Quests) {
      const auto found = progress.Progression.find("win_game");
      if (found != progress.Progression.end()) wins[key] = found->second;
    }
    return wins;
  }

  tracking::TrackedEvents tracked;
  QuestObjectiveConfigs objectives;
  ShellRig shell;
  // Thresholds of the boxes offered since the last clear, in the order in which they were heard.
  std::vector<int> due;
};

// A launch alone starts no quest. After activation both day types are known, but only the two day1
// quests are active, because later has a StartDelayDays of 1.
TEST_F(QuestSystemTest, NothingRunsBeforeTheFirstWeekIsActivated) {
  Launch();
  EXPECT_FALSE(System().IsQuestsEnabled());
  EXPECT_THAT(System().ActiveQuests(), IsEmpty());
  EXPECT_THAT(System().GetQuestTypes(), IsEmpty());
  Activate();
  EXPECT_THAT(System().GetQuestTypes(), ElementsAre("day1", "day2"));
  EXPECT_THAT(States(),
              ElementsAre(Pair("hint", QuestState::Ongoing), Pair("wins", QuestState::Ongoing)));
}

// A claim pays its points once, and only for a quest whose objectives are done. A box that the
// points reach is offered until its payment is recorded, then never again.
TEST_F(QuestSystemTest, AQuestPaysItsPointsOnceAndABoxIsOfferedUntilItIsPaid) {
  Launch();
  Activate();
  // Neither this claim nor the next one counts: wins asks for 2 wins and has 0 here, then 1.
  System().ClaimQuest("wins");
  Report("win_game");
  System().ClaimQuest("wins");
  EXPECT_EQ(Points(), 0);
  Report("win_game");
  EXPECT_EQ(States().at("wins"), QuestState::Unclaimed);
  // Days are counted from 0. The first one is still unfinished, as a quest that waits to be
  // claimed does not close it.
  EXPECT_EQ(System().FirstUnfinishedDayIndex(), 0);
  // Claimed twice, paid once: the points are 10, not 20. That is below the first box at 20, so
  // nothing is offered yet.
  System().ClaimQuest("wins");
  System().ClaimQuest("wins");
  EXPECT_EQ(Points(), 10);
  EXPECT_EQ(States().at("wins"), QuestState::Completed);
  EXPECT_THAT(due, IsEmpty());
  const auto magic = tracked.Named("magic");
  // One event for the completion and one for the claim. The exact count also shows that the two
  // early claims and the repeated one sent nothing.
  ASSERT_EQ(magic.size(), 2u);
  EXPECT_THAT(ToJsonText(magic[0]), HasSubstr(R"("first_week_task_completed")"));
  EXPECT_THAT(ToJsonText(magic[1]), HasSubstr(R"("first_week_task_claimed")"));
  EXPECT_THAT(ToJsonText(magic[1]), HasSubstr(R"("wins")"));

  Report("hint");
  System().ClaimQuest("hint");
  // 10 + 15 = 25 passes the box at 20 but not the one at 50, so just the first is offered.
  EXPECT_EQ(Points(), 25);
  EXPECT_THAT(due, ElementsAre(20));
  // An offer is not a payment: the points are saved at once, while the last claimed threshold
  // waits for RecordPaidThresholds.
  EXPECT_EQ(State().QuestProgressionRewardData().LastClaimedThreshold, 0);
  EXPECT_EQ(State().QuestProgressionRewardData().CurrentPoints, 25);

  // Closed before the popup paid: the next start offers the box again.
  shell.Close();
  Launch();
  // Activating a week that already runs must not reset it, so the 25 points and both claims are
  // still there.
  Activate();
  EXPECT_EQ(Points(), 25);
  EXPECT_THAT(States(), ElementsAre(Pair("hint", QuestState::Completed),
                                    Pair("wins", QuestState::Completed)));
  // The list still holds the 20 from before the close, and whatever the restart has added.
  // Emptying it leaves only what the explicit call offers.
  due.clear();
  System().OfferUnpaidRewards();
  EXPECT_THAT(due, ElementsAre(20));
  // Records the box at 20 as paid, which ends its offers: the same call that offered it above now
  // yields nothing.
  System().RecordPaidThresholds({System().QuestGroupRewardData().Config.ThresholdRewards[0]});
  EXPECT_EQ(State().QuestProgressionRewardData().LastClaimedThreshold, 20);
  EXPECT_TRUE(HoldsThreshold(System().QuestGroupRewardData().ProgressionData.ClaimedRewards, 20));
  due.clear();
  System().OfferUnpaidRewards();
  EXPECT_THAT(due, IsEmpty());
}

// Counting days since activation, the player may be on an earlier day than the days on which the
// game was opened say: a quest of the later day then waits with its progress, rather than losing
// it.
TEST_F(QuestSystemTest, AQuestWhoseDayHasNotComeKeepsItsSavedProgress) {
  Launch();
  Activate();
  // Notes an opened day without moving the clock. The count of opened days thereby gets ahead of
  // the calendar, and later becomes active although no day has passed since activation.
  State().SetLastActiveDate(TimeUtility::GetCurrentServerTimeAsLocal());
  System().UpdateHandlers();
  ASSERT_TRUE(States().contains("later"));
  // The three wins go to both quests that want win_game: wins stops at its threshold of 2, while
  // later, which asks for 10, keeps all 3.
  Report("win_game", 3);
  EXPECT_THAT(SavedWins(), ElementsAre(Pair("later", 3), Pair("wins", 2)));

  // By the calendar this is still the day of activation, so later leaves the active list. Its
  // saved 3 has to survive that.
  shell.PatchSetting("QuestGroupConfigs", R"({"UseDSRForCurrentDay": true})");
  shell.Backend.Settle();
  EXPECT_FALSE(States().contains("later"));
  EXPECT_THAT(SavedWins(), ElementsAre(Pair("later", 3), Pair("wins", 2)));

  // Counting opened days again brings the quest back, and the next win takes it from 3 to 4
  // instead of starting over at 1.
  shell.PatchSetting("QuestGroupConfigs", R"({"UseDSRForCurrentDay": false})");
  shell.Backend.Settle();
  Report("win_game");
  EXPECT_THAT(SavedWins(), ElementsAre(Pair("later", 4), Pair("wins", 2)));
}

// GetTimeLeft answers with the moment at which the group ends, hence the subtraction below. A
// group that is not configured, or whose end has passed, gives a default DateTimeOffset.
TEST_F(QuestSystemTest, TheGroupEndsAWeekAfterActivation) {
  Launch();
  Activate();
  const DateTimeOffset end = System().GetTimeLeft("FirstWeekTasks");
  // A tolerance of 0.01 days is about 14 minutes, room for the time between activation and this
  // check.
  EXPECT_NEAR((end.UtcDateTime() - TimeUtility::GetCurrentServerTime()).TotalDays(), 7, 0.01);
  EXPECT_EQ(System().GetTimeLeft("DailyTasks"), DateTimeOffset());
  // Eight days lie past the 7 of DurationDays.
  shell.Backend.Time.Jump(TimeSpan::FromDays(8));
  EXPECT_EQ(System().GetTimeLeft("FirstWeekTasks"), DateTimeOffset());
}

// The quest screen lists the chosen day's quests, those to claim first and the claimed ones last,
// with a tab for every day, and follows each publication of the quest system.
TEST_F(QuestSystemTest, TheScreenListsTheChosenDaysQuestsToClaimFirstAndATabForEveryDay) {
  Launch();
  Activate();
  // The service comes from an asset, so its types, and the objectives that it refers to by name,
  // have to be in place before it is loaded.
  RegisterQuestTypes(assets.Types());
  assets.Types().Add<QuestObjectiveConfigs>();
  assets.AddText("ScreenObjectives", R"(<QuestObjectiveConfigs>
      <Config ObjectiveId="win_game"/><Config ObjectiveId="hint"/></QuestObjectiveConfigs>)");
  assets.AddText("ScreenQuests", R"(<TessaryQuestService ObjectiveConfigs="ScreenObjectives"/>)");
  const auto service = assets.Load<TessaryQuestService>("ScreenQuests");
  // The scope has to be handed over before InitializeService, which sets the service up to follow
  // the quest system of this shell.
  service->Inject(shell.Scope());
  service->InitializeService();
  const auto screen = std::dynamic_pointer_cast<QuestContainerModel>(service->GetModel());
  ASSERT_TRUE(screen);

  // Reads the screen anew at each call, because the order of the quests changes between the
  // checks.
  const auto listed = [&] {
    std::vector<std::pair<std::string, QuestState>> quests;
    for (const auto& quest : screen->Quests()) quests.emplace_back(quest->Id(), quest->State());
    return quests;
  };
  // Looks the tab up on each use, so no check relies on a tab object from before a publication. A
  // missing index throws instead of reading past the end.
  const auto tab = [&](int index) -> const TessaryQuestTabModel& {
    return *screen->QuestTabs().at(index);
  };
  // Quests in the same state keep the order of the setting, so wins comes before hint here.
  EXPECT_THAT(listed(),
              ElementsAre(Pair("wins", QuestState::Ongoing), Pair("hint", QuestState::Ongoing)));
  EXPECT_EQ(screen->Count(), 2);
  ASSERT_EQ(screen->QuestTabs().size(), 2u);
  EXPECT_EQ(tab(0).QuestType(), "day1");
  EXPECT_TRUE(tab(0).IsSelected());
  EXPECT_EQ(tab(0).TotalQuests(), 2);
  // The locked day has a tab too, and it must not pass for finished just because none of its
  // quests is active.
  EXPECT_FALSE(tab(1).DayIsUnlocked());
  EXPECT_FALSE(tab(1).AllQuestsClaimed());

  Report("win_game");
  // One win of 2 gives 0.5. The reference is used up before the next report, which reorders the
  // list and puts another quest in front.
  const auto& objective = *screen->Quests().front()->Objectives().at(0);
  EXPECT_EQ(objective.Progress(), 1);
  EXPECT_FLOAT_EQ(objective.Percentage(), 0.5f);
  Report("hint");
  EXPECT_THAT(listed(),
              ElementsAre(Pair("hint", QuestState::Unclaimed), Pair("wins", QuestState::Ongoing)));
  EXPECT_TRUE(tab(0).HasUnclaimedQuests());
  // Counts hint, which is done but not yet claimed, as one of the day's two quests.
  EXPECT_EQ(tab(0).Progress(), 1);
  EXPECT_FALSE(tab(0).IsSelected()) << "only the first showing selects a tab";

  // The argument is the index of the day: 1 is the locked second day, whose list is empty, and 0
  // brings back the two quests of the first.
  service->SetCurrentModel(1);
  EXPECT_TRUE(screen->IsEmpty());
  service->SetCurrentModel(0);
  ASSERT_EQ(screen->Count(), 2);
  // The front quest is hint, the one that can be claimed. Its 15 points are paid and it moves
  // behind wins.
  service->ClaimQuest(*screen->Quests().front());
  EXPECT_THAT(listed(),
              ElementsAre(Pair("wins", QuestState::Ongoing), Pair("hint", QuestState::Completed)));
  EXPECT_EQ(Points(), 15);
  // The second win finishes wins, which stands in front, so the claim that follows takes the last
  // quest of the day.
  Report("win_game");
  service->ClaimQuest(*screen->Quests().front());
  EXPECT_TRUE(tab(0).AllQuestsClaimed());
}

// Adds a way to reach a given time of day and to run the time system for one frame by hand. Each
// jump is followed by a Frame, as the clock is expected to speak from its update.
class DayClockTest : public QuestSystemTest {
 protected:
  // Goes forward to the next moment with that time of day. At 10:00 a wish for 00:01 is already
  // past today, so the jump is 14 hours and 1 minute, into tomorrow; a wish for exactly now jumps
  // a whole day.
  void JumpTo(TimeSpan timeOfDay) {
    const DateTime now = TimeUtility::GetCurrentServerTimeAsLocal();
    const DateTime target = now.Date() + timeOfDay;
    shell.Backend.Time.Jump(target > now ? target - now : target.AddDays(1) - now);
  }
  void Frame() { shell.Get<TessaryTimeSystem>().OnUpdate(); }

  std::vector<std::string> heard;
};

TEST_F(DayClockTest, MidnightTellsOfTheHourTheMinuteTheNewDayAndTheSecondInThatOrder) {
  Launch();
  auto& clock = shell.Get<TessaryTimeSystem>();
  // Makes a listener that writes down its label. Keeping the bare pointer works because the labels
  // are string literals, which live as long as the program.
  const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
  clock.OnHourPassed.Subscribe(owner, note("hour"));
  clock.OnMinutePassed.Subscribe(owner, note("minute"));
  clock.OnNewDay.Subscribe(owner, note("day"));
  clock.OnSecondPassed.Subscribe(owner, note("second"));

  // One second before midnight, so that a single further second changes the second, the minute,
  // the hour and the day together.
  JumpTo(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59));
  Frame();
  // Nothing has moved since the frame before, so this one must add nothing: three entries are
  // expected, not six.
  Frame();
  // A first run only records the date.
  EXPECT_THAT(heard, ElementsAre("hour", "minute", "second"));
  heard.clear();
  // Back to 23:59:29. A clock that is set back stays silent until it passes the latest time that
  // it has told of.
  shell.Backend.Time.Jump(TimeSpan::FromSeconds(-30));
  Frame();
  EXPECT_THAT(heard, IsEmpty());
  // 23:59:29 plus 31 seconds is midnight, one second beyond the 23:59:59 reached before.
  shell.Backend.Time.Jump(TimeSpan::FromSeconds(31));
  Frame();
  EXPECT_THAT(heard, ElementsAre("hour", "minute", "day", "second"));
  // The new day is also saved as the last active date, from which opened days are counted.
  EXPECT_EQ(State().GetLastActiveDate().Date(), TimeUtility::GetCurrentServerTimeAsLocal().Date());
}

// The day of the week is the number of days on which the game ran, or, with UseDSRForCurrentDay,
// the calendar days since activation; a new day unlocks the quests whose delay it passes.
TEST_F(DayClockTest, ANewDayUnlocksTheNextDaysQuestsAndTheDayIsCountedEitherWay) {
  Launch();
  // Records today's date before the week begins, so that the jump past midnight is what counts as
  // a new day.
  Frame();
  Activate();
  EXPECT_FALSE(States().contains("later"));
  // One minute past midnight is enough: the delay of one day goes by the date and not by 24 hours.
  JumpTo(TimeSpan::FromMinutes(1));
  Frame();
  EXPECT_TRUE(States().contains("later"));

  auto& scheduling = shell.Get<TessaryQuestSchedulingSystem>();
  // Skips a day without a frame. The game has then run on three days, that of activation, the next
  // and this one, while the calendar is 3 days past activation, which makes this the fourth day.
  shell.Backend.Time.Jump(TimeSpan::FromDays(2));
  Frame();
  EXPECT_EQ(scheduling.GetCurrentDay(), 3);
  EXPECT_EQ(scheduling.GetDaysSinceActivation(), 3);
  shell.PatchSetting("QuestGroupConfigs", R"({"UseDSRForCurrentDay": true})");
  shell.Backend.Settle();
  EXPECT_EQ(scheduling.GetCurrentDay(), 4);
}

using DayTextTest = WorldTest;

// A term whose one place is {0} gets the number. One without a place for it, or with a second
// place, gives way to the shop_day word followed by the number. A type without a number, or with
// one too large for an int, is shown as it is.
TEST_F(DayTextTest, ATabIsNamedAfterTheNumberInItsTypeInTheWaysATermMaySpellIt) {
  Terms& terms = Terms::Current();
  // Puts English back when the test ends, so that none of the invented languages stays selected
  // for whoever uses Terms::Current() next.
  const ScopeExit reset([&] { terms.SetLanguage("en"); });
  const struct {
    const char *Language, *Format, *Type, *Shown;
  } cases[] = {
      {"x1", "Day {0}", "day3", "Day 3"}, {"x2", "{day} {number}", "day3", "Dag 3"},
      {"x3", "Tag", "day3", "Dag 3"},     {"x4", "Day {0} of {1}", "day3", "Dag 3"},
      {"x1", "Day {0}", "week", "week"},  {"x1", "Day {0}", "day99999999999", "day99999999999"},
      {"x1", "Day {0}", " ", ""}};
  for (const auto& test : cases) {
    // The language x1 comes up four times in the table, so its terms are added on first use only.
    if (!terms.HasLanguage(test.Language)) {
      terms.Add(test.Language, "day_number", test.Format);
      terms.Add(test.Language, "shop_day", "Dag");
    }
    terms.SetLanguage(test.Language);
    EXPECT_EQ(TessaryQuestService::LocalizeDayType(test.Type), test.Shown) << test.Type;
  }
}

}  // namespace
}  // namespace tessary::quests
