#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/shell/user_state/share_the_game_user_state.h"
#include "backend/services/settings/common_methods.h"
#include "platform/engine/support/world_test.h"
#include "tracking/support/tracked_events.h"

namespace tessary {
namespace {

using namespace testing;
using vantor::ServerAction;

class UserStateTest : public WorldTest {
 protected:
  UserStateTest() { shell.Launch(); }

  auto& App() { return shell.Get<ApplicationUserStateModel>(); }
  auto& Core() { return shell.Get<CoreMetaProgressionUserStateModel>(); }
  auto& Meta() { return shell.Get<MetaProgressionUserStateModel>(); }
  auto& Popups() { return shell.Get<PopupSchedulerUserStateModel>(); }

  void Finish(GameResult result, bool repeat = false) { Core().LevelCompleted({result}, repeat); }

  // The sizes of the batches that were sent since the last call.
  struct Sent {
    int Batches = 0, Documents = 0;
    bool operator==(const Sent&) const = default;
  };
  Sent TakeSent() {
    shell.Backend.Settle();
    const int batches =
        shell.Backend.Server().RequestCount(orbell::RequestWriteUserStateBatched::kApi.Uri);
    const Sent sent{batches - std::exchange(_batches, batches), log.Count("Will write")};
    log.Clear();
    return sent;
  }

  tracking::TrackedEvents tracked;
  ShellRig shell;

 private:
  int _batches = 0;
};

TEST_F(UserStateTest, ProgressComesBackOnADeviceThatHasNothing) {
  const DateTime registered = App().GetRegistrationDate();
  EXPECT_EQ(registered, DateTime(2025, 1, 15));
  EXPECT_TRUE(App().IsFirstSession());
  Finish(GameResult::Win);
  shell.Get<UserStateController>().WritePlayerUserState(Core(), false);
  Meta().SetLevel(4);
  App().AddAdFree(30);
  shell.Backend.Settle();

  // Twice: the first visit must not have harmed the server's copies.
  for (const char* device : {"tablet", "laptop"}) {
    shell.Backend.Time.Jump(48h);
    shell.MoveToDevice(device);
    shell.Launch();
    EXPECT_EQ(Core().WonLevels(), 1);
    EXPECT_EQ(Meta().Level(), 4);
    EXPECT_TRUE(App().IsAdFreeActive());
    EXPECT_EQ(App().GetRegistrationDate(), registered);
    EXPECT_FALSE(App().IsFirstSession());
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(UserStateTest, TheHigherVersionWinsAndNoCopyChangesNothing) {
  const struct {
    const char* Server;
    ServerAction Action;
    int Wins;
    std::uint64_t Version;
  } cases[] = {
      {"", ServerAction::None, 1, 2},
      {"null", ServerAction::None, 1, 2},
      {R"({"Version": 2, "wonLevels": 9})", ServerAction::None, 1, 2},
      {R"({"Version": 1, "wonLevels": 9})", ServerAction::WriteLocalState, 1, 2},
      {R"({"Version": 9223372036854775808, "wonLevels": 9})", ServerAction::None, 9,
       (1ull << 63) + 1},
  };
  for (const auto& [server, action, wins, version] : cases) {
    SCOPED_TRACE(server);
    Core().ResetProgress();
    Core().SetWonLevels(1);
    EXPECT_EQ(Core().UpdateFromServerData(server), action);
    EXPECT_EQ(Core().WonLevels(), wins);
    EXPECT_EQ(Core().GetLocalVersion(), version);
  }
}

TEST_F(UserStateTest, WritesWaitForAThirdDocumentForFiveMinutesOrForAForcedOne) {
  EXPECT_EQ(TakeSent(), (Sent{1, 1})) << "the registration date";

  for (int i = 0; i < 10; ++i) App().SetSfxEnabled(i % 2);
  Meta().SetExperience(3);
  EXPECT_EQ(TakeSent(), Sent{});
  Popups().AddPopup({.Id = "RateUs"});
  EXPECT_EQ(TakeSent(), (Sent{1, 3}));

  shell.Backend.Time.Jump(299s);
  Meta().SetExperience(4);
  EXPECT_EQ(TakeSent(), Sent{});
  shell.Backend.Time.Jump(2s);
  EXPECT_EQ(TakeSent(), Sent{}) << "there is no timer";
  Meta().SetExperience(5);
  EXPECT_EQ(TakeSent(), (Sent{1, 1}));

  Meta().SetExperience(6);
  shell.Get<ShareTheGameUserStateModel>().IncreaseReferralCount(1);
  EXPECT_EQ(TakeSent(), (Sent{1, 2}));

  Meta().SetExperience(7);
  shell.Launch();
  EXPECT_EQ(TakeSent(), (Sent{1, 1})) << "what was left behind goes out at the next login";
}

TEST_F(UserStateTest, AdFreeTimeAddsUpAndAnUnreadableDateIsAbsent) {
  App().UpdateFromServerData(R"({"Version": 50,
      "applicationData": {"adFreeUntilDateTime": "15.1.2099 kl. 12"},
      "friendArcadeData": {"rewardClaimedDateTime": "soon"}})");
  EXPECT_FALSE(App().IsAdFreeActive());
  EXPECT_EQ(App().RewardClaimedDateTime(), DateTime::MinValue());

  App().AddAdFree(1);
  App().AddAdFree(3);
  EXPECT_THAT(App().GetDataString(), HasSubstr(R"("adFreeUntilDateTime":"01/19/2025 12:00:0)"));
  shell.Backend.Time.Jump(97h);
  EXPECT_FALSE(App().IsAdFreeActive());
  App().AddAdFree(std::numeric_limits<int>::max());
  EXPECT_TRUE(App().IsAdFreeActive());
}

TEST_F(UserStateTest, QuestsAreWrittenOnlyWhenTheyChangeAndCountActiveDays) {
  auto quests = ActiveQuestsData::CreateDefault();
  (*quests.Quests)["win"] = {DateTime::Utc(2025, 1, 15), QuestState::Ongoing, 1, {{"win_game", 2}}};
  App().SetActiveQuests(quests);
  EXPECT_THAT(App().GetDataString(), HasSubstr(R"({"StartTime":1736899200,"State":"Ongoing")"));

  App().SetLastActiveDate(DateTime(2025, 1, 15));
  App().ActivateFirstWeekTasks();
  shell.Launch();
  const auto version = App().GetLocalVersion();
  App().SetActiveQuests(quests);
  App().ActivateFirstWeekTasks();
  EXPECT_EQ(App().GetLocalVersion(), version);

  shell.Backend.Time.Jump(61h);
  App().SetLastActiveDate(DateTime(2025, 1, 18));
  EXPECT_EQ(App().FirstWeekTasksNumActiveDays(), 2);
  EXPECT_EQ(App().FirstWeekTasksDaysSinceActivation(), 3);
}

TEST_F(UserStateTest, GamesMoveTheStreakTheLevelAndTheTracks) {
  using enum GameResult;
  std::vector<int> streaks;
  for (const GameResult result : {Win, Win, Lose, Lose, Win}) {
    Finish(result, true);
    streaks.push_back(Core().Streak());
  }
  EXPECT_THAT(streaks, ElementsAre(1, 2, -1, -2, 1));
  Finish(Lose);
  EXPECT_EQ(Core().LevelIndex(), 4);
  EXPECT_EQ(Core().ProgressionTracks().GetDefaultTrackProgression(), 4);

  for (const int progression : {0, 1}) {
    Core().LevelStarted({.ProgressionTypeId = "7x8"});
    EXPECT_EQ(Core().ProgressionTracks().GetProgression("7x8"), progression);
  }
  EXPECT_THAT(Core().CurrentGameId(), SizeIs(36));

  const auto version = Core().GetLocalVersion();
  Core().SetKeyringActive(true);
  EXPECT_EQ(Core().GetLocalVersion(), version);
  Core().ClearCurrentGame();
  shell.Launch();
  EXPECT_TRUE(Core().IsKeyringActive());
  EXPECT_EQ(Core().CurrentRound(), -1);
}

TEST_F(UserStateTest, TheLastLocationCompletesItsDestination) {
  std::vector<std::string> events;
  Meta().SetProgress(2, 3);
  Meta().CompletedLocationsChanged.Subscribe(owner, [&] { events.push_back("location"); });
  Meta().CompletedDestinationsChanged.Subscribe(owner, [&] { events.push_back("destination"); });
  Meta().SetTask(4);
  Meta().SetTaskComplete("t9");
  EXPECT_THAT(ToJsonText(tracked.Named("magic").at(0)), HasSubstr("002_03_05_t9"));

  Meta().SetLocationComplete(5);
  Meta().SetLocationComplete(5);
  EXPECT_THAT(events, ElementsAre("location", "destination"));
  EXPECT_EQ(Meta().CurrentDestination(), 3);
  EXPECT_EQ(Meta().CurrentLocation(), 0);

  Meta().UpdateFromServerData(R"({"Version": 90, "level": 4, "seenLevel": 6})");
  EXPECT_EQ(Meta().SeenLevel(), 4);
}

TEST_F(UserStateTest, ANewLadderBeginsAtOneAndTheSeenLevelNeverPassesTheLevel) {
  EXPECT_EQ(Meta().Level(), 1);
  EXPECT_EQ(Meta().SeenLevel(), 1);
  EXPECT_EQ(Meta().Experience(), 0);
  EXPECT_EQ(Meta().RefillTime().ToBinary(), 0);
  EXPECT_EQ(Meta().LastTimePlayed(), DateTime());
  EXPECT_EQ(Meta().VipLeagueData(), std::nullopt);
  TakeSent();

  std::vector<std::int64_t> seen;
  Meta().SeenLevelUpdated.Subscribe(owner, [&](std::int64_t level) { seen.push_back(level); });
  Meta().SetLevel(7);
  EXPECT_EQ(TakeSent(), Sent{});
  Meta().SetSeenLevel(9);
  EXPECT_EQ(Meta().SeenLevel(), 7);
  EXPECT_EQ(TakeSent(), (Sent{1, 1})) << "seeing a level is written at once";
  EXPECT_THAT(seen, ElementsAre(9));

  for (const auto& [task, completed] : {std::pair{0, 0}, {1, 0}, {5, 4}}) {
    Meta().SetTask(task);
    EXPECT_EQ(Meta().TasksCompleted(), completed) << task;
  }
  int moves = 0;
  Meta().CompletedLocationsChanged.Subscribe(owner, [&] { ++moves; });
  Meta().CompletedDestinationsChanged.Subscribe(owner, [&] { ++moves; });
  Meta().SetProgress(Meta().CurrentDestination(), Meta().CurrentLocation());
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(Meta().CurrentTask(), 5);
}

TEST_F(UserStateTest, TheRemainingCostIsCountedUntilItExceedsThePurse) {
  shell.PatchSetting("DestinationsConfig", R"({"Destinations": ["Here", "There"]})");
  shell.PatchSetting("Here", R"({"Locations": [
      {"Tasks": [{"Cost": {"Amount": 7}}, {"Cost": {"Amount": 100}}]},
      {"Tasks": [{"Cost": {"Amount": 200}}]}]})");
  shell.PatchSetting("There", R"({"Locations": [{"Tasks": [{"Cost": {"Amount": 300}}]}]})");
  Meta().SetTask(1);
  auto& settings = shell.Get<vantor::ICommonMethods>();
  EXPECT_EQ(Meta().CoinAmountToCompleteRemainingContent(settings, 250), 300);
  EXPECT_EQ(Meta().CoinAmountToCompleteRemainingContent(settings, 1000), 600);
}

TEST_F(UserStateTest, EachDismissalPutsAPopupOffForLonger) {
  Popups().AddPopup({.Id = "Offer"});
  for (const auto wait : {2h, 5h, 9h}) {
    Popups().IncreaseDisplayTime("Offer", 1.5f, 0.5f, 1h);
    Popups().IncreaseTimesDismissed("Offer");
    EXPECT_EQ(Popups().GetPopup("Offer")->DisplayAtTime,
              TimeUtility::GetCurrentServerTime() + wait);
  }
  Popups().ResetBackOffTime("Offer", 24h);
  EXPECT_EQ(Popups().GetPopup("Offer")->TimesDismissed, 0);
}

}  // namespace
}  // namespace tessary
