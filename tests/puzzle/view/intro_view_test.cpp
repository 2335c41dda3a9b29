/*
 * Shows the intro card for a category, checks its text while it is up, and then that it closes
 * with no call to do so.
 */
#include "app/ui/support/layer_test.h"
#include "puzzle/view/puzzle_types.h"
#include "puzzle/view/tutorial/intro_view_controller.h"

namespace tessary::puzzle {
namespace {

class IntroViewTest : public LayerTest {
 protected:
  IntroViewTest() { RegisterPuzzleTypes(assets.Types()); }
};

TEST_F(IntroViewTest, TheCardNamesTheCategoryAndClosesItself) {
  const auto intro = root->Create<IntroViewController>();
  intro->Show({.Text1 = "Food", .Sprite = Sprite::Parse("emoji:🍕")});
  Advance(1.7s);
  EXPECT_EQ(TextOf("Category"), "Food");

  // By now 2.7 s have passed.
  Advance(1s);
  EXPECT_FALSE(intro->ViewIsActive());
}

}  // namespace
}  // namespace tessary::puzzle
