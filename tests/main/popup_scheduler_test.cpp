/*
 * Checks which popup comes up on the home screen after a game, when it comes, and how the player's
 * answer is heard. A small menu scene replaces the configured one, and Start launches a game and
 * registers the test's popups with the MetaPopupSchedulerSystem. A return from a game sets the
 * system going: it waits for an idle screen and shows the due popup with the highest priority. The
 * answer goes back to that popup's scheduler, and the due times kept in the user state decide what
 * later returns bring up, also after a restart.
 */
#include "app/game/flow/core_meta_controller.h"
#include "app/game/rate_us/rate_us_popup_scheduler.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/common/screen_input_blocker.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "features/live_events/collection/mini_event_views.h"
#include "features/live_events/collection/mini_event_welcome_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_views.h"
#include "features/live_events/leaderboard/leaderboard_collection_welcome_popup_controller.h"
#include "foundation/screens/loading_screen.h"
#include "main/support/game_test.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/input/input.h"
#include "puzzle/model/contract/core_input.h"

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
    // The won game is recorded before the scheduler is created with it.
    _lastGame.CoreGameCompleted({.GameResult = GameResult::Win});
    _scheduler = scope.Create<RateUsPopupScheduler>(
        data, *this, scope.Resolve<PopupSchedulerUserStateModel>(),
        scope.Resolve<IReadOnlyCoreProgressionUserStateModel>(),
        scope.Resolve<PopupSchedulerApplicationSetting>(), _lastGame);
    scope.Resolve<MetaPopupSchedulerSystem>().Register(*_scheduler);
  }

  std::string ViewResource() const override { return _id; }
  // Starts the showing without waiting for it, so the caller goes on while the view is still
  // loading.
  void ShowPopup() override { AddToFlow().Forget(); }

  // How long its view takes to load, as on a slow machine.
  Seconds loading{};

 protected:
  // The delay runs before the base class shows the view, so the popup is already under way while
  // nothing can be seen yet.
  Task<bool> ShowView() override {
    co_await Delay(loading);
    co_return co_await NavigationLayerController::ShowView();
  }

 private:
  std::string _id;
  // Has to stay declared before the scheduler that is created with it: members are destroyed in
  // reverse order, so the scheduler goes first.
  puzzle::CoreOutput _lastGame;
  Owned<RateUsPopupScheduler> _scheduler;
};

// On by default for boot and with no minimum level set, so that a test changes just the rule it is
// about.
ScheduledPopup Timed(std::string id, int priority) {
  return {.Id = std::move(id),
          .Enabled = true,
          .ShowOnBoot = true,
          .BackOffMultiplier = 1.5f,
          .BackOffTime = 1h,
          .BackOffResetInterval = 72h,
          .Priority = priority};
}

// A timed popup that is always due and writes down how it was answered.
class Recorded final : public TessaryLegacyUIPopupScheduler {
 public:
  // The list is kept by reference and shared with the test, so it must outlive this object.
  Recorded(const ScheduledPopup& data, Container& scope, std::vector<std::string>& answers,
           std::function<void()> show)
      : TessaryLegacyUIPopupScheduler({}, data, scope.Resolve<PopupSchedulerUserStateModel>(),
                                      scope.Resolve<IReadOnlyCoreProgressionUserStateModel>(),
                                      scope.Resolve<PopupSchedulerApplicationSetting>()),
        _answers(answers),
        _show(std::move(show)) {}

  void ShowPopup() override { _show(); }
  void OnCTA() override { _answers.emplace_back("call to action"); }
  Task<> OnDismissal() override {
    _answers.emplace_back("dismissal");
    return {};
  }

 private:
  bool ShouldForceShowPopup() override { return true; }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return false; }
  bool ShouldShowPopup() override { return true; }

  std::vector<std::string>& _answers;
  std::function<void()> _show;
};

// A welcome's view alone, with nothing of its own controller: what its Play says by itself.
template <class V>
class BareWelcome final : public NavigationLayerController {
 public:
  BareWelcome(Container& scope, std::string resource, std::vector<std::string>& answers)
      : NavigationLayerController(scope.Resolve<UIFlowController>(),
                                  scope.Resolve<device::AudioCenterController>()),
        _resource(std::move(resource)),
        _answers(answers) {}
  std::string ViewResource() const override { return _resource; }

 protected:
  void ViewWillShow() override {
    // Goes into the same list as the answers of Recorded, so the order of the entries tells which
    // was heard first.
    View<V>().OnPlayClicked.Subscribe(*this, [this] { _answers.emplace_back("play"); });
  }

 private:
  std::string _resource;
  std::vector<std::string>& _answers;
};

class PopupSchedulerTest : public GameTest {
 protected:
  PopupSchedulerTest() {
    PatchSetting("MetaConfig", R"({"MetaScene": "TestMenu"})");
    // Runs on the launched game before it starts. It reads laterBy at that moment, so a test sets
    // the value before it calls Start.
    beforeStart = [this](Game& game) {
      game.GetEngine().GetVirtualClock()->Jump(laterBy);
      AssetCatalog& assets = AssetCatalog::Current();
      // The main screen raises MainScreenLoaded when it is enabled, so loading this scene is
      // enough to report that the player is home.
      assets.AddText("scenes/TestMenu", R"(<Scene><Canvas Name="Canvas">
          <ScreenRoot Name="Home" Identity="MainScreen">
            <TriggerUIEventWhenEnabled UIEvents="MainScreenLoaded"/>
          </ScreenRoot></Canvas></Scene>)");
      // The names match the ids in Timed, because Offer uses its id as its view resource.
      for (const char* id : {"High", "Low"}) {
        assets.AddText(id, R"(<Popup MetaPopupSchedulerService="MetaPopupSchedulerService"/>)");
      }
    };
  }

  // Low comes first in the default list although High has the higher priority, so a test that sees
  // High first knows that priority decided and not the order of registration. It also makes
  // offers.front() Low and offers.back() High.
  void Start(const std::vector<ScheduledPopup>& popups = {Timed("Low", 1), Timed("High", 2)}) {
    // The old offers were built from the previous game's container and go before that game is
    // replaced.
    offers.clear();
    LaunchAndStartUp();
    Advance(5s);
    if (Sees("LoadingScreen")) Service<ILoadingScreenController>().HideLoadingScreen();
    for (const auto& popup : popups)
      offers.push_back(MakeOwned<Offer>(popup, Service<Container>()));
  }

  MetaPopupSchedulerSystem& Scheduler() { return Service<MetaPopupSchedulerSystem>(); }

  // Gives the names of the visible popups after three seconds: "High", "Low", "HighLow" or an
  // empty string. Comparing with one name therefore also checks that the other popup is not up.
  std::string Shown() {
    Advance(3s);
    return std::string(Sees("High") ? "High" : "") + (Sees("Low") ? "Low" : "");
  }

  // Goes through leaving for a game and coming home: the scheduler is told first, then the game
  // starts, then the menu scene loads again.
  std::string ReturnFromAGame() {
    Scheduler().OnPreparePlayCore();
    Service<puzzle::CoreOutput>().CoreGameStarted();
    AssetCatalog::Current().LoadScene("TestMenu");
    return Shown();
  }

  // The result is what is up three seconds after the close, so an empty string means that no other
  // popup followed.
  std::string Dismiss(const std::string& id) {
    Tap(id + "//CloseButton");
    return Shown();
  }

  double HoursUntil(std::string_view id) {
    // The popup must already have an entry in the user state, since value() throws on an empty
    // optional.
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
  // High has been put off by its dismissal, so the lower priority gets its turn.
  ASSERT_EQ(ReturnFromAGame(), "Low");
  Scheduler().CallToAction();
  EXPECT_EQ(Dismiss("Low"), "");

  Start();
  // Both due times were stored before the restart, so neither popup is due.
  EXPECT_EQ(ReturnFromAGame(), "");
  EXPECT_NEAR(HoursUntil("High"), 2, 0.1);
  // Three hours is past the two that High has to wait. Its second dismissal then makes the wait
  // longer, 5 hours instead of 2.
  laterBy = 3h;
  Start();
  ASSERT_EQ(ReturnFromAGame(), "High");
  Dismiss("High");
  EXPECT_NEAR(HoursUntil("High"), 5, 0.1);
  EXPECT_EQ(ReturnFromAGame(), "");
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(PopupSchedulerTest, WaitsForAnIdleScreenAndGoesOnAfterAPopupThatNeverAnswered) {
  // Allows a second popup on the same return, which the last part of the test needs.
  PatchSetting("PopupSchedulerConfig", R"({"MaxConsecutivePopups": 3})");
  Start();
  bool busy = false;
  Owner flow;
  Scheduler().HoldWhile(flow, [&] { return busy; });
  // Three obstacles follow one another: a lock, an input block and a busy flow. Each is put up
  // before the one before it is lifted, so there is no idle moment in which a popup could slip
  // through.
  Scheduler().RequestLock();
  EXPECT_EQ(ReturnFromAGame(), "");
  Service<ScreenInputBlockerController>().BlockView();
  Scheduler().ReleaseLock();
  EXPECT_EQ(Shown(), "");
  busy = true;
  Service<ScreenInputBlockerController>().RemoveBlock();
  EXPECT_EQ(Shown(), "");
  // busy is still true here; the hold ends because its owner does.
  flow.EndLifetime();
  EXPECT_EQ(Shown(), "High");

  // Closes High without a button, so its scheduler gets no answer. The system logs that and goes
  // on to Low instead of waiting for good.
  offers.back()->CloseView();
  EXPECT_EQ(Shown(), "Low");
  EXPECT_EQ(Dismiss("Low"), "");
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Popup did not call back")));
}

// The player's tap on the home screen is not taken by a popup that comes up as it lands.
TEST_F(PopupSchedulerTest, WaitsForTheFingerToLeaveAndIsDeafForAMomentOnceUp) {
  Start();
  // The steps of ReturnFromAGame without its three seconds, so that the finger is down before a
  // popup can come up.
  Scheduler().OnPreparePlayCore();
  Service<puzzle::CoreOutput>().CoreGameStarted();
  AssetCatalog::Current().LoadScene("TestMenu");
  const glm::vec2 onHome{20, 20};
  Input::Current().Feed(TouchEvent{.Phase = TouchPhase::Began, .Position = onHome});
  EXPECT_EQ(Shown(), "");
  Input::Current().Feed(TouchEvent{.Phase = TouchPhase::Ended, .Position = onHome});
  // The popup does not follow at once: 0.4 seconds after the finger has left there is still
  // nothing.
  Advance(0.4s);
  EXPECT_FALSE(Sees("High"));
  // Stops as soon as High is visible, so the times below count from its appearance: input is still
  // blocked after 0.6 seconds and free after 1.0.
  ASSERT_TRUE(RunUntil([&] { return Sees("High"); }, 3s));
  EXPECT_TRUE(Service<ScreenInputBlockerController>().IsInputBlocked());
  // Still while it springs in, and a moment after.
  Advance(0.6s);
  EXPECT_TRUE(Service<ScreenInputBlockerController>().IsInputBlocked());
  Advance(0.4s);
  EXPECT_FALSE(Service<ScreenInputBlockerController>().IsInputBlocked());
  EXPECT_EQ(Dismiss("High"), "");

  // However long it takes to come up.
  offers.front()->loading = 2s;
  Scheduler().OnPreparePlayCore();
  Service<puzzle::CoreOutput>().CoreGameStarted();
  AssetCatalog::Current().LoadScene("TestMenu");
  // High has been put off, so Low is next, with its two seconds of loading. The block is there
  // before the view: 1.5 seconds later Low is still loading, and it shows within the next second.
  ASSERT_TRUE(
      RunUntil([&] { return Service<ScreenInputBlockerController>().IsInputBlocked(); }, 3s));
  Advance(1.5s);
  EXPECT_FALSE(Sees("Low"));
  ASSERT_TRUE(RunUntil([&] { return Sees("Low"); }, 1s));
  // The deaf moment counts from when the view appears, not from when the block began, so a slow
  // load does not use it up.
  Advance(0.6s);
  EXPECT_TRUE(Service<ScreenInputBlockerController>().IsInputBlocked());
  Advance(0.4s);
  EXPECT_FALSE(Service<ScreenInputBlockerController>().IsInputBlocked());
}

TEST_F(PopupSchedulerTest, KeepsToTheBootAndLevelRules) {
  ScheduledPopup high = Timed("High", 2);
  // No level has been won yet, so High is held back by this rule alone.
  high.MinLevel = 1;
  ScheduledPopup low = Timed("Low", 1);
  low.ShowOnBoot = false;
  Start({high, low});
  // The first return after the launch still counts as boot, which rules out Low; the second does
  // not.
  EXPECT_EQ(ReturnFromAGame(), "");
  ASSERT_EQ(ReturnFromAGame(), "Low");
  Dismiss("Low");
  Service<CoreMetaProgressionUserStateModel>().SetWonLevels(1);
  EXPECT_EQ(ReturnFromAGame(), "High");
}

// A welcome's Play is the popup's answer, heard before anything that Play sets off; a close is a
// dismissal. The dismissal that its hiding reports after Play changes nothing.
TEST_F(PopupSchedulerTest, AWelcomesPlayIsItsCallToActionAndItsCloseADismissal) {
  struct Case {
    std::string resource;
    // Takes the container as an argument because each round launches a new game, and the popup
    // must be built from that game's services.
    std::function<Owned<CompetitionPopupController>(Container&)> make;
  };
  const std::vector<Case> welcomes{
      {"LeaderboardCollectionWelcomePopup",
       [](Container& scope) -> Owned<CompetitionPopupController> {
         return MakeOwned<LeaderboardCollectionWelcomePopupController>(
             scope.Resolve<MetaPopupSchedulerSystem>(), scope.Resolve<UIFlowController>(),
             scope.Resolve<device::AudioCenterController>(), scope.Resolve<CoreMetaController>());
       }},
      {"MiniEventWelcomePopup_RiruduZido",
       [](Container& scope) -> Owned<CompetitionPopupController> {
         return MakeOwned<MiniEventWelcomePopupController>(
             scope.Resolve<MetaPopupSchedulerSystem>(), scope.Resolve<CoreMetaController>(),
             scope.Resolve<UIFlowController>(), scope.Resolve<device::AudioCenterController>(),
             scope.Resolve<puzzle::CoreInput>());
       }}};
  for (const Case& welcome : welcomes) {
    for (const std::string button : {"CloseButton", "PlayButton"}) {
      SCOPED_TRACE(welcome.resource + " " + button);
      Start({});
      // Declared before the popup and the scheduler, which both go first at the end of the round.
      // The scheduler in turn goes before the popup that its callback refers to.
      std::vector<std::string> answers;
      Owned<CompetitionPopupController> popup = welcome.make(Service<Container>());
      Owned<Recorded> scheduler =
          MakeOwned<Recorded>(Timed("Welcome", 3), Service<Container>(), answers,
                              [&] { popup->Setup(nullptr).AddToFlow().Forget(); });
      Scheduler().Register(*scheduler);
      // The result is not used, as Shown looks for High and Low; the call is here for the return
      // and the three seconds.
      ReturnFromAGame();
      ASSERT_TRUE(Sees(welcome.resource));
      Tap(welcome.resource + "//" + button);
      const std::string answer = button == "PlayButton" ? "call to action" : "dismissal";
      // Checked right after the tap and again once the popup has gone, so a second answer reported
      // by the hiding would show up as an extra entry.
      EXPECT_THAT(answers, ElementsAre(answer));
      Advance(3s);
      EXPECT_FALSE(Sees(welcome.resource));
      EXPECT_THAT(answers, ElementsAre(answer));
    }
  }
}

// The leaderboard welcome's view tells the scheduler of Play before it raises its own event; the
// collection event's view raises it first and tells the scheduler after.
TEST_F(PopupSchedulerTest, AWelcomesViewTellsTheSchedulerOfPlayByItself) {
  Start({});
  std::vector<std::string> answers;
  BareWelcome<LeaderboardCollectionWelcomePopupView> leaderboard(
      Service<Container>(), "LeaderboardCollectionWelcomePopup", answers);
  BareWelcome<MiniEventWelcomePopupView> collection(Service<Container>(),
                                                    "MiniEventWelcomePopup_RiruduZido", answers);
  // Each case gives the expected order of the two entries, one written by the scheduler and one by
  // the view's own event.
  const std::vector<std::tuple<NavigationLayerController*, std::string, std::vector<std::string>>>
      cases{{&leaderboard, "LeaderboardCollectionWelcomePopup", {"call to action", "play"}},
            {&collection, "MiniEventWelcomePopup_RiruduZido", {"play", "call to action"}}};
  for (const auto& [popup, resource, heard] : cases) {
    SCOPED_TRACE(resource);
    // The list is shared by both cases, so it starts empty for each.
    answers.clear();
    Owned<Recorded> scheduler =
        MakeOwned<Recorded>(Timed(resource, 3), Service<Container>(), answers,
                            [popup] { popup->AddToFlow().Forget(); });
    Scheduler().Register(*scheduler);
    ReturnFromAGame();
    ASSERT_TRUE(Sees(resource));
    Tap(resource + "//PlayButton");
    EXPECT_EQ(answers, heard);
    // BareWelcome does nothing on Play but write it down, so the popup has to be closed here. The
    // closing must add no dismissal.
    popup->CloseView();
    Advance(3s);
    EXPECT_EQ(answers, heard);
    // Taken out by its id, which is the resource name, before the scheduler is destroyed at the
    // end of the round.
    Scheduler().Unregister(resource);
  }
}

}  // namespace
}  // namespace tessary
