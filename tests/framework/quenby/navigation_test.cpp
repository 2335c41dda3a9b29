/*
 * Drives screen switches and the layers on top of screens, and checks positions, sorting orders,
 * the tracked location and the recorded switch events. ShowScreens builds a canvas with the
 * screens Home and Shop and the transition under test. Navigation calls return tasks, so a test
 * can advance the loop part of the way, look at the screens in mid-transition and then await the
 * end. Navigation outlives the canvas, which lets a test destroy one scene and show another.
 */
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/support/screens_test.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary::quenby {
namespace {

using testing::ElementsAre;

class NavigationTest : public ScreensTest {
 protected:
  NavigationTest() {
    Start();
    Navigation().OnScreenSwitched.Subscribe(
        owner, [this](const ScreenIdentity* from, const ScreenIdentity* to) {
          switches.push_back(from->AssetName() + ">" + to->AssetName());
        });
  }
  float X(std::string_view name) const { return Named(name).GetTransform().AnchoredPosition().x; }
  // Adds the offer to the given screen, or to the current one when screen is null, waits until it
  // is open and returns the sorting order it was given.
  int AddOffer(const ScreenIdentity* screen = nullptr) {
    const auto layer = Await(Navigation().AddScreenLayer(Offer(), screen));
    return layer->RequireComponent<Canvas>().SortingOrder();
  }
  std::string Location() const {
    return scope->Resolve<ITrackingSystem>().GetUserContext().location.value_or("");
  }

  std::vector<std::string> switches;
};

TEST_F(NavigationTest, ASwitchSlidesIgnoresASecondOneAndBackReturns) {
  ShowScreens();
  const Task<> toShop = Navigation().SwitchScreen(Id("Shop"));
  EXPECT_EQ(X("Shop"), 1080);
  loop.Advance(0.2s);
  EXPECT_LT(X("Home"), 0);
  // Both screens move together, exactly one screen width of 1080 apart.
  EXPECT_NEAR(X("Shop") - X("Home"), 1080, 0.1);

  // A switch asked for during another one succeeds at once and does nothing. That is why the list
  // at the end holds only two entries.
  EXPECT_TRUE(Navigation().SwitchScreen(Id("Home")).Succeeded());
  loop.Advance(0.5s);
  EXPECT_TRUE(toShop.IsPending());
  // The slide is still running at 0.7 s and has ended at 0.77 s.
  loop.Advance(0.07s);
  EXPECT_TRUE(toShop.Succeeded());
  EXPECT_FALSE(Named("Home").IsActiveSelf());

  const Task<> back = Navigation().BackToPreviousScreen(Id("Shop"));
  EXPECT_EQ(X("Home"), -1080);
  Await(back);
  EXPECT_THAT(switches, ElementsAre("Home>Shop", "Shop>Home"));
}

TEST_F(NavigationTest, EveryTransitionEndsWithOneWholeScreenInPlace) {
  for (const char* transition :
       {"", "<FadeTransition/>", R"(<ScaleTransition Duration="0.4s"/>)", "<CoverSlideTransition/>",
        R"(<CoverSlideTransition Behaviour="CoverForwardUncoverBack"/>)",
        R"(<CoverSlideTransition Behaviour="AlwaysUncover" ForwardDirection="DownLeft"/>)"}) {
    SCOPED_TRACE(transition);
    ShowScreens(transition);
    for (const auto& [to, from] : {std::pair{"Shop", "Home"}, {"Home", "Shop"}, {"Shop", "Home"}}) {
      const Task<> change = Navigation().SwitchScreen(Id(to));
      // Without a transition the first switch is already complete, and this call would then really
      // switch back. Only while a change is pending is it a request that must be ignored.
      if (change.IsPending()) Navigation().SwitchScreen(Id(from)).Forget();
      Await(change);
      EXPECT_FALSE(Named(from).IsActiveSelf());
      EXPECT_TRUE(Named(to).IsActiveSelf());
      EXPECT_EQ(ScreenRectOf(Named(to)), ScreenRectOf(*canvas));
      EXPECT_EQ(Get<CanvasGroup>(to).Alpha(), 1);
      EXPECT_EQ(Named("Shop").SiblingIndex(), 1);
    }
    canvas->Destroy();
  }
}

TEST_F(NavigationTest, LayersStackSortAndCloseWithTheirScreen) {
  ShowScreens();
  EXPECT_EQ(Location(), "Home");
  // A braced list is evaluated from left to right, so the three orders are those of the first,
  // second and third layer.
  EXPECT_THAT((std::vector{AddOffer(), AddOffer(), AddOffer()}), ElementsAre(2, 3, 4));
  EXPECT_EQ(Await(Navigation().RemoveScreenLayer()), "Offer");
  // The topmost layer had order 4, and closing it frees that number for the next.
  EXPECT_EQ(AddOffer(), 4);
  EXPECT_EQ(AddOffer(Id("Main")), 1001);
  EXPECT_EQ(Location(), "Home:Offer");

  const Task<> toShop = Navigation().SwitchScreen(Id("Shop"));
  EXPECT_FALSE(Navigation().HasOpenLayers(*Id("Home")));
  Await(toShop);
  EXPECT_EQ(Named("Home").ChildCount(), 0);
  // The layer on "Main" is still open, but a removal that names no screen looks at the current
  // one, and Shop has no layers.
  EXPECT_EQ(Await(Navigation().RemoveScreenLayer()), std::nullopt);
}

TEST_F(NavigationTest, ALayerThatCannotShowLeavesNothingBehind) {
  ShowScreens();
  auto& bare = Build("<ScreenLayer/>").RequireComponent<ScreenLayer>();
  EXPECT_THROW(Await(Navigation().AddScreenLayer(bare)), std::exception);
  EXPECT_EQ(Named("Home").ChildCount(), 0);
  // The failed attempt uses up no sorting order: the next layer gets 2, as the first one on a
  // screen does.
  EXPECT_EQ(AddOffer(), 2);
}

TEST_F(NavigationTest, ActionsDoNotWaitAndARestartShowsTheInitialScreen) {
  assets.AddText("Go", "<UIEvent/>");
  ShowScreens("<SlideTransition/>", R"(<TrackableLocation LocationName="lobby"/>
      <ActionExecutor Event="Go">
        <SwitchScreenAction Screen="test/Shop"/><AddScreenLayerAction ScreenLayer="@test/Offer"/>
      </ActionExecutor>)");
  EXPECT_EQ(Location(), "lobby");
  assets.Load<UIEvent>("Go")->Raise();
  // The layer is already on Shop although the slide has not advanced by a frame, so the second
  // action did not wait for the first.
  EXPECT_NE(Named("Shop").Find("Offer"), nullptr);
  loop.Advance(1s);
  EXPECT_EQ(Location(), "Shop:Offer");

  canvas->SetActive(false);
  canvas->SetActive(true);
  EXPECT_TRUE(Named("Home").IsActiveInHierarchy());
  EXPECT_FALSE(Named("Shop").IsActiveSelf());
  Await(Navigation().SwitchScreen(Id("Shop")));
  // The two entries are the action's switch and the one just awaited. Going back to the initial
  // screen raises no event.
  EXPECT_EQ(switches.size(), 2u);
}

TEST_F(NavigationTest, ASceneDestroyedInMidTransitionLeavesNavigationReadyForTheNext) {
  ShowScreens("<SlideTransition/>", R"(<TrackableLocation LocationName="old"/>)");
  AddOffer();
  const Task<> layer = Navigation().AddScreenLayer(Offer(), Id("Main"));
  const Task<> change = Navigation().SwitchScreen(Id("Shop"));
  loop.Advance(0.1s);
  canvas->Destroy();
  loop.Advance(1s);
  EXPECT_TRUE(change.IsCanceled());
  EXPECT_TRUE(layer.IsCanceled());

  ShowScreens();
  EXPECT_EQ(Location(), "Home");
  Await(Navigation().SwitchScreen(Id("Shop")));
  // The canceled switch was never reported, and the location "old" went with its scene.
  EXPECT_THAT(switches, ElementsAre("Home>Shop"));
}

}  // namespace
}  // namespace tessary::quenby
