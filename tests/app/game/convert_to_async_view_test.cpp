/*
 * Checks that a view announces its end once, however it is disturbed.
 */
#include "app/game/versus/convert_to_async_view.h"
#include "app/game/core_meta_configurator.h"
#include "app/ui/support/layer_test.h"

namespace tessary {
namespace {

class ConvertToAsyncViewTest : public LayerTest {
 protected:
  ConvertToAsyncViewTest() { RegisterCoreMetaTypes(assets.Types()); }
};

TEST_F(ConvertToAsyncViewTest, TheNewsIsDoneOnceHoweverOftenItWasShownOrTapped) {
  SceneObject& object = Show("ConvertToAsyncView");
  auto& view = object.RequireComponent<ConvertToAsyncView>();
  int done = 0;
  view.OnDone.Subscribe(owner, [&] { ++done; });
  view.Setup(2000);
  EXPECT_EQ(TextOf("Amount"), "2000");

  // Hiding and showing the object activates it again after Setup, and the second tap lands before
  // any time passes; neither may raise OnDone another time.
  object.SetActive(false);
  object.SetActive(true);
  Advance(0.5s);
  const Vec2 button = Find("ContinueButton").Area.Center();
  Tap(button);
  Tap(button);
  Advance(2s);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace tessary
