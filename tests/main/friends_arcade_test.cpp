// The friends arcade played by finger: the coin falls through the pegs into one slot, a friend's
// slot raises the ladder and survives a restart, and a reward slot pays once, even across a kill.
#include "app/shell/user_state/application_user_state.h"
#include "features/social/arcade/coin_drop_slot.h"
#include "features/social/arcade/coin_drop_system.h"
#include "features/social/arcade/coin_object.h"
#include "features/social/arcade/friends_arcade_service.h"
#include "features/social/arcade/friends_arcade_system.h"
#include "framework/quenby/time/time_system.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using social::CoinDropSystem;
using social::FriendsArcadeService;
using social::FriendsArcadeSystem;

class FriendsArcadeTest : public GameFlowTest {
 protected:
  FriendsArcadeTest() {
    PatchSetting("ThemedGames", R"({"Enabled": false})");
    PatchSetting("FriendArcade", R"({"ScheduledPopupData": {"Enabled": false}})");
  }

  // The menu, with the seeded players' requests accepted.
  void StartWithFriends() {
    OpenAsVeteran(7);
    ASSERT_TRUE(BefriendTheSeededPlayers());
  }

  void OpenArcade() {
    OpenLayer("FriendsArcadeLayer");
    if (Sees("FriendsArcadeLayer//Welcome/Start")) Tap("FriendsArcadeLayer//Welcome/Start");
    Advance(1s);
  }

  CoinDropSystem& Board() {
    return *World::Current().FindComponent<CoinDropSystem>(Include::Inactive);
  }
  FriendsArcadeSystem& Arcade() { return Service<FriendsArcadeSystem>(); }

  // Where the last coin was when it landed, and whether that was a reward slot.
  float fell = 0;
  bool rewardLanding = false;

  std::vector<std::string> SlotTexts() {
    std::vector<std::string> texts;
    for (const auto& slot : Arcade().GetSlots()) texts.push_back(slot->SlotText());
    return texts;
  }

  // Drops the coin and waits for the landing screen; gives the slot it reports.
  int DropAndLand() {
    int landings = 0;
    int landed = -1;
    auto& service = quenby::DefaultService<FriendsArcadeService>();
    auto model = service.GetArcadeModel();
    auto before = model->FriendArcadeRewardScreenModel();
    Tap("FriendsArcadeLayer//Board");
    EXPECT_TRUE(RunUntil(
        [&] {
          const auto now = model->FriendArcadeRewardScreenModel();
          if (now != before) {
            ++landings;
            landed = now->SlotIndex();
            rewardLanding = now->IsReward();
            before = now;
          }
          return Sees("FriendArcadeLandingLayer");
        },
        40s));
    fell = Board().Coin()->GetTransform().Position().y;
    Advance(1s);
    Snapshot(rewardLanding ? "arcade_reward_landing" : "arcade_friend_landing");
    Advance(2s);  // Another slot would have reported by now.
    EXPECT_EQ(landings, 1);
    return landed;
  }
};

TEST_F(FriendsArcadeTest, TheCoinFallsThroughThePegsIntoOneSlotAndAFriendRaisesTheLadder) {
  StartWithFriends();
  OpenArcade();
  ASSERT_TRUE(Sees("FriendsArcadeLayer//Board"));
  Snapshot("arcade_board");
  const float startY = Board().Coin()->GetTransform().Position().y;

  // Until a coin finds a friend's slot: each reward slot would end the day, so start again then.
  bool friendHit = false;
  for (int round = 0; round < 12 && !friendHit; ++round) {
    ASSERT_GE(DropAndLand(), 0);
    EXPECT_LT(fell, startY - 400);  // It fell the height of the board.
    if (!rewardLanding) {
      friendHit = true;
      ASSERT_TRUE(RunUntil([&] { return !Sees("FriendArcadeLandingLayer"); }, 10s));
      break;
    }
    Tap("FriendArcadeLandingLayer//Collect");
    Advance(2s);
    Service<ApplicationUserStateModel>().SetRewardTimeStamp(DateTime::MinValue());
    Tap("FriendsArcadeLayer//CloseButton");
    Advance(2s);
    OpenArcade();
  }
  ASSERT_TRUE(friendHit);
  const auto texts = SlotTexts();
  EXPECT_THAT(texts, testing::Contains("20"));
  EXPECT_THAT(texts, testing::Contains("+20"));
  Snapshot("arcade_after_friend");

  // The round survives a restart: the same slots at the same step.
  Close();
  LaunchAndStartUp();
  WaitForMenu();
  Advance(5s);
  OpenArcade();
  Snapshot("arcade_after_restart");
  EXPECT_EQ(SlotTexts(), texts);
  EXPECT_EQ(Arcade().RewardLadderIndex(), 1);
}

TEST_F(FriendsArcadeTest, ARewardSlotPaysOnceAndClosesTheDayEvenWhenTheGameIsKilledAtOnce) {
  PatchSetting("FriendArcade", R"({"MinimumRewardSlots": 9})");
  StartWithFriends();
  OpenArcade();
  const int before = Balance("Coin");
  DropAndLand();
  EXPECT_EQ(Balance("Coin"), before + 10);
  std::vector<std::string> paid;
  for (const auto& event : events->Named("economy_engagement")) {
    if (event.at("econ_reason").value_or("") == "friends_arcade")
      paid.push_back(event.at("econ_received_amounts").value_or("") + " " +
                     event.at("econ_received_units").value_or(""));
  }
  EXPECT_THAT(paid, testing::ElementsAre("10 Coin"));
  Close();  // Before the landing screen is answered.

  LaunchAndStartUp();
  WaitForMenu();
  Advance(5s);
  EXPECT_EQ(Balance("Coin"), before + 10);
  EXPECT_TRUE(Arcade().HasPlayedInCurrentTimeFrame());
  OpenArcade();
  EXPECT_TRUE(Sees("FriendsArcadeLayer//Played"));
  EXPECT_FALSE(Sees("FriendsArcadeLayer//Board"));
  Snapshot("arcade_played");
}

TEST_F(FriendsArcadeTest, TheArcadeAndTheInvitesReadInSpanishOnATablet) {
  flags.Window = IVec2(1536, 2048);
  StartWithFriends();
  Terms::Current().SetLanguage("es");
  Tap("FriendsButton");
  Advance(2s);
  EXPECT_TRUE(Sees("//Ways/Arcade"));
  EXPECT_TRUE(Sees("//Search/Invite"));
  Snapshot("friends_tab_tablet_es");
  OpenArcade();
  EXPECT_TRUE(SeesText(Terms::Current().Translate("arcade_tap_to_drop")));
  Snapshot("arcade_tablet_es");
  Tap("FriendsArcadeLayer//CloseButton");
  Advance(2s);
  OpenLayer("InvitesLayer");
  EXPECT_TRUE(SeesText(Terms::Current().Translate("invite_friends_button")));
  Snapshot("invites_tablet_es");
}

// A day of play begins at the start hour; before that hour it is still the day before.
TEST_F(FriendsArcadeTest, APayoutClosesTheArcadeUntilTheNextStartHourAndNoLonger) {
  PatchSetting("FriendArcade", R"({"TimeFrameStartHour": 6})");
  OpenAsVeteran(7);
  auto& time = Service<quenby::ITimeSystem>();
  const DateTime day = time.LocalTime().Date().AddDays(3);
  const auto at = [&](DateTime local) {
    time.SetTimeOffset(time.TimeOffset() + (local - time.LocalTime()));
  };
  struct Case {
    double PaidAtHour, AskedAtHour;
    bool Played;
  };
  for (const Case& c :
       {Case{5 + 10.0 / 60, 5.5, true},  // The day began yesterday at 6.
        Case{5 + 10.0 / 60, 6.0, false}, Case{6.5, 23.9, true}, Case{6.5, 24 + 5.9, true},
        Case{6.5, 24 + 6.0, false}, Case{23 + 59.0 / 60, 24 + 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.PaidAtHour << " " << c.AskedAtHour);
    Service<ApplicationUserStateModel>().SetRewardTimeStamp(day.AddHours(c.PaidAtHour));
    at(day.AddHours(c.AskedAtHour));
    EXPECT_EQ(Arcade().HasPlayedInCurrentTimeFrame(), c.Played);
  }
}

}  // namespace
}  // namespace tessary
