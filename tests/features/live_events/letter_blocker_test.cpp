// The letter-blocker event: each won game moves the player a level up and asks for the next
// board, a lost one starts a cooldown and the run again, and the grand prize is paid once however
// often the last level is looked at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game/collection/collection_messages_model.h"
#include "app/game/collection/collection_messages_view.h"
#include "app/shell/statistics/statistics_records.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "app/ui/support/layer_test.h"
#include "features/live_events/competitions/competitions_configurator.h"
#include "features/live_events/letter_blocker/letter_blocker_competition.h"
#include "features/live_events/support/live_events_rig.h"
#include "platform/core/time/clock.h"
#include "platform/services/reporting/crash_reporter.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

constexpr std::string_view kSettings = R"({"Name": "Letter Blocker", "LevelRequirement": 5,
    "CorePriority": 100, "CooldownMinutes": 30, "ScheduledPopupData": null,
    "Boards": [{"name": "easy"}, {"name": "easy"}, {"name": "medium"}, {"name": "medium"},
               {"name": "hard"}],
    "BoardAddons": [{"Id": "LetterBlock"}],
    "Rewards": [{"Key": "Gem", "Amount": 50}, {"Key": "Coin", "Amount": 500}]})";

// What reaches the crash reporter.
struct Breadcrumbs final : ICrashReporter, Owner {
  Task<std::string> CheckAndFixDependencies() override { co_return std::string(kAvailable); }
  void ReportUncaughtExceptionsAsFatal() override {}
  void SetUserId(std::string_view) override {}
  void SetCustomKey(std::string_view, std::string_view) override {}
  void Log(std::string_view breadcrumb) override { Lines.emplace_back(breadcrumb); }
  void LogException(std::string_view) override {}

  std::vector<std::string> Lines;
};

class LetterBlockerTest : public LayerTest {
 protected:
  // A competition holds its event until it is disposed, as the engine does when it drops one.
  ~LetterBlockerTest() override {
    if (competition) competition->Dispose();
    Advance(0s);
  }

  LetterBlockerTest() {
    live_events::RegisterCompetitionTypes(assets.Types());
    LaunchForCompetitions(shell);
    shell.Get<CoreMetaProgressionUserStateModel>().SetWonLevels(5);
    references.AddReference(std::make_shared<TessaryCompetitionUIReference>(
        "Letterblocker", nullptr, nullptr, nullptr, nullptr, BadgePosition::Left));
  }

  // A running event that the player has joined.
  std::shared_ptr<LetterBlockerCompetition> Start(
      std::string customData = {}, competitions::RegistrationStatus registration =
                                       competitions::RegistrationStatus::Registered) {
    auto& progression = shell.Get<CoreMetaProgressionUserStateModel>();
    auto event = std::make_shared<LetterBlockerCompetition>(
        messages, progression, currencies, references, badges, Input(), messagesModel, shell.Locker,
        shell.Get<PopupSchedulerApplicationSetting>(), shell.Get<PopupSchedulerUserStateModel>(),
        progression, shell.Get<MetaPopupSchedulerService>(), walletWrapper,
        LetterBlockerCompetition::Services{transactions, shell.Get<TessaryStatisticsSystem>()});
    const DateTime now = TimeUtility::GetCurrentServerTime();
    competition = MakeCompetition(event, {.GameType = "Letterblocker",
                                          .CustomConfig = std::string(kSettings),
                                          .Start = now - TimeSpan::FromHours(1),
                                          .End = now + TimeSpan::FromDays(2),
                                          .EndClaim = now + TimeSpan::FromDays(3),
                                          .Registration = registration,
                                          .CustomData = std::move(customData)});
    event->Init(competition, api);
    if (registration == competitions::RegistrationStatus::Registered) event->OnRegistered();
    Advance(0.1s);
    return event;
  }

  puzzle::CoreInput& Input() { return shell.Get<puzzle::CoreInput>(); }
  // The letter-blocker events that the player's statistics count as completed, as the server has
  // them.
  int CompletedEvents() {
    Advance(1s);
    const auto read = Await(shell.Get<vantor::StatisticMethods>().GetUserStatistics<EventStats>(
        vantor::GetUserStatsParameters{}));
    return read.empty() || read.front().VodeDuzEventsCompleted.Null
               ? 0
               : static_cast<int>(read.front().VodeDuzEventsCompleted.Value);
  }
  // The board that the next game asks for; none without a request.
  std::optional<std::string> RequestedBoard() {
    const auto request = Input().Requests.GetPrioritisedRequest();
    if (!request || !request->BoardSize) return std::nullopt;
    return request->BoardSize->Name + "@" + std::to_string(request->Progress);
  }
  void Finish(GameResult result) {
    Input().Requests.ApproveRequest(result, "Letterblocker");
    Advance(0.2s);
  }
  LetterBlockerCompetitionPlayerState State() const {
    return TessaryCompetition::ReadPlayerState<LetterBlockerCompetitionPlayerState>(competition);
  }

  ShellRig shell;
  FakeCompetitionsApi api;
  FakeCollectionMessages messages;
  CollectionMessagesConfig messagesConfig;
  CollectionMessagesModel messagesModel{messagesConfig};
  FakeTransactions transactions;
  NoCurrencies currencies;
  FakeWallet wallet;
  TessaryCurrencyData currencyData;
  TessaryWalletWrapper walletWrapper{wallet, currencyData};
  std::shared_ptr<CompetitionBadgeController> badgesAsset =
      std::make_shared<CompetitionBadgeController>();
  CompetitionBadgeController& badges = *badgesAsset;
  TessaryCompetitionReferences references;
  competitions::CompetitionPtr competition;
};

// Two wins are 2 of 5; a loss blocks the event for half an hour and starts it over at board 1.
TEST_F(LetterBlockerTest, WinsClimbTheLevelsAndALossStartsACooldownAndTheRunAgain) {
  auto event = Start();
  EXPECT_EQ(RequestedBoard(), "easy@0");
  Finish(GameResult::Win);
  EXPECT_EQ(RequestedBoard(), "easy@1");
  Finish(GameResult::Win);
  EXPECT_EQ(RequestedBoard(), "medium@2");
  EXPECT_EQ(State().CurrentStreak, 2);

  const DateTime lost = Clock::UtcNow();
  Finish(GameResult::Lose);
  EXPECT_EQ(RequestedBoard(), std::nullopt);
  const auto state = State();
  EXPECT_EQ(std::pair(state.CurrentStreak, state.SeenLevel), std::pair(0, std::int64_t{0}));
  const auto nextTry = LetterBlockerCompetition::GetCoolDown(state.NextTry);
  ASSERT_TRUE(nextTry);
  EXPECT_NEAR((*nextTry - lost).TotalMinutes(), 30, 0.1);
  // A game that was not the event's is not counted.
  Input().Requests.ApproveRequest(GameResult::Win, "CollectionEvent");
  Advance(0.2s);
  EXPECT_EQ(State().CurrentStreak, 0);

  Advance(Seconds(31 * 60));
  event->OnUpdate();
  Advance(0.2s);
  EXPECT_EQ(RequestedBoard(), "easy@0");
}

// The last win pays the grand prize once, completes the competition, and a later look at the
// finished path after a restart, or a failed completion, never pays it again.
TEST_F(LetterBlockerTest, TheGrandPrizeIsPaidOnceAndItsCompletionIsRetriedAlone) {
  auto event = Start();
  for (int level = 0; level < 5; ++level) Finish(GameResult::Win);
  EXPECT_EQ(RequestedBoard(), std::nullopt) << "no board after the last level";
  EXPECT_EQ(State().CurrentStreak, 5);

  event->OnClaimedRewards(competition);
  Advance(0.5s);
  EXPECT_EQ(transactions.Reasons, std::vector<std::string>{"letter_blocker_event"});
  EXPECT_TRUE(State().GrandPrizePaid);
  EXPECT_EQ(api.Completions, 1);

  // The same state in a later run: the record stops a second payment, and completing is all.
  const std::string stored = competition->Player()->CustomData();
  competition->Dispose();
  auto again = Start(stored);
  again->OnClaimedRewards(competition);
  Advance(3s);
  EXPECT_EQ(transactions.Reasons.size(), 1u);
  EXPECT_GE(api.Completions, 2);
}

// A refused payment leaves the prize unpaid and the event uncounted; paid at the next try, the
// completed event is counted once.
TEST_F(LetterBlockerTest, ARefusedPaymentOfTheGrandPrizeLeavesItUnpaidAndUncounted) {
  auto event = Start(R"({"Introduced": true, "SeenLevel": 5, "CurrentStreak": 5})");
  transactions.Answer = false;
  event->OnClaimedRewards(competition);
  Advance(0.5s);
  EXPECT_FALSE(State().GrandPrizePaid);
  EXPECT_EQ(api.Completions, 0);
  EXPECT_EQ(CompletedEvents(), 0);
  transactions.Answer = true;
  event->OnClaimedRewards(competition);
  Advance(0.5s);
  EXPECT_EQ(transactions.Reasons.size(), 2u);
  EXPECT_TRUE(State().GrandPrizePaid);
  EXPECT_EQ(api.Completions, 1);
  EXPECT_EQ(CompletedEvents(), 1);
}

// Joining registers the player and asks for the first board; a refused one frees the screen and
// leaves the player as they were, with the server's error told to the crash reporter.
TEST_F(LetterBlockerTest, AJoinStoresTheIntroductionAndARefusedOneChangesNothing) {
  Breadcrumbs reporter;
  CrashReporter::Install(reporter);
  auto event = Start({}, competitions::RegistrationStatus::Open);
  EXPECT_EQ(RequestedBoard(), std::nullopt) << "nothing to play before joining";

  api.FailRegistration = true;
  event->JoinCompetition(competition);
  Advance(0.2s);
  EXPECT_EQ(shell.Locker.Locks, 0);
  EXPECT_FALSE(State().Introduced);
  EXPECT_EQ(RequestedBoard(), std::nullopt);
  EXPECT_THAT(reporter.Lines,
              testing::Contains("Failed to join competition, [ServerError] refused"));

  api.FailRegistration = false;
  event->JoinCompetition(competition);
  Advance(0.2s);
  EXPECT_EQ(shell.Locker.Locks, 0);
  EXPECT_TRUE(State().Introduced);
  EXPECT_EQ(RequestedBoard(), "easy@0");
  EXPECT_EQ(api.Registrations, 2);
}

// The home screen's button of a joined event stays while a game is left under way, whether or not
// it is the event's; an event not yet joined offers itself only between games.
TEST_F(LetterBlockerTest, AJoinedEventKeepsItsButtonWhileAGameIsUnderWay) {
  using competitions::RegistrationStatus;
  struct Case {
    RegistrationStatus Registration;
    bool GameUnderWay;
    bool Shown;
  };
  for (const Case c :
       {Case{RegistrationStatus::Registered, false, true},
        Case{RegistrationStatus::Registered, true, true},
        Case{RegistrationStatus::Open, false, true}, Case{RegistrationStatus::Open, true, false}}) {
    auto& progression = shell.Get<CoreMetaProgressionUserStateModel>();
    progression.ClearCurrentGame();
    if (c.GameUnderWay) progression.LevelStarted({});
    if (competition) competition->Dispose();
    auto event = Start({}, c.Registration);
    EXPECT_EQ(event->BadgeShouldBeDisplayed(), c.Shown)
        << static_cast<int>(c.Registration) << " under way " << c.GameUnderWay;
  }
}

// Joined while a game is left under way, the event's button comes to the home screen at once, not
// when that game ends: the home screen is told to count its buttons again.
TEST_F(LetterBlockerTest, JoiningWhileAGameIsUnderWayBringsItsButtonAtOnce) {
  shell.Get<CoreMetaProgressionUserStateModel>().LevelStarted({});
  auto event = Start({}, competitions::RegistrationStatus::Open);
  ASSERT_FALSE(event->BadgeShouldBeDisplayed());
  Owner home;
  int recounts = 0;
  badges.OnBadgeListUpdated.Subscribe(home, [&] {
    if (event->BadgeShouldBeDisplayed()) ++recounts;
  });
  event->JoinCompetition(competition);
  Advance(0.2s);
  EXPECT_TRUE(State().Introduced);
  EXPECT_GE(recounts, 1);
}

// A win whose write is refused is tried again, so that it is not lost.
TEST_F(LetterBlockerTest, ARefusedWriteOfAWinIsTriedAgain) {
  auto event = Start();
  api.FailState = true;
  Finish(GameResult::Win);
  EXPECT_EQ(State().CurrentStreak, 0);
  api.FailState = false;
  Advance(3s);
  EXPECT_EQ(State().CurrentStreak, 1);
  EXPECT_EQ(RequestedBoard(), "easy@1");
}

}  // namespace
}  // namespace tessary
