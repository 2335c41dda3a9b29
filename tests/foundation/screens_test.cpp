/*
 * Runs the loading screen, the screen locker and message boxes in one container and checks how
 * they share input and a scene. The fixture loads their configs, registers factories and
 * controllers, and leaves the resolving to the tests. A button in the scene is the probe for
 * blocked input: a tap at a fixed point raises a counter if it reaches the button. Several tests
 * also read the log, because the controllers and factories report calls that do not balance there.
 * Resetting the scope in mid-test makes the factories settle their counts while the log can still
 * be read.
 */
#include "foundation/foundation_types.h"
#include "foundation/motor/motor_event_system.h"
#include "foundation/motor/motor_events_provider.h"
#include "foundation/screens/loading_screen.h"
#include "foundation/screens/message_box.h"
#include "foundation/screens/screen_locker.h"
#include "platform/core/container/container.h"
#include "platform/engine/support/engine_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScreensTest : public EngineTest {
 protected:
  ScreensTest() {
    RegisterFoundationTypes(assets.Types());
    assets.AddText("scenes/Other", "<Scene/>");

    ContainerBuilder builder;
    builder.Register<MotorEventsProvider>().As<IMotorEventsProvider>();
    builder.Register<MotorEventSystem>().As<IEventSystem>();
    builder.RegisterInstance(*assets.Load<LoadingScreenConfig>("LoadingScreenConfig"));
    builder.RegisterInstance(*assets.Load<ScreenLockerConfig>("ScreenLockerConfig"));
    builder.RegisterInstance(*assets.Load<MessageBoxConfig>("MessageBoxConfig"));
    builder.Register<LoadingScreenFactory>().As<IFactory<ILoadingScreenView>>();
    builder.Register<ScreenLockerFactory>().As<IFactory<IScreenLockerView>>();
    builder.Register<MessageBoxFactory>().As<IFactory<IMessageBoxView>>();
    builder.Register<LoadingScreenController>();
    builder.Register<ScreenLockerController>();
    builder.Register<MessageBoxController>();
    scope = builder.Build();

    Show("PrimaryButton").RequireComponent<Button>().Clicked.Subscribe(owner, [this] {
      ++_tapsBehind;
    });
  }

  // Clears the counter first, so the answer is about this tap alone. The frame before the tap lets
  // pending changes land, such as a hidden screen that stays until the next frame. The tap goes to
  // a point and not to a named object, so a view lying over the button can take it.
  bool TapGetsThrough() {
    _tapsBehind = 0;
    loop.RunFrame();
    Tap(Vec2{270, 540});
    return _tapsBehind > 0;
  }

  template <class View>
  size_t Count() const {
    return world.FindComponents<View>().size();
  }

  Owned<Container> scope;

 private:
  int _tapsBehind = 0;
};

TEST_F(ScreensTest, TheLoadingScreenCoversASceneChangeUntilTheLastHide) {
  auto& loading = scope->Resolve<LoadingScreenController>();
  ASSERT_TRUE(TapGetsThrough());
  loading.ShowLoadingScreen();
  // Shows are counted, not stacked: the second one adds no view but asks for a second hide.
  loading.ShowLoadingScreen();
  EXPECT_EQ(Count<ILoadingScreenView>(), 1U);
  EXPECT_FALSE(TapGetsThrough());

  assets.LoadScene("Other");
  // One of two shows is still open (2 - 1 = 1), so the logo must outlast both the scene change and
  // a frame.
  loading.HideLoadingScreen();
  loop.RunFrame();
  EXPECT_TRUE(Sees("Logo"));
  loading.HideLoadingScreen();
  // The last hide leaves the view in place until a frame has run, hence 1 here and 0 after
  // RunFrame.
  EXPECT_EQ(Count<ILoadingScreenView>(), 1U);
  loop.RunFrame();
  EXPECT_EQ(Count<ILoadingScreenView>(), 0U);
  EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(ScreensTest, AHideOrUnlockTooManyIsLoggedAndForgotten) {
  auto& loading = scope->Resolve<LoadingScreenController>();
  auto& locker = scope->Resolve<ScreenLockerController>();
  // With nothing open, these two must leave the counts at zero. A count of -1 would swallow the
  // show and the lock that follow, and no view would appear.
  loading.HideLoadingScreen();
  locker.Unlock();
  loading.ShowLoadingScreen();
  locker.Lock();

  EXPECT_EQ(Count<ILoadingScreenView>() + Count<IScreenLockerView>(), 2U);
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("Excessive hide"), HasSubstr("Excessive unlock")));
}

TEST_F(ScreensTest, InputIsOffUntilTheLastLockGoes) {
  auto& locker = scope->Resolve<ScreenLockerController>();
  {
    const ScreenLocker outer(locker);
    {
      const ScreenLocker inner(locker);
    }
    // Two locks less the inner one leave one, so the event system is still off.
    EXPECT_FALSE(scope->Resolve<IEventSystem>().Enabled());
    EXPECT_FALSE(TapGetsThrough());
  }
  // Unlike the loading screen, the locker's view is gone without a frame in between.
  EXPECT_EQ(Count<IScreenLockerView>(), 0U);
  EXPECT_TRUE(TapGetsThrough());
}

TEST_F(ScreensTest, EachMessageBoxBlocksUntilItsOwnAnswer) {
  auto& boxes = scope->Resolve<MessageBoxController>();
  std::string answers;
  boxes.Show("Update", "A new version is ready.", "Update", "Later", [&] { answers += "update "; },
             {});
  EXPECT_FALSE(TapGetsThrough());
  boxes.Show("Offline", "Check your connection.", "OK", [&] { answers += "ok "; });

  Tap("OkButton");
  EXPECT_TRUE(SeesText("A new version is ready."));
  // The first box was given an empty callback for this button, so the answer closes it and adds
  // nothing to the text.
  Tap("CancelButton");
  EXPECT_EQ(answers, "ok ");
  EXPECT_TRUE(TapGetsThrough());
}

TEST_F(ScreensTest, AMessageBoxThatGoesWithItsSceneIsGivenBack) {
  // Waiting here keeps the factory from warning that a box was created before its prewarm was
  // done.
  Await(scope->Resolve<MessageBoxFactory>().Prewarm());
  // The accept callback changes the scene while the box is being answered. The factory must still
  // count that box as returned, or the reset below would log a warning about active components.
  scope->Resolve<MessageBoxController>().Show("Leave", "", "Yes", "No",
                                              [this] { assets.LoadScene("Other"); }, {});
  Tap("AcceptButton");
  scope.reset();
  EXPECT_THAT(log.Warnings(), IsEmpty());
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScreensTest, AFactoryWarnsOfLateLoadsAndOfCountsThatDoNotAddUp) {
  auto& factory = scope->Resolve<MessageBoxFactory>();
  EXPECT_THROW(factory.Create("Other"), std::invalid_argument);
  Handle<IMessageBoxView> box;
  factory.Release(box);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("releasing more components than created")));

  // Started but not awaited, so the Create that follows finds the prewarm unfinished. The screen
  // locker's factory was not prewarmed, which gives the second warning. Its view is not released
  // either, and that gives the third when the scope goes.
  factory.Prewarm().Forget();
  box = factory.Create();
  scope->Resolve<ScreenLockerFactory>().Create();
  factory.Release(box);
  scope.reset();
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Prewarm component not completed"),
                                          HasSubstr("Prewarm component before"),
                                          HasSubstr("disposing factory with active components")));
}

}  // namespace
}  // namespace tessary
