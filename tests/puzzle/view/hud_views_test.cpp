#include "app/ui/support/layer_test.h"
#include "puzzle/view/footer/footer_view.h"
#include "puzzle/view/players/players_view.h"
#include "puzzle/view/power_ups/core_power_up_button_view.h"
#include "puzzle/view/puzzle_types.h"

namespace tessary::puzzle {
namespace {

class HudViewsTest : public LayerTest {
 protected:
  HudViewsTest() {
    RegisterPuzzleTypes(assets.Types());
    hud = Show("CoreHud");
    Part<PlayersView>().Setup({}, {.Name = "You"}, {.Name = "Dan", .DisplayAsOnline = true});
  }

  template <class T>
  T& Part() {
    return *hud->GetComponentInChildren<T>();
  }
  bool IsOnScreen(std::string_view name) {
    return hud->FindDescendant(name)->GetTransform().AnchoredPosition().y == 0;
  }

  Handle<SceneObject> hud;
};

TEST_F(HudViewsTest, ATurnsPointsFlyToTheTotalAndTheLabelReturnsEmpty) {
  PlayerScoreTarget& label = Part<PlayersView>().GetScoreTarget(PlayerType::Local);
  const Vec3 home = label.GetTransform().Position();
  label.AddScore(5);
  label.AddScore(7);
  EXPECT_EQ(TextOf("LocalPlayer/TurnScore"), "+12");

  bool arrived = false;
  label.AddScoreCompleted(0.2s, 0.3s, [&] { arrived = true; });
  Advance(1s);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(TextOf("LocalPlayer/Total"), "12");
  EXPECT_EQ(TextOf("LocalPlayer/TurnScore"), "");
  EXPECT_EQ(label.GetTransform().Position(), home);
}

TEST_F(HudViewsTest, ButtonsSlideInWhileTheirModelsKeepChanging) {
  ButtonModel endTurn([] {});
  CorePowerUpButtonModel hint([] {}, false);
  CorePowerUpButtonModel swap([] {}, false);
  auto& footer = Part<FooterView>();
  footer.Setup(endTurn);
  footer.SetAlternativeButtonLayout();
  Part<HintPowerUpButtonView>().Init(hint);
  Part<SwapPowerUpButtonView>().Init(swap);
  swap.SetVisible(false);

  footer.PlayerTurn(PlayerType::Local, false);
  for (int uses = 6; uses > 1; --uses) {
    Advance(0.25s);
    hint.SetFreeUses(uses);
  }
  EXPECT_TRUE(IsOnScreen("EndTurnButton"));
  EXPECT_TRUE(IsOnScreen("HintButton"));
  EXPECT_FALSE(IsOnScreen("SwapButton"));

  footer.EndTurnStarted(PlayerType::Local);
  footer.PlayerTurn(PlayerType::Opponent, false);
  Advance(1s);
  EXPECT_FALSE(IsOnScreen("EndTurnButton"));
  EXPECT_TRUE(IsOnScreen("OpponentTurn"));
}

}  // namespace
}  // namespace tessary::puzzle
