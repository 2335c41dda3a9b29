// The adverts as screens use them, over the ads system, the local server's rules and a network
// that the test plays.
#include <gtest/gtest.h>

#include "backend/services/settings/common_methods.h"
#include "backend/services/support/backend_rig.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/services/ads_service.h"
#include "framework/quenby/time/time_system.h"
#include "framework/quenby/tracking/tracking_system.h"
#include "platform/engine/support/world_test.h"

namespace tessary::ads {
namespace {

using Status = RewardedVideoAvailability::AvailabilityStatus;

// Lets the real tracking system be built for a fixed user while its events go nowhere.
class SilentTracking final : public quenby::ITrackingVantorIntegration {
 public:
  quenby::TrackingConfig GetTrackingConfig() override { return {}; }
  std::int64_t GetUserId() override { return 1; }
  void EvaluateAndSubmitEvent(const std::string&,
                              const OrderedMap<std::string, std::string>&) override {}
};

// Loads nothing; the network below raises this object's events when a test says that the player
// did something.
class PlayedRewarded final : public Rewarded {
 public:
  void Load() override {}
  void Unsubscribe() override {}
};

class PlayedInterstitial final : public Interstitial {
 public:
  void Load() override {}
  void Unsubscribe() override {}
};

// A network whose adverts are always ready, and that counts what it is asked to show.
class PlayedNetwork final : public IAdsApi {
 public:
  // Null until the network has started, so a test sets Started before it first calls Service().
  // The return type needs its ads:: because the method of the same name hides the type inside this
  // class.
  ads::Interstitial* Interstitial() const override { return Started ? &_interstitial : nullptr; }
  ads::Rewarded* Rewarded() const override { return Started ? &_rewarded : nullptr; }
  ads::Banner* Banner() const override { return nullptr; }
  bool Initialized() const override { return Started; }
  void LoadInterstitial() override {}
  void LoadRewarded() override {}
  void LoadBanner(const std::string&) override {}
  void ShowBanner() override { Shown.push_back("banner"); }
  void HideBanner() override { Shown.push_back("no banner"); }
  void DestroyBanner() override {}
  bool IsRewardedAdAvailable() const override { return true; }
  bool IsInterstitialAdAvailable() const override { return true; }
  // Only notes the request. The video stays open until the test calls Watch, so a task that waits
  // for it is still pending when this returns.
  void ShowRewardedVideo(const std::string& placementId, bool) override {
    Shown.push_back("video " + placementId);
  }
  bool ShowBestRewardedAd(const std::string&, bool) override { return false; }
  bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }
  bool IsInterstitialPlacementCapped(const std::string&) const override { return false; }
  void ShowInterstitial(const std::string& placementId, bool) override {
    Shown.push_back("interstitial " + placementId);
  }
  bool ShowBestInterstitialAd(const std::string&, bool) override { return false; }
  void EnableAutoLoad(bool) override {}
  void SetAlternateBidFloor(AdFormat, std::optional<double>, bool) override {}
  void Unsubscribe() override {}

  // The player watches the video, to its reward or not, and closes it.
  void Watch(bool toTheEnd) {
    // The reward is raised before the closing, as the closing ends the video: with a reward before
    // it the result is Rewarded, without one Closed.
    if (toTheEnd) _rewarded.OnAdReceivedReward.Raise();
    _rewarded.OnAdHidden.Raise();
  }
  void CloseInterstitial() { _interstitial.OnAdHidden.Raise(); }

  bool Started = false;
  std::vector<std::string> Shown;

 private:
  // Mutable because the const accessors above hand out plain pointers to them. Events are raised
  // on these same objects, so whoever subscribed through the pointers hears them.
  mutable PlayedRewarded _rewarded;
  mutable PlayedInterstitial _interstitial;
};

class AdsServicesTest : public WorldTest {
 protected:
  // The rules are set before the login. "off" may never show and "capped" once a day; a placement
  // that no rule names, such as "shop" or "free", is not limited.
  AdsServicesTest() {
    backend.PatchSetting("QuenbyAdConfig", R"({
      "Interstitials": [{"Placement": "off", "Enabled": false}],
      "RewardedVideos": [{"Placement": "capped", "MaxPerDay": 1}]})");
    backend.StartLoggedIn();
    ContainerBuilder builder;
    backend.RegisterIn(builder);
    builder.Register<quenby::TimeProvider>().As<quenby::ITimeProvider>();
    builder.Register<quenby::TimeSystem>().As<quenby::ITimeSystem>();
    builder.RegisterInstance<quenby::ITrackingVantorIntegration>(tracking);
    builder.Register<quenby::TrackingSystem>().As<quenby::ITrackingSystem>();
    // The fixture's own object is registered, so the ads system talks to the very network that the
    // test plays and reads back.
    builder.RegisterInstance<IAdsApi>(network);
    builder.Register<AdsSystem>().As<IAdsSystem>();
    scope = builder.Build();
  }
  // The ads system is made at its first use, here.
  std::shared_ptr<AdsService> Service() {
    // Each call makes a new service, but over the same scope, so a view recorded through one still
    // counts for the next. The test of the capped video depends on that.
    auto service = std::make_shared<AdsService>();
    service->Inject(*scope);
    service->InitializeService();
    return service;
  }
  Task<AdsResultState> Video(const std::string& placement) {
    // The action ends with this method, while its task may still wait for the video to be closed.
    ShowRewardedVideoAction action(Service());
    action.Placement = placement;
    return action.Execute({});
  }

  BackendRig backend;
  SilentTracking tracking;
  PlayedNetwork network;
  // Declared last and so destroyed first, while the backend, tracking and network that it was
  // built over still exist.
  Owned<Container> scope;
};

TEST_F(AdsServicesTest, AnAdsSystemMadeAfterTheNetworkStartedHearsOfItsVideos) {
  network.Started = true;
  // The task is kept and awaited only after Watch, since nothing else would end the video.
  const Task<AdsResultState> watched = Video("shop");
  EXPECT_EQ(network.Shown, std::vector<std::string>{"video shop"});
  network.Watch(true);
  EXPECT_EQ(Await(watched), AdsResultState::Rewarded);

  const Task<AdsResultState> skipped = Video("shop");
  network.Watch(false);
  EXPECT_EQ(Await(skipped), AdsResultState::Closed);
}

TEST_F(AdsServicesTest, ACappedVideoFailsAtOnceAndSaysHowLongItWaits) {
  network.Started = true;
  const Task<AdsResultState> first = Video("capped");
  network.Watch(true);
  EXPECT_EQ(Await(first), AdsResultState::Rewarded);

  // The one allowed view is now 4 hours old, so 20 of its 24 hours remain. Nobody plays the
  // network for this second request: it must fail without waiting for a video.
  backend.Time.Jump(TimeSpan::FromHours(4));
  EXPECT_EQ(Await(Video("capped")), AdsResultState::Failed);
  RewardedVideoModelParameters capped;
  capped.Placement = "capped";
  const auto model =
      std::dynamic_pointer_cast<RewardedVideoAvailabilityModel>(Service()->GetModel(&capped));
  EXPECT_EQ(model->AvailabilityStatus(), Status::UnAvailableUntil);
  EXPECT_EQ(model->SecondsUntilAvailable(), 20 * 3600);
  // Together with the 4 hours before, the view is 20 hours old: 4 hours are left, or 14,400
  // seconds.
  backend.Time.Jump(TimeSpan::FromHours(16));
  EXPECT_EQ(std::dynamic_pointer_cast<RewardedVideoAvailabilityModel>(Service()->GetModel(&capped))
                ->SecondsUntilAvailable(),
            14'400)
      << "the oldest view is 20 hours old";
  capped.Placement = "free";
  EXPECT_EQ(std::dynamic_pointer_cast<RewardedVideoAvailabilityModel>(Service()->GetModel(&capped))
                ->AvailabilityStatus(),
            Status::Available);
}

TEST_F(AdsServicesTest, AnInterstitialShowsOnlyWhenItsConditionAndItsRuleAllow) {
  network.Started = true;
  SceneObject& holder = SceneObject::Create("Holder");
  auto& condition = holder.AddComponent<quenby::ValueComponent>();
  ShowInterstitialAction action(Service());
  action.Placement = "between_games";
  // A condition that says no ends the action as Closed, as if the advert had been seen and shut,
  // and the network is never asked.
  condition.Ports().FindInput("Value")->SetValue(false);
  action.Condition = condition;
  EXPECT_EQ(Await(action.Execute({})), AdsResultState::Closed);
  EXPECT_TRUE(network.Shown.empty());

  // No condition at all counts as a yes.
  action.Condition = nullptr;
  const Task<AdsResultState> shown = action.Execute({});
  network.CloseInterstitial();
  EXPECT_EQ(Await(shown), AdsResultState::Closed);
  EXPECT_EQ(network.Shown, std::vector<std::string>{"interstitial between_games"});

  // A rule that forbids the placement gives Failed, unlike the condition, which gave Closed.
  action.Placement = "off";
  EXPECT_EQ(Await(action.Execute({})), AdsResultState::Failed);
}

TEST_F(AdsServicesTest, ABannerShowsWhileItsComponentIsOn) {
  network.Started = true;
  SceneObject& holder = SceneObject::Create("Holder");
  // Switched off before the banner is added, so that the component first comes on with its service
  // and placement already set. The three switches after that give exactly one show, one hide and
  // one more show.
  holder.SetActive(false);
  auto& banner = holder.AddComponent<BannerAd>();
  banner.SetService(Service());
  banner.SetPlacementId("menu");
  holder.SetActive(true);
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_EQ(network.Shown, (std::vector<std::string>{"banner", "no banner", "banner"}));
  banner.SetService(nullptr);  // The scene outlives the test's systems.
}

TEST_F(AdsServicesTest, AHistoryInMemoryOnlyReadsBackWhatWasPut) {
  TestPersistence memory, another;
  quenby::ITimeSystem& clock = scope->Resolve<quenby::ITimeSystem>();
  AdConfigManager first(clock, memory);
  first.DidShowRewardedVideo(std::string("shop"));
  // The rule names no placement, so the view of "shop" uses up the single view of "other" as well.
  const AdRulesConfig capped{.RewardedVideos = std::vector<AdRule>{{.MaxPerDay = 1}}};
  // A new manager over the same memory finds the view that the first one recorded; the one over
  // the other, empty memory finds none and allows the video.
  EXPECT_FALSE(AdConfigManager(clock, memory).CanShowRewardedVideo("other", capped));
  EXPECT_TRUE(AdConfigManager(clock, another).CanShowRewardedVideo("other", capped));
}

}  // namespace
}  // namespace tessary::ads
