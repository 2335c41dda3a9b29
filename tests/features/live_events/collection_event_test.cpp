// The collection event: collected items become score, each completed step pays once, a refused
// payment leaves its step to be paid later, and the badge follows the score.
#include <gtest/gtest.h>

#include "app/shell/statistics/statistics_system.h"
#include "app/shell/support/shell_rig.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "app/ui/support/layer_test.h"
#include "economy/currencies/currency_api.h"
#include "features/live_events/collection/collection_competition.h"
#include "features/live_events/collection/competition_collection_badge.h"
#include "features/live_events/competitions/competitions_configurator.h"
#include "features/live_events/letter_blocker/letter_blocker_popups.h"
#include "features/live_events/support/live_events_rig.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

constexpr std::string_view kSettings = R"({"Name": "Tile Hunt", "CollectionItem": "TilesPlayed",
    "RewardLadder": {"Steps": [{"Amount": 10, "RewardKeys": [{"Key": "Coin", "Amount": 50}]},
                               {"Amount": 20, "RewardKeys": [{"Key": "Gem", "Amount": 3}]},
                               {"Amount": 30, "RewardKeys": [{"Key": "Coin", "Amount": 200}]}]},
    "BoardAddons": [{"Id": "ClueBlock"}], "ScheduledPopupData": null})";

class CollectionEventTest : public LayerTest {
 protected:
  // A competition holds its event until it is disposed, as the engine does when it drops one.
  ~CollectionEventTest() override {
    if (competition) competition->Dispose();
    Advance(0s);
  }

  CollectionEventTest() {
    live_events::RegisterCompetitionTypes(assets.Types());
    LaunchForCompetitions(shell);
    badgeTemplate = assets.LoadTemplate("CollectionEventBadge").GetComponent<HomeScreenBadge>();
    references.AddReference(std::make_shared<TessaryCompetitionUIReference>(
        "CollectionEvent", nullptr, nullptr, nullptr, badgeTemplate, BadgePosition::Left));
  }

  std::shared_ptr<CollectionCompetition> MakeEvent() {
    return std::make_shared<CollectionCompetition>(
        messages, shell.Get<CoreMetaProgressionUserStateModel>(), currencies, transactions,
        references, badges, shell.Get<puzzle::CoreInput>(), shell.Get<TessaryStatisticsSystem>(),
        shell.Get<PopupSchedulerUserStateModel>(), shell.Get<MetaPopupSchedulerService>(),
        shell.Get<PopupSchedulerApplicationSetting>(), walletWrapper,
        shell.Get<ScreenInputBlockerController>(), flowModel);
  }

  // An event that runs, with the player registered, its badge on screen.
  std::shared_ptr<CollectionCompetition> Start(std::string customData = {}) {
    auto event = MakeEvent();
    const DateTime now = TimeUtility::GetCurrentServerTime();
    competition =
        MakeCompetition(event, {.CustomConfig = std::string(kSettings),
                                .Start = now - TimeSpan::FromHours(1),
                                .End = now + TimeSpan::FromDays(2),
                                .EndClaim = now + TimeSpan::FromDays(3),
                                .Registration = competitions::RegistrationStatus::Registered,
                                .CustomData = std::move(customData)});
    badges.AddBadgeEvent(competition->Definition().Id, event);
    event->Init(competition, api);
    auto& badge = assets.Instantiate<CompetitionCollectionBadge>("CollectionEventBadge", &Screen());
    badge.Setup(competition->Definition().Id, badges);
    badges.AddedBadge(badge, competition->Definition().Id);
    shownBadge = badge;
    return event;
  }

  int StoredStep() const {
    return TessaryCompetition::ReadPlayerState<CollectionEventPlayerState>(competition)
        .NextRewardStep;
  }

  SceneObject& Screen() { return RootCanvas(); }

  ShellRig shell;
  FakeCompetitionsApi api;
  FakeCollectionMessages messages;
  FakeTransactions transactions;
  NoCurrencies currencies;
  FakeWallet wallet;
  TessaryCurrencyData currencyData;
  TessaryWalletWrapper walletWrapper{wallet, currencyData};
  std::shared_ptr<CompetitionBadgeController> badgesAsset =
      std::make_shared<CompetitionBadgeController>();
  CompetitionBadgeController& badges = *badgesAsset;
  TessaryCompetitionReferences references;
  Handle<HomeScreenBadge> badgeTemplate;
  Handle<CompetitionCollectionBadge> shownBadge;
  competitions::CompetitionPtr competition;
};

// 35 items complete the steps of 10 and 20: two payments, and the badge shows 5 of 30. The same
// state after a restart pays nothing again.
TEST_F(CollectionEventTest, ItemsBecomeScoreAndEachCompletedStepPaysOnce) {
  auto event = Start();
  EXPECT_EQ(messages.Deliver({{"TilesPlayed", 35, 1}, {"GameWon", 1, 1}}), 1);
  ASSERT_TRUE(RunUntil([&] { return transactions.Reasons.size() == 2; }));
  RunUntil([&] { return shownBadge && shownBadge->MaxValue() == 30; });
  EXPECT_EQ(api.Scores, (std::vector<std::int64_t>{35}));
  EXPECT_EQ(transactions.Reasons, (std::vector<std::string>{"event_reward", "event_reward"}));
  EXPECT_EQ(StoredStep(), 2);
  EXPECT_EQ(shownBadge->CurrentValue(), 5);
  EXPECT_EQ(shownBadge->GetProgressText(), "5/30");

  const std::string stored = competition->Player()->CustomData();
  competition->Dispose();
  auto restarted = Start(stored);
  restarted->TryPlayRewardFlow().Forget();
  RunUntil([] { return false; }, Seconds(5));
  EXPECT_EQ(transactions.Reasons.size(), 2u);
}

// A step is paid where its flight can be seen: while a popup stands over the home screen nothing
// is paid, and once it has closed both steps are.
TEST_F(CollectionEventTest, StepsArePaidOnlyOnceNothingCoversTheHomeScreen) {
  auto event = Start();
  LetterBlockerInfoPopupController popup(flow, audio);
  popup.Setup(std::nullopt).AddToFlow().Forget();
  ASSERT_TRUE(RunUntil([&] { return !flowModel.StackIsEmpty(); }));
  messages.Deliver({{"TilesPlayed", 35, 1}});
  RunUntil([] { return false; }, Seconds(5));
  EXPECT_EQ(api.Scores, (std::vector<std::int64_t>{35}));
  EXPECT_TRUE(transactions.Reasons.empty()) << "paid under the popup";
  EXPECT_EQ(StoredStep(), 0);

  popup.CloseView();
  ASSERT_TRUE(RunUntil([&] { return transactions.Reasons.size() == 2; }));
  RunUntil([] { return false; }, Seconds(2));
  EXPECT_EQ(StoredStep(), 2);
}

// A refused payment takes its step back and is tried once more; the next score pays it.
TEST_F(CollectionEventTest, ARefusedPaymentLeavesItsStepUnpaid) {
  auto event = Start();
  transactions.Answer = false;
  messages.Deliver({{"TilesPlayed", 15, 1}});
  ASSERT_TRUE(RunUntil([&] { return transactions.Reasons.size() == 2; }));
  RunUntil([] { return false; }, Seconds(2));
  EXPECT_EQ(transactions.Reasons.size(), 2u);
  EXPECT_EQ(StoredStep(), 0);

  transactions.Answer = true;
  messages.Deliver({{"TilesPlayed", 1, 1}});
  ASSERT_TRUE(RunUntil([&] { return transactions.Reasons.size() == 3; }));
  RunUntil([] { return false; }, Seconds(2));
  EXPECT_EQ(StoredStep(), 1);
  EXPECT_EQ(transactions.Reasons.size(), 3u);
}

// A payment under way counts as paid: a second score meanwhile does not pay the step again.
TEST_F(CollectionEventTest, AScoreDuringAPaymentDoesNotPayTheStepTwice) {
  auto event = Start();
  transactions.Answer.reset();
  messages.Deliver({{"TilesPlayed", 12, 1}});
  ASSERT_TRUE(RunUntil([&] { return transactions.Pending.size() == 1; }));
  EXPECT_EQ(StoredStep(), 1);
  messages.Deliver({{"TilesPlayed", 3, 1}});
  RunUntil([] { return false; }, Seconds(2));
  EXPECT_EQ(transactions.Pending.size(), 1u);
  transactions.Pending.front().Resolve(TransactionResult{.Success = true});
  RunUntil([] { return false; }, Seconds(2));
  EXPECT_EQ(transactions.Reasons.size(), 1u);
  EXPECT_EQ(StoredStep(), 1);
}

// Items of another key, or of a competition that is not running, add nothing; the player's
// registration is asked for once however many answers want it.
TEST_F(CollectionEventTest, OnlyTheRunningEventTakesItsOwnItemsAndRegistersOnce) {
  auto event = Start();
  EXPECT_EQ(messages.Deliver({{"tilesplayed", 5, 1}}), 0);
  competition->Update({.Definition = competition->DefinitionPtr(),
                       .Stage = competitions::CompetitionStage::Finished,
                       .Player = competition->Player(),
                       .RegistrationStatus = competitions::RegistrationStatus::Registered});
  EXPECT_EQ(messages.Deliver({{"TilesPlayed", 5, 1}}), 0);
  EXPECT_TRUE(api.Scores.empty());

  api.PendingRegistration.emplace();
  const auto first = event->Register();
  const auto second = event->Register();
  EXPECT_EQ(api.Registrations, 1);
  api.PendingRegistration->Resolve();
  RunUntil([&] { return second.IsDone(); });
  EXPECT_TRUE(first.Result().HasSucceeded());
}

}  // namespace
}  // namespace tessary
