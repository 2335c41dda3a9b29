// The adverts in the whole game: the test network's screens, the rules of rewarded videos,
// interstitials and the banner, and the ad-free time that purchases give.
#include "app/game/flow/game_ads.h"
#include "app/shell/user_state/application_user_state.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/banners.h"
#include "features/ads/rules/interstitials.h"
#include "foundation/scopes/scope_initializer.h"
#include "main/support/game_test.h"
#include "platform/core/files/preferences.h"
#include "platform/core/time/clock.h"
#include "platform/services/adverts/desktop_ad_network.h"
#include "puzzle/view/scope/puzzle_ads.h"

namespace tessary::ads {
namespace {

using testing::IsEmpty;

// Sets 120 seconds between interstitials and three a day after matches. The tests jump 121 seconds
// to get just past the pacing.
constexpr const char* kEveryPlacement = R"({"Settings": [
    {"Placement": "Global", "Enabled": true, "PacingInSeconds": 120},
    {"Placement": "InterstitialAfterMatch", "Enabled": true, "MaxPerDay": 3}]})";

class AdvertsTest : public GameTest {
 protected:
  // Returns once both kinds of advert are loaded, so that a later refusal comes from a rule and
  // not from an empty network. Each call launches the game again.
  void StartWithAdverts() {
    LaunchAndStartUp();
    auto& ads = Service<IAdsApi>();
    ASSERT_TRUE(RunUntil([&] {
      return ads.Initialized() && ads.IsRewardedAdAvailable() && ads.IsInterstitialAdAvailable();
    }));
  }

  // Plays the test advert through: watched to the end, or closed after `closeAfter`.
  void PlayAdvert(Seconds closeAfter = DesktopAdNetwork::kAdvertLength + 1s) {
    WaitFor("TestAdvert");
    Advance(closeAfter);
    Tap("TestAdvert//Close");
    WaitUntilGone("TestAdvert");
    // Gives the flow that waited for the advert time to finish before the caller looks at its
    // task.
    Advance(1s);
  }

  // Gives nullopt if the flow is still running after the advert has closed, so a comparison with
  // true or false fails instead of reading an unfinished result.
  std::optional<bool> Watch(const RewardedVideoSetting& video, Seconds closeAfter) {
    Task<bool> watched = Service<IGameAds>().WaitForRewardedVideo(video);
    PlayAdvert(closeAfter);
    if (!watched.IsDone()) return std::nullopt;
    return watched.Result();
  }

  // Whether an interstitial came after a match.
  bool InterstitialAfterMatch() {
    // A flow that ends within half a second has shown nothing. Otherwise an advert must be up, and
    // the flow has to end once it is closed.
    Task<> flow = Service<IGameAds>().WaitForInterstitialAfterMatch();
    Advance(0.5s);
    if (flow.IsDone()) return false;
    PlayAdvert(2s);
    EXPECT_TRUE(flow.IsDone());
    return true;
  }

  bool Available(const RewardedVideoSetting& video) {
    return Service<IGameAds>().IsRewardedVideoAvailable(video);
  }
};

TEST_F(AdvertsTest, RewardedVideosKeepTheirCapAndCoolDownAndPayOnlyToTheEnd) {
  StartWithAdverts();
  // At most two a day, with ten minutes between them.
  const RewardedVideoSetting video{"TestVideo", 2, 10};
  ASSERT_TRUE(Available(video));

  // Closed after two seconds, the video pays nothing. It also uses up neither the cap nor the
  // cool-down: it is soon available again, and two full views still fit into the same day.
  Task<bool> early = Service<IGameAds>().WaitForRewardedVideo(video);
  WaitFor("TestAdvert");
  Advance(2s);
  Snapshot("advert_rewarded");
  Tap("TestAdvert//Close");
  ASSERT_TRUE(RunUntil([&] { return early.IsDone(); }));
  EXPECT_FALSE(early.Result());
  ASSERT_TRUE(RunUntil([&] { return Available(video); }));

  EXPECT_EQ(Watch(video, 6s), true);
  EXPECT_FALSE(Available(video));
  Time().Jump(10min);
  Advance(1s);
  EXPECT_TRUE(Available(video));
  EXPECT_EQ(Watch(video, 6s), true);
  // Eleven minutes is past the cool-down, so only the daily cap can refuse now.
  Time().Jump(11min);
  Advance(1s);
  EXPECT_FALSE(Available(video)) << "two a day";

  Time().Jump(24h);
  Advance(1s);
  EXPECT_TRUE(Available(video));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AdvertsTest, AVideoThatCannotBeShownPaysNothingAndLoadsAgain) {
  StartWithAdverts();
  auto& network = Service<DesktopAdNetwork>();
  // Set before the request, because it applies to the next advert shown.
  network.FailNextShow = true;
  Task<bool> watched = Service<IGameAds>().WaitForRewardedVideo({"TestVideo", -1, 0});
  ASSERT_TRUE(RunUntil([&] { return watched.IsDone(); }));
  EXPECT_FALSE(watched.Result());
  EXPECT_FALSE(Sees("TestAdvert"));
  EXPECT_TRUE(RunUntil([&] { return Service<IAdsApi>().IsRewardedAdAvailable(); }));
}

TEST_F(AdvertsTest, InterstitialsKeepTheirPacingAndDailyCap) {
  PatchSetting("Ads_InterstitialsConfig", kEveryPlacement);
  StartWithAdverts();
  EXPECT_TRUE(InterstitialAfterMatch());
  Snapshot("advert_interstitial");
  EXPECT_FALSE(InterstitialAfterMatch()) << "within the pacing";
  Time().Jump(121s);
  EXPECT_TRUE(InterstitialAfterMatch());
  Time().Jump(121s);
  EXPECT_TRUE(InterstitialAfterMatch());
  // The pacing is over here as well, which leaves the count of three as the reason for the
  // refusal.
  Time().Jump(121s);
  EXPECT_FALSE(InterstitialAfterMatch()) << "three a day";
  Time().Jump(24h);
  EXPECT_TRUE(InterstitialAfterMatch());
}

// The round rule picks the player whose round it was and the rounds from the first appearance on.
TEST_F(AdvertsTest, TheRoundRuleChoosesThePlayerAndEveryIntervalFromItsFirstRound) {
  // Starts the game with the given interval and returns the allowed pairs as player * 10 + round:
  // 13 is player 1 in round 3. Rounds stop at 8, so no two pairs share a number.
  const auto rounds = [this](int interval) {
    // The doubled braces are literal ones for fmt; the single pair takes the interval.
    PatchSetting("Ads_InterstitialsConfig",
                 fmt::format(R"({{"Settings": [{{"Placement": "InterstitialAfterRound",
                     "AfterPlayerIndexRound": 1, "FirstAppearance": 3, "Interval": {}}}]}})",
                             interval));
    LaunchAndStartUp();
    // A restart reads the settings it kept until the download brings the new ones.
    EXPECT_TRUE(RunUntil([&] {
      const auto* rule = Service<InterstitialsApplicationSetting>().GetSetting(
          InterstitialsExtensions::InterstitialAfterRound);
      return rule && rule->Interval == interval;
    }));
    std::vector<int> chosen;
    for (int round = 1; round <= 8; ++round) {
      for (int player : {0, 1}) {
        if (Service<InterstitialsExtensions>().CanShowInterstitialAfterRound(player, round))
          chosen.push_back(player * 10 + round);
      }
    }
    return chosen;
  };
  // From round 3, an interval of 2 gives rounds 3, 5 and 7, while 0 gives each round from 3 to 8.
  // Player 0 never appears.
  EXPECT_THAT(rounds(2), testing::ElementsAre(13, 15, 17));
  EXPECT_THAT(rounds(0), testing::ElementsAre(13, 14, 15, 16, 17, 18));
}

TEST_F(AdvertsTest, AVideoRestartsThePacingWithoutYesterdaysCount) {
  PatchSetting("Ads_InterstitialsConfig", R"({"Settings": [
      {"Placement": "Global", "Enabled": true, "MaxPerDay": 1, "PacingInSeconds": 120,
       "PacingAffectedByRewardedVideos": true},
      {"Placement": "InterstitialAfterMatch", "Enabled": true}]})");
  StartWithAdverts();
  EXPECT_TRUE(InterstitialAfterMatch());
  // A day later the first interstitial's pacing has run out, so the refusal after the video can
  // only come from the video.
  Time().Jump(24h);
  EXPECT_EQ(Watch({"TestVideo", -1, 0}, 6s), true);
  EXPECT_FALSE(InterstitialAfterMatch()) << "the video's pacing";
  // With a cap of one a day, this interstitial could not come if yesterday's were still counted.
  Time().Jump(121s);
  EXPECT_TRUE(InterstitialAfterMatch()) << "yesterday's one does not count today";
}

TEST_F(AdvertsTest, AdFreeDaysRemoveInterstitialsAndTheBannerUntilTheyRunOut) {
  PatchSetting("Ads_InterstitialsConfig", kEveryPlacement);
  PatchSetting("Ads_BannerConfig", R"({"MinAspectRatio": 1.0, "Settings": [
      {"Placement": "Global", "Enabled": true}, {"Placement": "TY_BannerCore", "Enabled": true}]})");
  StartWithAdverts();
  // A later run knows the banner's rules from the start, and readies the puzzle's banner as soon
  // as the network has started, before any game shows it.
  StartWithAdverts();
  // The cast is to a reference, so it throws if the mediation service is not the desktop network.
  const auto units = dynamic_cast<DesktopAdNetwork&>(Service<IAdMediationSdk>()).Units();
  EXPECT_EQ(std::ranges::count(units, SdkAdKind::Banner, &SdkAdUnitState::Kind), 1);
  auto& puzzleAds = Service<puzzle::IPuzzleAds>();
  // The banner is tied to this owner: ending its lifetime at the end of the test takes the banner
  // away.
  Owner game;
  EXPECT_GT(puzzleAds.CoreBannerHeight(), 0);
  puzzleAds.ShowCoreBanner(game);
  Advance(1s);
  EXPECT_TRUE(Sees("TestBanner"));
  Snapshot("advert_banner");

  Service<ApplicationUserStateModel>().AddAdFree(2);
  Advance(1s);
  EXPECT_FALSE(Sees("TestBanner"));
  EXPECT_EQ(puzzleAds.CoreBannerHeight(), 0);
  EXPECT_FALSE(InterstitialAfterMatch());

  // One hour past the two days of 24 hours that were added.
  Time().Jump(49h);
  Advance(1s);
  EXPECT_TRUE(InterstitialAfterMatch());
  // The banner is requested again under the same owner once the ad-free time is over.
  puzzleAds.ShowCoreBanner(game);
  Advance(1s);
  EXPECT_TRUE(Sees("TestBanner"));
  game.EndLifetime();
  Advance(1s);
  EXPECT_FALSE(Sees("TestBanner"));
}

// Buys the bundle through the shop, then separates its two effects: the ad-free days, which run
// out with the clock, and the stop on interstitials, which lasts until the game is launched again.
TEST_F(AdvertsTest, APaidAdFreeBundleGivesItsDaysAndEndsInterstitialsForTheRun) {
  PatchSetting("Ads_InterstitialsConfig", kEveryPlacement);
  PatchSetting("ShopMainConfig", R"({"ShopSections": [{"ProductNames": ["no_ads_bundle"]}]})");
  PatchSetting("CoreGameConfig", R"({"DisabledOnboardingIds": ["Meta"]})");
  StartWithAdverts();
  Service<IScopeInitializer>().InitializeScope("RenovationMeta").Forget();
  Advance(2s);
  Tap("ShopButton");
  Advance(2s);
  Tap("no_ads_bundle/Buy");
  Tap("TestPurchaseSheet//Buy");
  Advance(3s);

  auto& state = Service<ApplicationUserStateModel>();
  ASSERT_TRUE(state.IsAdFreeActive());
  EXPECT_NEAR((state.GetAdFreeDateTime() - Clock::UtcNow()).TotalDays(), 30, 0.01);
  // A day past the thirty that were bought. No interstitial has been shown yet in this test, so
  // neither the ad-free time nor the pacing explains the refusal below.
  Time().Jump(31 * 24h);
  Advance(1s);
  EXPECT_FALSE(state.IsAdFreeActive());
  EXPECT_FALSE(InterstitialAfterMatch()) << "not after money was spent in this run";

  // The new launch forgets the purchase as a reason to hold interstitials back.
  LaunchAndStartUp();
  ASSERT_TRUE(RunUntil([&] { return Service<IAdsApi>().IsInterstitialAdAvailable(); }));
  EXPECT_TRUE(InterstitialAfterMatch());
}

}  // namespace
}  // namespace tessary::ads
