/*
 * Plays games against bots in a running shell whose clock the tests move, and checks when bots
 * answer or lunch, when invitations arrive and expire, and what a restart keeps. The fixture
 * patches opponents, bot profile and intervals, then launches, which already gives the player a
 * game with the trainer. Tests create further games through the model, force them into a state and
 * save them, so that a second Launch reads them back from storage. Scheduling is driven by
 * UpdateChallenges, by advancing the loop or by launching again after a jump in time.
 */
#include "app/meta/async_games/async_games_scheduler.h"
#include "app/meta/meta_configurator.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "device/notifications/local_notifications_configurator.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/engine/support/world_test.h"
#include "platform/services/notifications/desktop_notification_service.h"
#include "tracking/support/tracked_events.h"

namespace tessary {
namespace {

using namespace testing;
using State = AsyncGameModel::State;

class AsyncGamesTest : public WorldTest {
 protected:
  AsyncGamesTest() {
    RegisterMetaTypes(assets.Types());
    shell.Configure = [](ContainerBuilder& builder) {
      builder.Register<DesktopNotificationService>().As<INotificationService>();
      device::LocalNotificationsConfigurator().Configure(builder);
      MetaModelsConfigurator().Configure(builder);
    };
    shell.PatchSetting("OpponentDataConfig", R"({"ForceBotPlayTimeProfileUntilLevel": 0,
        "LocalisedOpponents": [{"Id": "Ann", "Name": "Ann"}, {"Id": "Bob", "Name": "Bob"}]})");
    SetProfile("");
    // Both ends of each interval are equal, so due times are exact: a challenge after 10 minutes,
    // a rematch after 60. Games expire after 4320 minutes, which is 72 hours.
    shell.PatchSetting("AsyncGamesConfig", R"({"ChallengeIntervals": [{"x": 10, "y": 10}],
        "RematchIntervals": [{"x": 60, "y": 60}], "GameExpiryMinutes": 4320})");
    Launch();
  }

  void Launch() {
    shell.Start();
    // Resolving the scheduler here makes sure it exists while the backend settles. Tests call
    // Launch again to act out a restart.
    Scheduler();
    shell.Backend.Settle();
  }

  // Every bot answers in 30 seconds, and lunches for 600.
  void SetProfile(std::string_view lunches) {
    // The argument is pasted in front of the bot's other fields as raw JSON, so it has to be empty
    // or end with a comma.
    shell.PatchSetting("BotPlayTimeProfiles",
                       fmt::format(R"({{"Profiles": [{{"Name": "TrainerBot"}},
        {{{} "Name": "OnlineOlivia", "BotPlayDelaySecondsMin": 30, "BotPlayDelaySecondsMax": 30,
          "LunchBreakDelaySecondsMin": 600, "LunchBreakDelaySecondsMax": 600}}]}})",
                                   lunches));
  }

  AsyncGamesModel& Games() { return shell.Get<AsyncGamesModel>(); }
  AsyncGamesScheduler& Scheduler() { return shell.Get<AsyncGamesScheduler>(); }

  AsyncGamePtr NewGame(std::string opponent, State state) {
    const AsyncGamePtr game = Games().CreateNew(std::move(opponent), false, "en_US");
    // The wanted state replaces the one CreateNew chose, and is saved so that a restart finds it
    // too.
    game->CurrentState = state;
    Games().SaveAsyncGame(*game, false);
    return game;
  }

  // Hands the turn to the bot, and gives its delay. The stored time has no fraction.
  int PassTurn(AsyncGameModel& game) {
    // The state is set before the next move is planned, and the save comes last so that the
    // planned time is stored with it.
    game.CurrentState = State::BotTurn;
    Games().SetNextBotMoveDt(game);
    Games().SaveAsyncGame(game, false);
    // The dropped fraction can make 30 seconds read as 29; adding 1 and cutting to tens gives 30
    // for both, and 600 for 599.
    return (Games().SecondsUntilBotPlay(game) + 1) / 10 * 10;
  }

  // Leaves a challenge due in 10 minutes, and Ann's rematch in 60.
  void FinishGamesWithTrainerAndAnn() {
    Games().GetExisting("TrainerBot")->SetGameOver();
    NewGame("Ann", State::GameOver);
    shell.Get<CoreMetaProgressionUserStateModel>().LevelCompleted({}, false);
    // This comes last, so that the plan is made from the finished games and the completed level.
    Scheduler().UpdateChallenges();
  }

  tracking::TrackedEvents tracked;
  ShellRig shell{"async"};
};

TEST_F(AsyncGamesTest, TheTrainerOpensTheFirstGameAndIsAlwaysThereForARematch) {
  ASSERT_THAT(Games().GetPlayableGames(), SizeIs(1));
  const AsyncGamePtr first = Games().GetPlayableGames()[0];
  EXPECT_EQ(first->OpponentId(), "TrainerBot");
  EXPECT_EQ(first->CurrentState, State::BotTurn);

  // Without its game the trainer is still found, as a record with Id -1 that does not count as
  // playable.
  Games().RemoveGame(first);
  Launch();
  EXPECT_EQ(Games().GetExisting("TrainerBot")->Id, -1);
  EXPECT_EQ(Games().GetPlayableGamesCount(), 0);

  NewGame("Ann", State::PlayerTurn);
  // With no opponent named one is picked. Ann is already playing, which leaves Bob.
  EXPECT_EQ(Games().CreateNew({}, false, "en_US")->OpponentId(), "Bob");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AsyncGamesTest, BotsLunchAfterSomeMovesOrAsTheBoardFills) {
  SetProfile(R"("TurnsBeforeLunchMin": 2, "TurnsBeforeLunchMax": 2,)");
  AsyncGamePtr game = NewGame("Ann", State::PlayerTurn);
  // Two quick answers, then lunch on the third; the count starts again after it.
  for (const int delay : {30, 30, 600, 30, 30, 600}) EXPECT_EQ(PassTurn(*game), delay);

  SetProfile(
      R"("TurnsBeforeLunchByFillRate": [{"Min": 0.3, "Max": 0.3}, {"Min": 0.6, "Max": 0.6}],)");
  game = NewGame("Bob", State::PlayerTurn);
  // A threshold sends the bot to lunch once: 0.35 passes 0.3, 0.4 passes nothing new, and 0.7
  // passes 0.6.
  for (const auto& [fill, delay] : {std::pair{0.1f, 30}, {0.35f, 600}, {0.4f, 30}, {0.7f, 600}}) {
    game->LevelProgress = fill;
    EXPECT_EQ(PassTurn(*game), delay) << fill;
  }
}

TEST_F(AsyncGamesTest, TheLongestLunchEndsWhenTooManyBotsAreOut) {
  // The trainer's game is ended first, so that only Ann and Bob matter to the limit of one.
  Games().GetExisting("TrainerBot")->SetGameOver();
  shell.PatchSetting("AsyncGamesConfig", R"({"MaxBotsOnLunch": 1})");
  SetProfile(R"("TurnsBeforeLunchMin": 0, "TurnsBeforeLunchMax": 0,)");
  const AsyncGamePtr ann = NewGame("Ann", State::PlayerTurn),
                     bob = NewGame("Bob", State::PlayerTurn);
  bob->SetPlayerMadeMove(false);
  EXPECT_EQ(PassTurn(*ann), 600);
  EXPECT_EQ(PassTurn(*bob), 600);
  // Bob's lunch makes two bots out where one is allowed, so Ann, who left first, is back with no
  // time having passed.
  EXPECT_TRUE(Games().IsPlayableGame(*ann));
}

TEST_F(AsyncGamesTest, ATimetableSurvivesARestartAndWakesTheList) {
  PassTurn(*NewGame("Ann", State::PlayerTurn));
  Launch();
  const AsyncGamePtr game = Games().GetExisting("Ann");
  int updates = 0;
  Games().OnAsyncGamesUpdated.Subscribe(owner, [&] { ++updates; });
  // The move is due after 30 seconds. Ann is offline at first and online by 25, but her game can
  // be played only once the move is made; by 35 the list has been updated a single time.
  EXPECT_FALSE(game->IsOnline());
  loop.Advance(25s);
  EXPECT_TRUE(game->IsOnline());
  EXPECT_FALSE(Games().IsPlayableGame(*game));
  loop.Advance(10s);
  EXPECT_TRUE(Games().IsPlayableGame(*game));
  EXPECT_EQ(updates, 1);
}

TEST_F(AsyncGamesTest, ALostIndexOverwritesNoGameAndOldGamesAreCulled) {
  for (int i = 0; i < 15; ++i) NewGame("Ann", State::GameOver);
  const int running = NewGame("Bob", State::PlayerTurn)->Id;
  // The shell is closed before the index is deleted, so that it is the next Launch that has to do
  // without it.
  shell.Close();
  ASSERT_TRUE(std::filesystem::remove(GameRecordsDirectory() / "AsyncGameModelsIndex"));
  Launch();
  // With no index to go by, the new id must still be one past the highest saved game, or it would
  // overwrite a record.
  EXPECT_EQ(NewGame("Ann", State::PlayerTurn)->Id, running + 1);
  // The three running games, of the trainer, Bob and Ann, are all kept, but only 12 of the 15
  // finished ones.
  EXPECT_THAT(Games().GetAllGames(), SizeIs(3 + 12));
}

TEST_F(AsyncGamesTest, InvitationsArriveOnScheduleAcrossARestartAndExpire) {
  EXPECT_EQ(Scheduler().GetNumScheduledChallenges(), 0) << "not before the trainer's game";
  FinishGamesWithTrainerAndAnn();
  shell.Close();
  // 59 minutes is past the challenge at 10 and just short of the rematch at 60, which the next 71
  // seconds reach.
  shell.Backend.Time.Jump(59min);
  Launch();
  EXPECT_EQ(Games().GetInviteGamesCount(), 1);
  loop.Advance(71s);
  ASSERT_EQ(Games().GetInviteGamesCount(), 2);
  Launch();
  const AsyncGamePtr rematch = Games().GetAllGames().at(1);
  EXPECT_TRUE(rematch->IsRematch);
  EXPECT_EQ(rematch->OpponentId(), "Ann");

  // Invitations run out sooner than games: 25 hours clears both, although a game is given 72.
  shell.Backend.Time.Jump(25h);
  Launch();
  EXPECT_EQ(Games().GetInviteGamesCount(), 0);
}

TEST_F(AsyncGamesTest, APlannedDateInAnotherFormIsDueAtOnce) {
  // The schedule is written while the shell is closed, so that Launch is what reads it. Only one
  // of the three forms is understood as a date in 2999 and stays planned; the other two become
  // invitations immediately.
  shell.Close();
  PersistedChallenges schedule;
  for (const char* date : {"2999-01-02 10:00:00", "01/02/2999 10:00:00", "2999-01-02T10:00:00Z"})
    schedule.Challenges.push_back({.Date = date});
  FilePersistence(GameRecordsDirectory()).Put("AsyncGamesScheduler", schedule);
  Launch();
  EXPECT_EQ(Games().GetInviteGamesCount(), 2);
  EXPECT_EQ(Scheduler().GetNumScheduledChallenges(), 1);
}

TEST_F(AsyncGamesTest, ThePlanGivesWayToGamesThatAreUnderWay) {
  FinishGamesWithTrainerAndAnn();
  ASSERT_EQ(Scheduler().GetNumScheduledRematches(), 1);
  // A running game with Ann cancels her rematch but leaves the challenge. Two games with Bob then
  // make three under way, and the challenge goes as well.
  NewGame("Ann", State::PlayerTurn);
  Scheduler().UpdateChallenges();
  EXPECT_EQ(Scheduler().GetNumScheduledRematches(), 0);
  EXPECT_EQ(Scheduler().GetNumScheduledChallenges(), 1);

  NewGame("Bob", State::PlayerTurn);
  NewGame("Bob", State::PlayerTurn);
  Scheduler().UpdateChallenges();
  EXPECT_EQ(Scheduler().GetNumScheduledChallenges(), 0);
}

TEST_F(AsyncGamesTest, ADeviceClockThatRunsAheadExpiresNothing) {
  TimeUtility::DaysOffset = -10;
  // The offset is static and would carry over into later tests, so it is put back however this one
  // ends.
  const ScopeExit reset([] { TimeUtility::DaysOffset = 0; });
  NewGame("Ann", State::PlayerTurn);
  Launch();
  EXPECT_TRUE(Games().GetExisting("Ann"));

  // Ten days of offset expired nothing, but 73 hours of real time exceed the limit of 72. The
  // check runs when the app gets its focus back, without a launch.
  shell.Backend.Time.Jump(73h);
  world.SetFocus(false);
  world.SetFocus(true);
  EXPECT_FALSE(Games().GetExisting("Ann"));
}

TEST_F(AsyncGamesTest, ABotThatGoesOfflineLeavesOneInvitation) {
  FinishGamesWithTrainerAndAnn();
  const AsyncGamePtr game = NewGame("Bob", State::PlayerTurn);
  EXPECT_TRUE(game->IsOnline());
  int departures = 0;
  Games().BotWentOffline.Subscribe(owner, [&] { ++departures; });
  PassTurn(*game);
  // Asking again from inside the update event must not report the same departure twice or add
  // another invitation.
  Games().OnAsyncGamesUpdated.Subscribe(owner, [&] { game->IsOnline(); });
  EXPECT_FALSE(game->IsOnline());
  EXPECT_EQ(departures, 1);
  EXPECT_EQ(Games().GetInviteGamesCount(), 1);
}

TEST_F(AsyncGamesTest, EveryMoveAndInvitationToComeGetsItsOwnNotification) {
  FinishGamesWithTrainerAndAnn();
  PassTurn(*NewGame("Bob", State::PlayerTurn));
  world.SetFocus(false);

  std::map<std::string, std::string> bodies;
  for (const auto& data : shell.Get<device::ILocalNotificationsApi>().GetScheduledNotifications())
    bodies[data.Key] = data.Body;
  // Bob's is the third game created and its move is filed under "2". Planned invitations are
  // numbered from 0, the challenge before Ann's later rematch. A key that was not scheduled reads
  // as an empty text and fails the check.
  EXPECT_THAT(bodies["2"], HasSubstr("Bob"));
  EXPECT_THAT(bodies["BotChallenge0"], Not(IsEmpty()));
  EXPECT_THAT(bodies["BotChallenge1"], HasSubstr("Ann"));
}

// Every count from two up to the number of games going is reported once, and past five none is.
TEST_F(AsyncGamesTest, TheGamesGoingAreCountedTowardTheQuests) {
  shell.PatchSetting("OpponentDataConfig", R"({"LocalisedOpponents": [{"Id": "Ann"}, {"Id": "Bob"},
      {"Id": "Cat"}, {"Id": "Dan"}, {"Id": "Eve"}, {"Id": "Fay"}]})");
  std::map<std::string, int> reports;
  auto& objectives = shell.Get<TessaryQuestObjectiveTrackerSystem>();
  for (const char* key :
       {"two_games_going", "three_games_going", "four_games_going", "five_games_going"}) {
    objectives.RegisterObjectiveListener(
        {"quest", key}, 0, owner,
        [&](const std::string& objective, int progress) { reports[objective] = progress; });
  }
  const auto count = [&] {
    Games().TrackNumGamesGoing();
    // Taking the reports out empties the map, so each count shows only what it reported itself.
    return std::exchange(reports, {});
  };

  // With the trainer's game, which is going from the start.
  NewGame("Ann", State::PlayerTurn);
  // Bob's game counts although the player has only just started it, while Cat's finished one does
  // not. That makes three going with the trainer and Ann, so the objectives for two and three are
  // reported.
  NewGame("Bob", State::NewPlayerInitiated);
  NewGame("Cat", State::GameOver);
  EXPECT_THAT(count(),
              UnorderedElementsAre(Pair("two_games_going", 1), Pair("three_games_going", 1)));
  NewGame("Dan", State::BotTurn);
  EXPECT_THAT(count(),
              UnorderedElementsAre(Pair("two_games_going", 2), Pair("three_games_going", 2),
                                   Pair("four_games_going", 1)));
  NewGame("Eve", State::PlayerTurn);
  EXPECT_THAT(count(), SizeIs(4));
  NewGame("Fay", State::PlayerTurn);
  // Fay's is the sixth game going, and from there on not even the lower counts are reported.
  EXPECT_THAT(count(), IsEmpty());
}

// The record's times are read exactly; what is absent, malformed or the earliest date falls back.
TEST(AsyncGameRecordTest, TheLastMoveFallsBackToTheCreationThenToTheEarliestDate) {
  const auto lastMove = [](std::string played, std::string created) {
    AsyncGameModel game;
    game.OpponentPlayedTime = std::move(played);
    game.GameCreationTime = std::move(created);
    return game.GetLastBotMoveTimeOrCreationTime().ToString();
  };
  const std::string earliest = DateTime::MinValue().ToString();
  EXPECT_EQ(lastMove("03/04/2026 17:05:09", "03/01/2026 08:00:00"), "03/04/2026 17:05:09");
  EXPECT_EQ(lastMove("", "03/01/2026 08:00:00"), "03/01/2026 08:00:00");
  EXPECT_EQ(lastMove("2026-03-04 17:05:09", "03/01/2026 08:00:00"), "03/01/2026 08:00:00");
  // The earliest date counts as no date at all, so the creation time is used.
  EXPECT_EQ(lastMove(earliest, "03/01/2026 08:00:00"), "03/01/2026 08:00:00");
  EXPECT_EQ(lastMove(earliest, earliest), earliest);
  // The hour needs two digits. With 8:00:00 the creation time cannot be read either, which leaves
  // the earliest date.
  EXPECT_EQ(lastMove("", "03/01/2026 8:00:00"), earliest);
}

}  // namespace
}  // namespace tessary
