#include "app/game/rate_us/rate_us_popup_scheduler.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "foundation/screens/loading_screen.h"
#include "main/support/game_test.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A popup whose template is named after its id, with the usual scheduler.
class Offer final : public NavigationLayerController, public IRateUsController {
 public:
  Offer(const ScheduledPopup& data, Container& scope)
      : NavigationLayerController(scope.Resolve<UIFlowController>(),
                                  scope.Resolve<device::AudioCenterController>()),
        _id(data.Id) {
    _lastGame.CoreGameCompleted({.GameResult = GameResult::Win});
    _scheduler = scope.Create<RateUsPopupScheduler>(
        data, *this, scope.Resolve<PopupSchedulerUserStateModel>(),
        scope.Resolve<IReadOnlyCoreProgressionUserStateModel>(),
        scope.Resolve<PopupSchedulerApplicationSetting>(), _lastGame);
    scope.Resolve<MetaPopupSchedulerSystem>().Register(*_scheduler);
  }

  std::string ViewResource() const override { return _id; }
  void ShowPopup() override { AddToFlow().Forget(); }

 private:
  std::string _id;
  puzzle::CoreOutput _lastGame;
  Owned<RateUsPopupScheduler> _scheduler;
};

ScheduledPopup Timed(std::string id, int priority) {
  return {.Id = std::move(id),
          .Enabled = true,
          .ShowOnBoot = true,
          .BackOffMultiplier = 1.5f,
          .BackOffTime = 1h,
          .BackOffResetInterval = 72h,
          .Priority = priority};
}

class PopupSchedulerTest : public GameTest {
 protected:
  PopupSchedulerTest() {
    PatchSetting("MetaConfig", R"({"MetaScene": "TestMenu"})");
    beforeStart = [this](Game& game) {
      game.GetEngine().GetVirtualClock()->Jump(laterBy);
      AssetCatalog& assets = AssetCatalog::Current();
      assets.AddText("scenes/TestMenu", R"(<Scene><Canvas Name="Canvas">
          <ScreenRoot Name="Home" Identity="MainScreen">
            <TriggerUIEventWhenEnabled UIEvents="MainScreenLoaded"/>
          </ScreenRoot></Canvas></Scene>)");
      for (const char* id : {"High", "Low"}) {
        assets.AddText(id, R"(<Popup MetaPopupSchedulerService="MetaPopupSchedulerService"/>)");
      }
    };
  }

  void Start(const std::vector<ScheduledPopup>& popups = {Timed("Low", 1), Timed("High", 2)}) {
    offers.clear();
    LaunchAndStartUp();
    Advance(5s);
    if (Sees("LoadingScreen")) Service<ILoadingScreenController>().HideLoadingScreen();
    for (const auto& popup : popups)
      offers.push_back(MakeOwned<Offer>(popup, Service<Container>()));
  }

  MetaPopupSchedulerSystem& Scheduler() { return Service<MetaPopupSchedulerSystem>(); }

  std::string Shown() {
    Advance(3s);
    return std::string(Sees("High") ? "High" : "") + (Sees("Low") ? "Low" : "");
  }

  std::string ReturnFromAGame() {
    Scheduler().OnPreparePlayCore();
    Service<puzzle::CoreOutput>().CoreGameStarted();
    AssetCatalog::Current().LoadScene("TestMenu");
    return Shown();
  }

  std::string Dismiss(const std::string& id) {
    Tap(id + "//CloseButton");
    return Shown();
  }

  double HoursUntil(std::string_view id) {
    const DateTime due = Service<PopupSchedulerUserStateModel>().GetPopup(id).value().DisplayAtTime;
    return (due - TimeUtility::GetCurrentServerTime()).TotalHours();
  }

  TimeSpan laterBy;
  std::vector<Owned<Offer>> offers;
};

TEST_F(PopupSchedulerTest, ShowsOnePopupPerReturnBacksOffAndRemembersThatAcrossARestart) {
  Start();
  ASSERT_EQ(ReturnFromAGame(), "High");
  EXPECT_EQ(Dismiss("High"), "");
  ASSERT_EQ(ReturnFromAGame(), "Low");
  Scheduler().CallToAction();
  EXPECT_EQ(Dismiss("Low"), "");

  Start();
  EXPECT_EQ(ReturnFromAGame(), "");
  EXPECT_NEAR(HoursUntil("High"), 2, 0.1);
  laterBy = 3h;
  Start();
  ASSERT_EQ(ReturnFromAGame(), "High");
  Dismiss("High");
  EXPECT_NEAR(HoursUntil("High"), 5, 0.1);
  EXPECT_EQ(ReturnFromAGame(), "");
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(PopupSchedulerTest, WaitsForAnIdleScreenAndGoesOnAfterAPopupThatNeverAnswered) {
  PatchSetting("PopupSchedulerConfig", R"({"MaxConsecutivePopups": 3})");
  Start();
  bool busy = false;
  Owner flow;
  Scheduler().HoldWhile(flow, [&] { return busy; });
  Scheduler().RequestLock();
  EXPECT_EQ(ReturnFromAGame(), "");
  Service<ScreenInputBlockerController>().BlockView();
  Scheduler().ReleaseLock();
  EXPECT_EQ(Shown(), "");
  busy = true;
  Service<ScreenInputBlockerController>().RemoveBlock();
  EXPECT_EQ(Shown(), "");
  flow.EndLifetime();
  EXPECT_EQ(Shown(), "High");

  offers.back()->CloseView();
  EXPECT_EQ(Shown(), "Low");
  EXPECT_EQ(Dismiss("Low"), "");
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Popup did not call back")));
}

TEST_F(PopupSchedulerTest, KeepsToTheBootAndLevelRules) {
  ScheduledPopup high = Timed("High", 2);
  high.MinLevel = 1;
  ScheduledPopup low = Timed("Low", 1);
  low.ShowOnBoot = false;
  Start({high, low});
  EXPECT_EQ(ReturnFromAGame(), "");
  ASSERT_EQ(ReturnFromAGame(), "Low");
  Dismiss("Low");
  Service<CoreMetaProgressionUserStateModel>().SetWonLevels(1);
  EXPECT_EQ(ReturnFromAGame(), "High");
}

}  // namespace
}  // namespace tessary
