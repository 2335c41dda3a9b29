/*
 * Shows the CoreHud view and drives its parts through direct calls and through models, then reads
 * back texts, sprites, fonts and anchored positions. The button tests keep a model on the stack,
 * hand it to a view with Setup or Init and change it afterwards, so that what they check is the
 * model's changes reaching the view. Whatever flies or slides is checked after an Advance long
 * enough for it to arrive.
 */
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
    // The hud is made of the puzzle's own component types, so they are registered before Show
    // builds it.
    RegisterPuzzleTypes(assets.Types());
    hud = Show("CoreHud");
    Part<PlayersView>().Setup({}, {.Name = "You"}, {.Name = "Dan", .DisplayAsOnline = true});
  }

  template <class T>
  T& Part() {
    // Dereferenced unchecked: T has to be a component that the hud holds.
    return *hud->GetComponentInChildren<T>();
  }
  // On screen means an anchored y of exactly 0, so a slide still on its way counts as off; let it
  // finish before asking.
  bool IsOnScreen(std::string_view name) {
    return hud->FindDescendant(name)->GetTransform().AnchoredPosition().y == 0;
  }

  Handle<SceneObject> hud;
};

TEST_F(HudViewsTest, ATurnsPointsFlyToTheTotalAndTheLabelReturnsEmpty) {
  PlayerScoreTarget& label = Part<PlayersView>().GetScoreTarget(PlayerType::Local);
  // Taken before anything flies, so that the last check can tell that the label came all the way
  // back.
  const Vec3 home = label.GetTransform().Position();
  label.AddScore(5);
  label.AddScore(7);
  EXPECT_EQ(TextOf("LocalPlayer/TurnScore"), "+12");

  bool arrived = false;
  label.AddScoreCompleted(0.2s, 0.3s, [&] { arrived = true; });
  // The two times add up to 0.5 s, so one second covers both.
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
  // Hidden before the turn starts, so this button must stay out while the other two slide in.
  swap.SetVisible(false);

  footer.PlayerTurn(PlayerType::Local, false);
  // Five passes, with uses going from 6 down to 2, take 1.25 s and change the model after each
  // 0.25 s, so updates keep coming while the buttons slide.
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

// The end-turn button shows what its model says, and a look is the model's picture and font.
TEST_F(HudViewsTest, AButtonTakesItsModelsTextStateAndLook) {
  int clicks = 0;
  ButtonModel endTurn([&] { ++clicks; });
  Part<FooterView>().Setup(endTurn);
  SceneObject& button = *hud->FindDescendant("EndTurnButton");
  const Image& face = *button.GetComponent<Image>();
  const Text& label = *button.Find("Label")->GetComponent<Text>();
  const std::string authored = label.GetText();
  const Sprite authoredFace = face.GetSprite();
  ASSERT_FALSE(authored.empty());
  int updates = 0;
  // The comparison adds 1 only when the view passed is this very button's.
  button.RequireComponent<ButtonView>().OnButtonModelUpdated.Subscribe(
      owner, [&](ButtonView& view) { updates += &view.Object() == &button; });

  endTurn.SetInteractable(false);
  EXPECT_FALSE(button.RequireComponent<UIButton>().IsInteractable());
  // A model that was given no text leaves the authored one, even when another change updates the
  // view.
  EXPECT_EQ(label.GetText(), authored);
  endTurn.SetText("Pass");
  EXPECT_EQ(label.GetText(), "Pass");
  EXPECT_EQ(updates, 2);

  const Sprite pass = Sprite::Parse("art/puzzle/end_turn_pass");
  endTurn.SetVisualOverrides({.BackgroundSprite = pass, .FontAsset = FontName::Parse("bold")});
  EXPECT_EQ(face.GetSprite(), pass);
  EXPECT_NE(face.GetSprite(), authoredFace);
  EXPECT_EQ(label.GetFont(), FontName::Parse("bold"));
  // A look without a picture or a font leaves what the button has.
  endTurn.SetVisualOverrides({});
  EXPECT_EQ(face.GetSprite(), pass);
  EXPECT_EQ(label.GetFont(), FontName::Parse("bold"));
  // The two looks bring the count from 2 to 4: the empty one changes nothing on the button but
  // still counts as an update.
  EXPECT_EQ(updates, 4);

  endTurn.SetInteractable(true);
  button.RequireComponent<UIButton>().ExternalClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(HudViewsTest, APowerUpsBadgeTakesTheLookOfWhatItCounts) {
  CorePowerUpButtonModel hint([] {}, false);
  Part<HintPowerUpButtonView>().Init(hint);
  const Image& badge = *hud->FindDescendant("HintButton")->Find("Uses")->GetComponent<Image>();
  hint.SetInventory(4);
  // With both counts above zero the free uses win the badge; once they reach 0 it falls back to
  // the inventory, whose 4 was kept.
  hint.SetFreeUses(2);
  EXPECT_EQ(badge.GetSprite(), Sprite::Parse("art/puzzle/badge_free_uses"));
  hint.SetFreeUses(0);
  EXPECT_EQ(badge.GetSprite(), Sprite::Parse("art/puzzle/badge_inventory"));
  EXPECT_EQ(TextOf("HintButton/Uses/Label"), "4");
}

}  // namespace
}  // namespace tessary::puzzle
