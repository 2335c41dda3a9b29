#include "foundation/scopes/scope_initializer.h"
#include "main/support/game_test.h"

namespace tessary {
namespace {

class MenuTest : public GameTest {};

TEST_F(MenuTest, TabsSlideAndASecondPressFinishesTheFirstSlide) {
  LaunchAndStartUp();
  Service<IScopeInitializer>().InitializeScope("RenovationMeta").Forget();
  Advance(2s);
  Snapshot("menu_home");
  Tap("MapButton");
  Advance(0.1s);
  Tap("SettingsButton");
  Advance(1s);
  Snapshot("menu_settings");
  EXPECT_TRUE(Sees("SettingsTab"));
  EXPECT_FALSE(Sees("HomeTab"));
  EXPECT_FALSE(Sees("MapTab"));
  Tap("Language");
  Advance(1s);
  EXPECT_TRUE(Sees("SaveButton"));
}

}  // namespace
}  // namespace tessary
