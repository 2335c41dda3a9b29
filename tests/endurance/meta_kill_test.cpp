// The game is killed at a chosen moment of a payout of the meta layer and started again on the same
// data: a reward slot of the friends arcade, the tiers of the rewarded invites, the levels of the
// player's ladder and a box of the quests. After the restart what was paid agrees with the record
// that the feature keeps of it, what is still due is paid when the player comes back to it, and
// in the end each reward is paid exactly once.
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/share_the_game_user_state.h"
#include "endurance/expected_errors.h"
#include "endurance/payout_kill_test.h"
#include "features/quests/tessary_quest_system.h"
#include "features/social/arcade/friends_arcade_system.h"
#include "features/social/friends/friends_service.h"
#include "features/social/friends/tessary_friends_service.h"
#include "framework/quenby/navigation/navigation_system.h"
#include "framework/quenby/navigation/screen_layer.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {
namespace {

class MetaKillTest : public PayoutKillTest {
 protected:
  MetaKillTest() { PatchSetting("ThemedGames", R"({"Enabled": false})"); }

  void OpenLayer(const std::string& key) {
    AssetCatalog& assets = AssetCatalog::Current();
    Service<quenby::INavigationSystem>()
        .AddScreenLayer(assets.LoadTemplate(key).RequireComponent<quenby::ScreenLayer>(),
                        assets.Load<quenby::ScreenIdentity>("MainScreen").get())
        .Forget();
    Advance(2s);
  }
};

// Every slot of the arcade pays 10 coins, and the payout closes the arcade for the day.
class ArcadeKillTest : public MetaKillTest {
 protected:
  ArcadeKillTest() {
    PatchSetting("FriendArcade",
                 R"({"MinimumRewardSlots": 9, "ScheduledPopupData": {"Enabled": false}})");
  }
  void OpenArcade() {
    OpenLayer("FriendsArcadeLayer");
    if (Sees("FriendsArcadeLayer//Welcome/Start")) Tap("FriendsArcadeLayer//Welcome/Start");
    Advance(1s);
  }
  social::FriendsArcadeSystem& Arcade() { return Service<social::FriendsArcadeSystem>(); }
};

TEST_P(ArcadeKillTest, ASlotIsPaidOnceWithTheDayThatItCloses) {
  OpenAsVeteran(7);
  auto& friends = quenby::DefaultService<social::TessaryFriendsService>();
  friends.FriendsServiceUpdated(true);
  ASSERT_TRUE(RunUntil([&] { return !friends.GetFriendListModel()->PendingFriends().empty(); }));
  const auto pending = friends.GetFriendListModel()->PendingFriends();
  for (const auto& player : pending)
    quenby::DefaultService<social::FriendsService>().AcceptFriendRequest(player->UserId());
  Advance(3s);
  friends.FriendsServiceUpdated(true);
  ASSERT_TRUE(RunUntil([&] { return friends.GetFriends().size() >= 2; }));
  const int coins = Balance("Coin");
  Close();

  const std::optional<int> moment = Moment(1200);
  SCOPED_TRACE(Describe(moment, "the drop"));
  ASSERT_TRUE(ActAndGetKilled(
      [this] {
        Open();
        WaitForMenu();
        OpenArcade();
        Tap("FriendsArcadeLayer//Board");
      },
      moment));

  Open();
  WaitForMenu();
  Advance(5s);
  ExpectAgreement();
  const bool played = Arcade().HasPlayedInCurrentTimeFrame();
  EXPECT_EQ(Balance("Coin"), coins + (played ? 10 : 0));
  // A drop that the kill undid may be made again.
  OpenArcade();
  EXPECT_EQ(Sees("FriendsArcadeLayer//Board"), !played);
  if (!played) {
    Tap("FriendsArcadeLayer//Board");
    ASSERT_TRUE(RunUntil([this] { return Sees("FriendArcadeLandingLayer"); }, 40s));
    Advance(3s);
  }
  EXPECT_EQ(Balance("Coin"), coins + 10);
  EXPECT_TRUE(Arcade().HasPlayedInCurrentTimeFrame());
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArcadeKillTest, testing::Range(1, PayoutKillSeeds() + 1));

// Two friends that came by the player's link reach tiers of 1 and 20 gems.
class InviteKillTest : public MetaKillTest {
 protected:
  InviteKillTest() {
    PatchSetting("RewardedInvites", R"({"Tiers": [
        {"NumFriendsThreshold": 1, "Reward": {"Key": "Gem", "Amount": 1}},
        {"NumFriendsThreshold": 2, "Reward": {"Key": "Gem", "Amount": 20}},
        {"NumFriendsThreshold": 3, "Reward": {"Key": "Gem", "Amount": 300}}],
        "ScheduledPopupData": {"Enabled": false}})");
  }
  // What the tiers up to that many friends pay.
  static int Tiers(int friends) { return (friends >= 1 ? 1 : 0) + (friends >= 2 ? 20 : 0); }
  void Claim() {
    OpenLayer("InvitesLayer");
    if (Sees("InvitesLayer//Claim")) Tap("InvitesLayer//Claim");
  }
  // Collects what the invites show as due.
  void CollectAll() {
    Claim();
    while (RunUntil([&] { return Sees("InvitesRewardLayer//Collect"); }, 5s)) {
      Advance(1s);
      Tap("InvitesRewardLayer//Collect");
      Advance(1s);
    }
  }
  ShareTheGameUserStateModel& Referrals() { return Service<ShareTheGameUserStateModel>(); }
};

TEST_P(InviteKillTest, EachTierIsPaidOnceWithTheFriendsThatItCounts) {
  OpenAsVeteran(7);
  Referrals().IncreaseReferralCount(2);
  Advance(2s);
  const int gems = Balance("Gem");
  Close();

  const std::optional<int> moment = Moment(800);
  SCOPED_TRACE(Describe(moment, "the claim"));
  ASSERT_TRUE(ActAndGetKilled(
      [this] {
        Open();
        WaitForMenu();
        CollectAll();
      },
      moment));

  Open();
  WaitForMenu();
  Advance(3s);
  ExpectAgreement();
  EXPECT_EQ(Referrals().ReferralCount(), 2);
  EXPECT_EQ(Balance("Gem"), gems + Tiers(Referrals().SeenReferralCount()));
  CollectAll();
  Advance(2s);
  EXPECT_EQ(Referrals().SeenReferralCount(), 2);
  EXPECT_EQ(Balance("Gem"), gems + Tiers(2));
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, InviteKillTest, testing::Range(1, PayoutKillSeeds() + 1));

// Levels 10 and 20 points apart pay 50 coins and 7 gems; a player of 35 points has seen neither.
class LevelLadderKillTest : public MetaKillTest {
 protected:
  LevelLadderKillTest() {
    flags.Profile = "async";
    PatchSetting("PlayerProgressionConfig", R"({"Chapters": [
        {"Levels": [{"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 50}]},
                    {"RequiredExperience": 20, "Rewards": [{"Key": "Gem", "Amount": 7}]}]},
        {"Levels": [{"RequiredExperience": 1000}]}]})");
  }
  PlayerLevelProgressionModel& Model() { return Service<PlayerLevelProgressionModel>(); }
  // The games' menu shows the new level first, then its ladder, which pays for what is unseen.
  void ContinueToTheLadder() {
    if (!RunUntil([this] { return Sees("//LeveledUpView//Continue"); }, 20s)) return;
    Tap("//LeveledUpView//Continue");
    WaitFor("//PlayerLevelProgressionLadderView");
  }
};

TEST_P(LevelLadderKillTest, EachLevelIsPaidOnceWithTheLevelSeen) {
  OpenAsVeteran(3);
  Model().AddExperience(35);
  ASSERT_EQ(Model().Level(), 3);
  Advance(2s);
  const int coins = Balance("Coin"), gems = Balance("Gem");
  const std::int64_t seen = Model().SeenLevel();
  Close();

  const std::optional<int> moment = Moment(800);
  SCOPED_TRACE(Describe(moment, "the level-up"));
  ASSERT_TRUE(ActAndGetKilled(
      [this] {
        Open();
        WaitForMenu();
        ContinueToTheLadder();
      },
      moment));

  const auto paidUpTo = [&](std::int64_t level) {
    return std::pair{coins + (level >= 2 && seen < 2 ? 50 : 0),
                     gems + (level >= 3 && seen < 3 ? 7 : 0)};
  };
  Open();
  WaitForMenu();
  ExpectAgreement();
  EXPECT_EQ(std::pair(Balance("Coin"), Balance("Gem")), paidUpTo(Model().SeenLevel()))
      << "level " << Model().SeenLevel() << " seen";
  ContinueToTheLadder();
  Advance(8s);
  EXPECT_EQ(Model().SeenLevel(), 3);
  EXPECT_EQ(std::pair(Balance("Coin"), Balance("Gem")), paidUpTo(3));
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelLadderKillTest, testing::Range(1, PayoutKillSeeds() + 1));

// The first week's box at 20 points pays 150 coins: opening the game and using two hints reach it.
class QuestBoxKillTest : public MetaKillTest {
 protected:
  QuestBoxKillTest() {
    flags.Profile = "async";
    PatchSetting("QuestGroupConfigs", R"({"FirstWeekTasks": {"GroupReward": {"ThresholdRewards": [
        {"Threshold": 20, "GiftBoxType": 1, "Rewards": [{"Id": "Coin", "Amount": 150}]},
        {"Threshold": 50, "GiftBoxType": 3, "Rewards": [{"Id": "Gem", "Amount": 20}]}]}}})");
  }
  quests::TessaryQuestSystem& Quests() { return Service<quests::TessaryQuestSystem>(); }
  int Claimed() {
    return Service<ApplicationUserStateModel>().QuestProgressionRewardData().LastClaimedThreshold;
  }
  void OpenQuests() {
    Tap("//QuestBadge");
    Advance(2s);
  }
  // Claims the quests that are done, and the box that they make due.
  void ClaimAll() {
    OpenQuests();
    for (int i = 0; i < 3 && Sees("//QuestRow/Claim"); ++i) {
      Tap("//QuestRow/Claim");
      if (RunUntil([this] { return Sees("//RewardPopup/Claim"); }, 3s)) {
        Advance(2s);
        Tap("//RewardPopup/Claim");
        Advance(3s);
      }
    }
  }
};

TEST_P(QuestBoxKillTest, TheBoxIsPaidOnceWithItsThreshold) {
  OpenAsVeteran(3);
  Service<ApplicationUserStateModel>().ActivateFirstWeekTasks();
  Quests().UpdateHandlers();
  Advance(1s);
  // Ten points for opening the game, and ten more for the hints.
  ClaimAll();
  auto& tracker = Service<TessaryQuestObjectiveTrackerSystem>();
  tracker.UpdateObjective("hint", 1);
  tracker.UpdateObjective("hint", 1);
  Advance(2s);
  const int coins = Balance("Coin");
  Close();

  const std::optional<int> moment = Moment(600);
  SCOPED_TRACE(Describe(moment, "the claim"));
  ASSERT_TRUE(ActAndGetKilled(
      [this] {
        Open();
        WaitForMenu();
        ClaimAll();
      },
      moment));

  Open();
  WaitForMenu();
  ExpectAgreement();
  EXPECT_EQ(Balance("Coin"), coins + (Claimed() >= 20 ? 150 : 0)) << Claimed() << " claimed";
  ClaimAll();
  EXPECT_EQ(Claimed(), 20);
  EXPECT_EQ(Quests().QuestGroupRewardData().ProgressionData.CurrentPoints, 20);
  EXPECT_EQ(Balance("Coin"), coins + 150);
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuestBoxKillTest, testing::Range(1, PayoutKillSeeds() + 1));

}  // namespace
}  // namespace tessary
