#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "main/support/game_flow_test.h"

namespace tessary {
namespace {

using testing::IsEmpty;

class MenuTest : public GameFlowTest {
 protected:
  void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

  MetaProgressionUserStateModel& Meta() { return Service<MetaProgressionUserStateModel>(); }
  void Restart() {
    Open();
    WaitForMenu();
    Advance(2s);
  }
  void ComeBackAfter(double hours) {
    Meta().UpdateLastTimePlayed();
    const auto later = Clock::UtcNow().AddHours(hours);
    beforeStart = [later](Game& game) { game.GetEngine().GetVirtualClock()->Set(later); };
    Restart();
  }
};

TEST_F(MenuTest, ASecondPressFinishesTheSlideOfTheFirst) {
  OpenAsVeteran(7);
  Tap("MapButton");
  Advance(0.1s);
  Tap("SettingsButton");
  Advance(1s);
  Snapshot("menu_settings");
  EXPECT_TRUE(Sees("SettingsTab"));
  EXPECT_FALSE(Sees("HomeTab"));
  EXPECT_FALSE(Sees("MapTab"));
  Tap("Language");
  WaitFor("SaveButton");
}

TEST_F(MenuTest, TheWelcomeBackGiftIsPaidOnceEvenIfItIsNeverClaimed) {
  OpenAsVeteran(4);
  const int gems = Balance("Gem");
  ComeBackAfter(71);
  EXPECT_FALSE(Sees("WelcomeBackView"));
  ComeBackAfter(73);
  Snapshot("menu_welcome_back");
  EXPECT_TRUE(Sees("WelcomeBackView"));
  Restart();
  EXPECT_FALSE(Sees("WelcomeBackView"));
  EXPECT_EQ(Balance("Gem"), gems + 50);

  ComeBackAfter(73);
  Tap("ClaimGift");
  Advance(0.8s);
  Snapshot("menu_welcome_back_flight");
  WaitUntilGone("WelcomeBackView");
  EXPECT_EQ(Balance("Gem"), gems + 100);
}

TEST_F(MenuTest, TheLikeUsRewardIsPaidOnceEvenIfItIsNeverClaimed) {
  OpenAsVeteran(5);
  const int gems = Balance("Gem");
  Snapshot("menu_home");
  Tap("LikeUsBadge");
  Advance(1s);
  Snapshot("menu_like_us");
  Tap("VisitButton");
  Tap("BackToGame");
  WaitFor("LikeUsOnSocialRewardPopup");
  Advance(1s);
  Snapshot("menu_like_us_reward");
  Restart();
  EXPECT_FALSE(Sees("LikeUsOnSocialRewardPopup"));
  EXPECT_FALSE(Sees("LikeUsBadge"));
  EXPECT_EQ(Balance("Gem"), gems + 40);
}

TEST_F(MenuTest, TheSimpleMetaCountsAWinAndMovesOnToTheNextMilestone) {
  flags.Profile = "simple_meta";
  OpenAsVeteran(5);
  Snapshot("menu_simple_meta");
  EXPECT_FALSE(Sees("MapButton"));
  EXPECT_EQ(TextOf("MilestoneBar"), "2/3");
}

}  // namespace
}  // namespace tessary
