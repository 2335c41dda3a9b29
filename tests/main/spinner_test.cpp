// The reward wheel's popup in the whole game: free spins, a spin paid by a video, the doubling.
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/time/time_utility.h"
#include "features/ads/layer/ads_api.h"
#include "features/spinner/popup/spinner_popup.h"
#include "foundation/scopes/scope_initializer.h"
#include "main/support/game_test.h"
#include "platform/services/adverts/desktop_ad_network.h"

namespace tessary::spinner {
namespace {

using testing::IsEmpty;

// Opens the wheel's popup directly through its controller, with data built in the test, and then
// plays it by taps. The wheel is rigged, so the prize is known in advance and the gems held tell
// how many spins were paid.
class SpinnerTest : public GameTest {
 protected:
  // The setting is patched before the launch so that the game starts with it. The last wait is for
  // a loaded rewarded advert, without which the video buttons could not be relied on.
  void SetUp() override {
    // The menu's first hints would lie over the wheel.
    PatchSetting("CoreGameConfig", R"({"DisabledOnboardingIds": ["Meta"]})");
    LaunchAndStartUp();
    Service<IScopeInitializer>().InitializeScope("RenovationMeta").Forget();
    Advance(2s);
    auto& ads = Service<ads::IAdsApi>();
    ASSERT_TRUE(RunUntil([&] { return ads.Initialized() && ads.IsRewardedAdAvailable(); }));
  }

  // Eight slices of gems, the first sure to win.
  static SpinnerPopupData Wheel(int freeSpins) {
    SpinnerPopupData data{.FreeSpins = freeSpins,
                          .Title = "Lucky spin",
                          .TimerDateTime = TimeUtility::GetCurrentServerDate(),
                          .EconReason = "SpinnerReward",
                          .Type = SpinnerPopupType::Weekly};
    // Slices hold 10 to 17 gems. The first has a weight of 100 and the others 0, so a plain spin
    // wins 10 each time.
    for (int i = 0; i < 8; ++i)
      data.SpinnerRewards.push_back({{"Gem", 10 + i}, i == 0 ? 100.0f : 0.0f, "#FFC24B"});
    return data;
  }
  static SpinnerPopupData::RewardedVideoSpinnerSetting Video() {
    return {{"TestWheel", -1, 0}, TimeUtility::GetCurrentServerTime()};
  }

  // Returns while the popup is still open. The task ends when it closes, and its result tells
  // whether the player has spun, so it may be read only after that.
  Task<bool> Open(SpinnerPopupData data) {
    Task<bool> spun = Service<SpinnerPopupController>().Setup(std::move(data)).AddToFlow<bool>();
    WaitFor("SpinnersView");
    Advance(1s);
    return spun;
  }
  // Through the turn and the reward's flight.
  void SpinAndLand(std::string_view button) {
    Tap(button);
    Advance(8s);
  }
  // Six seconds let the advert run long enough to earn its reward. Closing it at once, as one test
  // does, counts as skipping it.
  void WatchAdvert() {
    WaitFor("TestAdvert");
    Advance(6s);
    Tap("TestAdvert//Close");
    WaitUntilGone("TestAdvert");
  }
  int Gems() { return Service<ICurrencyModelProvider>().Get("Gem")->GetAmount(); }
};

TEST_F(SpinnerTest, FreeSpinsMustBeSpunAndThePopupClosesAfterTheLast) {
  const int gems = Gems();
  Task<bool> spun = Open(Wheel(2));
  Snapshot("spinner_free");
  EXPECT_FALSE(Sees("SpinnersView//CloseButton"));
  EXPECT_FALSE(Sees("VideoSpinButton"));

  // Split into 2 and 6 seconds, the same 8 as SpinAndLand, to take a picture of the wheel in
  // motion.
  Tap("SpinButton");
  Advance(2s);
  Snapshot("spinner_turning");
  Advance(6s);
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_TRUE(Sees("SpinnersView"));
  EXPECT_FALSE(Sees("SpinnersView//CloseButton"));
  EXPECT_EQ(Service<SpinnerPopupController>().FreeSpins(), 1);

  SpinAndLand("SpinButton");
  WaitUntilGone("SpinnersView");
  // Checked first, because a task that has not ended has no result to read.
  ASSERT_TRUE(spun.IsDone());
  EXPECT_TRUE(spun.Result());
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SpinnerTest, AVideoPaysForASpinAndASkippedOneChangesNothing) {
  const int gems = Gems();
  SpinnerPopupData data = Wheel(0);
  data.SpinWheelRewardedVideo = Video();
  Task<bool> spun = Open(std::move(data));
  Snapshot("spinner_video");
  EXPECT_TRUE(Sees("SpinnersView//CloseButton"));
  EXPECT_FALSE(Sees("SpinButton"));

  Tap("VideoSpinButton");
  WaitFor("TestAdvert");
  // Closed as soon as it appears, so no reward is earned: the popup stays and the gems do not
  // change.
  Tap("TestAdvert//Close");
  Advance(2s);
  EXPECT_TRUE(Sees("SpinnersView"));
  EXPECT_EQ(Gems(), gems);

  // The skipped advert is used up, so the next one has to be ready before the button is tapped
  // again.
  ASSERT_TRUE(RunUntil([&] { return Service<ads::IAdsApi>().IsRewardedAdAvailable(); }));
  Tap("VideoSpinButton");
  WatchAdvert();
  // No spin button is tapped: the wheel turns by itself once the video is paid.
  Advance(8s);
  WaitUntilGone("SpinnersView");
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_TRUE(spun.Result());
}

TEST_F(SpinnerTest, AVideoDoublesEverySliceBeforeTheSpin) {
  const int gems = Gems();
  SpinnerPopupData data = Wheel(1);
  data.DoubleRewardsRewardedVideo = Video();
  Open(std::move(data)).Forget();
  EXPECT_TRUE(Sees("DoubleSpinButton"));
  Tap("DoubleSpinButton");
  WatchAdvert();
  Advance(2s);
  Snapshot("spinner_doubled");
  // The eighth slice began with 10 + 7 = 17 gems, so doubling shows 34. The winning first slice
  // goes from 10 to 20, the amount checked at the end.
  EXPECT_EQ(TextOf("Piece8/Item/Amount"), "34");
  Advance(8s);
  WaitUntilGone("SpinnersView");
  EXPECT_EQ(Gems(), gems + 20);
}

TEST_F(SpinnerTest, AFailedPaymentKeepsTheSpinAndReleasesTheCounter) {
  const int gems = Gems();
  // What the quests hear of the spins.
  int spins = 0;
  const Owner watching;
  Service<TessaryQuestObjectiveTrackerSystem>().RegisterObjectiveListener(
      {"Watching", "weekly_spin"}, 0, watching, [&](const std::string&, int) { ++spins; });
  Open(Wheel(1)).Forget();
  // Scripted once the popup is open, so that the fault meets the payment of the prize. It serves
  // one request only, and the second spin is paid.
  Server().Script({"commerce/purchase", server::Fault::Fail});
  SpinAndLand("SpinButton");
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(Service<ICurrencyModelProvider>().Get("Gem")->VisualCurrencyUpdateAllowed());
  // The free spin is given back, or never taken, when its prize could not be paid, and the quests
  // hear nothing until a spin succeeds.
  EXPECT_EQ(Service<SpinnerPopupController>().FreeSpins(), 1);
  EXPECT_EQ(spins, 0);
  ASSERT_TRUE(Sees("SpinButton"));
  // The player who keeps meeting a refusal may leave the spin for later.
  EXPECT_TRUE(Sees("SpinnersView//CloseButton"));
  Snapshot("spinner_refused");
  SpinAndLand("SpinButton");
  WaitUntilGone("SpinnersView");
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_EQ(spins, 1);
}

TEST_F(SpinnerTest, APopupClosedWhileThePrizeFliesLetsItsCounterMoveAgain) {
  const int gems = Gems();
  Open(Wheel(1)).Forget();
  auto& gem = *Service<ICurrencyModelProvider>().Get("Gem");
  Tap("SpinButton");
  // The counter is held only while a prize is on its way, so this stops in the middle of the
  // flight. The forced close then cuts it short, and the gems are kept all the same.
  ASSERT_TRUE(RunUntil([&] { return !gem.VisualCurrencyUpdateAllowed(); }, 10s));
  Service<SpinnerPopupController>().ForceCloseView();
  WaitUntilGone("SpinnersView");
  Advance(3s);
  EXPECT_TRUE(gem.VisualCurrencyUpdateAllowed());
  EXPECT_EQ(Gems(), gems + 10);
}

}  // namespace
}  // namespace tessary::spinner
