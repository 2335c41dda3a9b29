// The base of the game's competitions: the player's stored state, the phase timers, the badge
// controller and the collection messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shell/time/time_utility.h"
#include "app/ui/support/layer_test.h"
#include "features/live_events/collection/collection_event_player_state.h"
#include "features/live_events/competitions/competition_message_service.h"
#include "features/live_events/competitions/competitions_configurator.h"
#include "features/live_events/leaderboard/leaderboard_competition_player_state.h"
#include "features/live_events/support/live_events_rig.h"

namespace tessary {
namespace {

using competitions::CompetitionStage;
using competitions::RegistrationStatus;
using testing::ElementsAre;

// Records when each phase hook is heard, in seconds after its start.
class PhaseRecorder final : public TessaryCompetition {
 public:
  using TessaryCompetition::TessaryCompetition;
  bool CanRegister() override { return true; }
  Task<> OnEventStart() override { return Heard("start"); }
  Task<> OnEventEnd() override { return Heard("end"); }
  Task<> OnClaimPeriodEnd() override { return Heard("claim end"); }

  std::vector<std::string> Calls;

 private:
  Task<> Heard(std::string what) {
    Calls.push_back(std::move(what));
    co_return;
  }
};

// A badge event whose display rule the test sets.
class BadgeEvent final : public ICompetitionBadgeEvent, public Owner {
 public:
  explicit BadgeEvent(std::string id) : _id(std::move(id)) {}
  std::string CompetitionId() const override { return _id; }
  bool BadgeShouldBeDisplayed() override {
    if (Throws) throw std::runtime_error("broken rule");
    return Shown;
  }
  void OnBadgeAdded(HomeScreenBadge&) override { ++Added; }
  void OnBadgeClicked(HomeScreenBadge&) override { ++Clicked; }
  void UpdateBadge() override { ++Updates; }
  Handle<HomeScreenBadge> BadgeTemplate() const override { return Template; }
  tessary::BadgePosition BadgePosition() const override { return tessary::BadgePosition::Right; }

  bool Shown = false;
  bool Throws = false;
  int Added = 0, Clicked = 0, Updates = 0;
  Handle<HomeScreenBadge> Template;

 private:
  std::string _id;
};

class CompetitionBaseTest : public LayerTest {
 protected:
  CompetitionBaseTest() { live_events::RegisterCompetitionTypes(assets.Types()); }

  HomeScreenBadge& MakeBadge(const std::string& id) {
    auto& badge = assets.Instantiate<HomeScreenBadge>("HomeBadge", &RootCanvas());
    badge.Setup(id, badges);
    return badge;
  }

  FakeCompetitionsApi api;
  FakeCollectionMessages messages;
  NoCurrencies currencies;
  FakeWallet wallet;
  TessaryCurrencyData currencyData;
  TessaryWalletWrapper walletWrapper{wallet, currencyData};
  std::shared_ptr<CompetitionBadgeController> badgesAsset =
      std::make_shared<CompetitionBadgeController>();
  CompetitionBadgeController& badges = *badgesAsset;
};

// Keys in declaration order, the base's first; a list absent in memory is written empty; unknown
// keys are ignored and missing ones keep their initial values.
TEST_F(CompetitionBaseTest, APlayerStateIsStoredAsOneJsonObjectOfItsFields) {
  LeaderboardCompetitionPlayerState state;
  state.Introduced = true;
  state.LastSeenPosition = 4;
  state.BotData = {{.Id = "b1", .GamesTotal = 3}};
  EXPECT_EQ(
      TessaryCompetition::WritePlayerState(state),
      R"({"Introduced":true,"LevelRequirement":0,"BotData":[{"Id":"b1","GamesTotal":3}],)"
      R"("LastTimeBotsUpdated":0,"LastSeenPosition":4,"ScheduledPopupData":{"Id":"",)"
      R"("Enabled":false,"ShowOnBoot":false,"MinLevel":0,"BackOffMultiplier":0.0,"Priority":0}})");

  auto empty = MakeCompetition(nullptr, {});
  EXPECT_FALSE(TessaryCompetition::ReadPlayerState<CollectionEventPlayerState>(empty).Introduced);
  auto stored = MakeCompetition(nullptr, {.CustomData = R"({"NextRewardStep": 2, "Other": 1})"});
  const auto read = TessaryCompetition::ReadPlayerState<CollectionEventPlayerState>(stored);
  EXPECT_EQ(read.NextRewardStep, 2);
  EXPECT_FALSE(read.Introduced);
  auto broken = MakeCompetition(nullptr, {.CustomData = "{not json"});
  EXPECT_THROW(TessaryCompetition::ReadPlayerState<CollectionEventPlayerState>(broken),
               std::exception);
}

// A competition already running gets its start a second after Init; one disposed before its end
// never hears the end.
TEST_F(CompetitionBaseTest, PhaseHooksComeAtTheirTimesUnlessDisposed) {
  const DateTime now = TimeUtility::GetCurrentServerTime();
  auto extension = std::make_shared<PhaseRecorder>(messages, currencies, walletWrapper);
  auto competition = MakeCompetition(extension, {.Start = now - TimeSpan::FromHours(1),
                                                 .End = now + TimeSpan::FromSeconds(30),
                                                 .EndClaim = now + TimeSpan::FromSeconds(60)});
  extension->Init(competition, api);
  RunUntil([] { return false; }, Seconds(0.5));
  EXPECT_TRUE(extension->Calls.empty());
  RunUntil([&] { return !extension->Calls.empty(); }, Seconds(1));
  EXPECT_THAT(extension->Calls, ElementsAre("start"));
  RunUntil([&] { return extension->Calls.size() == 2; }, Seconds(40));
  EXPECT_THAT(extension->Calls, ElementsAre("start", "end"));
  extension->Dispose();
  RunUntil([] { return false; }, Seconds(60));
  EXPECT_THAT(extension->Calls, ElementsAre("start", "end"));
}

// Registered while hidden, a competition gets no badge; shown, the display makes one; hidden
// again after it had a badge, it is dropped for good. A second registration changes nothing.
TEST_F(CompetitionBaseTest, TheBadgeControllerFollowsEachCompetitionsRule) {
  int rebuilt = 0;
  badges.OnBadgeListUpdated.Subscribe(owner, [&] { ++rebuilt; });
  std::vector<std::string> removed;
  badges.OnBadgeRemoved.Subscribe(owner, [&](const std::string& id) { removed.push_back(id); });
  auto event = std::make_shared<BadgeEvent>("race");
  badges.AddBadgeEvent("race", event);
  EXPECT_EQ(rebuilt, 1);
  EXPECT_TRUE(badges.InteractiveBadgesData().empty());
  badges.AddBadgeEvent("race", event);
  EXPECT_EQ(rebuilt, 1);

  event->Shown = true;
  badges.UpdateBadgeList();
  ASSERT_EQ(badges.InteractiveBadgesData().size(), 1u);
  EXPECT_EQ(badges.InteractiveBadgesData()[0].BadgePosition, BadgePosition::Right);
  HomeScreenBadge& first = MakeBadge("race");
  badges.AddedBadge(first, "race");
  HomeScreenBadge& second = MakeBadge("race");
  badges.AddedBadge(second, "race");
  EXPECT_TRUE(first.Object().IsDestroyed());
  EXPECT_EQ(event->Added, 2);
  badges.BadgeClicked(second);
  EXPECT_EQ(event->Clicked, 1);

  event->Shown = false;
  badges.UpdateBadgeList();
  EXPECT_TRUE(second.Object().IsDestroyed());
  EXPECT_THAT(removed, ElementsAre("race"));
  EXPECT_FALSE(badges.HasBadgeEvent("race"));
  event->Shown = true;
  badges.UpdateBadgeList();
  EXPECT_TRUE(badges.InteractiveBadgesData().empty());

  log.Clear();
  badges.BadgeClicked(second);
  EXPECT_EQ(log.Count("In BadgeClicked, Badge event not found for id race"), 1);
}

// A rule that throws during the clean-up removes its badge, as a hidden one would.
TEST_F(CompetitionBaseTest, ABadgeWhoseRuleFailsIsCleanedUp) {
  auto event = std::make_shared<BadgeEvent>("cup");
  event->Shown = true;
  badges.AddBadgeEvent("cup", event);
  HomeScreenBadge& badge = MakeBadge("cup");
  badges.AddedBadge(badge, "cup");
  event->Throws = true;
  badges.UpdateBadgeList();
  EXPECT_TRUE(badge.Object().IsDestroyed());
  EXPECT_FALSE(badges.HasBadgeEvent("cup"));
}

// Items count only while the competition runs and its badge is on screen, by exact key, with their
// amount as it came.
TEST_F(CompetitionBaseTest, TheMessageServiceTakesOnlyItsItemsWhileRunningWithABadge) {
  auto competition = MakeCompetition(nullptr, {.Stage = CompetitionStage::Running});
  CollectionMessageGameEventData settings;
  settings.CollectionItem = "Acorn";
  CompetitionMessageService service(false, 0, competition, settings, std::nullopt, messages);
  std::vector<int> amounts;
  service.OnMessageReceived.Subscribe(owner, [&](int amount) { amounts.push_back(amount); });

  EXPECT_EQ(messages.Deliver({{"Acorn", 5, 1}}), 0);
  HomeScreenBadge& badge = MakeBadge("event-1");
  service.SetAnimationTarget(badge.AnimationTarget());
  EXPECT_EQ(messages.Deliver({{"acorn", 5, 1}, {"Pine", 2, 1}}), 0);
  EXPECT_EQ(messages.Deliver({{"Acorn", 6, 3}}), 1);
  badge.Object().Destroy();
  EXPECT_EQ(messages.Deliver({{"Acorn", 5, 1}}), 0);
  RunUntil([] { return false; }, Seconds(0.1));
  EXPECT_THAT(amounts, ElementsAre(6));

  const auto two =
      service.AllocateCollectionMessages({.CollectionMessages = {{"Acorn", 1}, {"Acorn", 2}}});
  EXPECT_TRUE(two.Failed());
  service.UnregisterAsReceiver();
  EXPECT_TRUE(messages.Receivers.empty());
}

}  // namespace
}  // namespace tessary
