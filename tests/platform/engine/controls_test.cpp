/*
 * Sends touches, keys and wheel turns to controls built from markup, and checks their state and
 * the events they raise. Show fills the canvas, and Get and Named look things up in it by name.
 * Drag leaves the finger down until Lift, so a test can move it again or look at the pressed state
 * in between, while Tap is a whole press. Effects that take time need the loop to advance before
 * they are checked.
 */
#include "platform/engine/draw/camera.h"
#include "platform/engine/input/clipboard.h"
#include "platform/engine/support/ui_test.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/controls/toggle.h"
#include "platform/engine/ui/events/box_collider.h"

namespace tessary {
namespace {

using ControlsTest = UiTest;
using enum TouchPhase;

TEST_F(ControlsTest, ButtonClicksOnlyWhenTheFingerLiftsOnIt) {
  Show(R"(<Button Name="Ok" Size="400 200"><Box Name="Face"/></Button>
          <Box Name="Cover" Active="false"/>)");
  auto& button = Get<Button>("Ok");
  int clicks = 0;
  button.Clicked.Subscribe(owner, [&] { ++clicks; });
  const Vec2 on = PointOn("Ok");

  // The button is 200 high, so 300 from its middle is well outside, and lifting there is no click.
  Drag(on, {0, 300});
  Lift();
  EXPECT_EQ(clicks, 0);

  Drag(on, {0, 300});
  // Coming back before the lift presses the button again, seen in its shrunken scale, and the lift
  // then counts.
  Finger(Moved, on);
  loop.Advance(0.2s);
  EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.95f);
  Lift();
  loop.Advance(0.2s);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetTransform().LocalScale().x, 1);
  EXPECT_THAT(EventSystem::Current().Tappable(), testing::ElementsAre(&Named("Ok")));

  // A cancelled touch, a tap on a cover and a tap on a disabled button must each leave the count
  // at 1.
  Finger(Began, on);
  Finger(Canceled, on);
  Named("Cover").SetActive(true);
  Tap(on);
  EXPECT_THAT(EventSystem::Current().Tappable(), testing::IsEmpty());
  Named("Cover").SetActive(false);
  button.SetInteractable(false);
  Tap(on);
  EXPECT_EQ(clicks, 1);
}

// A tap-only button, as one that covers a list, takes taps and leaves drags to what is below.
TEST_F(ControlsTest, ATapOnlyButtonLetsAPressThatTravelledGo) {
  Show(R"(<Button Name="Cover" Size="800 800" TapOnly="true"/>)");
  int clicks = 0;
  Get<Button>("Cover").Clicked.Subscribe(owner, [&] { ++clicks; });
  const Vec2 on = PointOn("Cover");

  // The finger is still over the button after 200, as the button reaches 400 from its middle. The
  // travel alone gives up the press, and unlike with an ordinary button, coming back does not
  // restore it.
  Drag(on, {0, 200});
  Lift();
  EXPECT_EQ(clicks, 0);
  Drag(on, {0, 200});
  Finger(Moved, on);
  Lift();
  EXPECT_EQ(clicks, 0);
  // A travel of 5 is small enough to remain a tap, so it and the plain tap make two clicks.
  Drag(on, {0, 5}, 2);
  Lift();
  Tap(on);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AHandlerMayDestroyItsObjectOrThrow) {
  Show(R"(<Button Name="Close" Size="400 200"/><Button Name="Bad" Anchor="Top" Size="400 200"/>)");
  Get<Button>("Close").Clicked.Subscribe(owner, [&] { Named("Close").Destroy(); });
  Get<Button>("Bad").Clicked.Subscribe(owner, [] { throw std::runtime_error("broken"); });

  // The handler throws in the middle of the click, and the button must still end up released.
  Tap("Bad");
  EXPECT_FALSE(Get<Button>("Bad").IsPressed());
  Tap("Close");
  EXPECT_EQ(canvas->ChildCount(), 1);

  // The object goes while the finger is on it. The move and the lift that follow must cope with a
  // target that no longer exists.
  Finger(Began, PointOn("Bad"));
  Named("Bad").Destroy();
  Finger(Moved, {0, 0});
  Lift();
}

TEST_F(ControlsTest, TogglesOfAGroupExcludeEachOther) {
  Show(R"(<Row Name="Choices" Size="600 200"><ToggleGroup/>
            <Toggle Name="A" IsOn="true" Check="Tick"><Object Name="Tick"/></Toggle>
            <Toggle Name="B"/>
          </Row>)");
  // The second tap must not switch B off again, since it is the chosen one of its group.
  Tap("B");
  Tap("B");
  EXPECT_TRUE(Get<Toggle>("B").IsOn());
  EXPECT_FALSE(Get<Toggle>("A").IsOn());
  EXPECT_FALSE(Named("Tick").IsActiveSelf());
}

TEST_F(ControlsTest, SliderSnapsToWholeNumbersAndStopsAtItsEnds) {
  Show(R"(<Slider Name="Slider" Size="400 100" MaxValue="4" WholeNumbers="true" Fill="Bar">
            <Box Name="Bar"/>
          </Slider>)");
  std::vector<float> values;
  Get<Slider>("Slider").ValueChanged.Subscribe(owner, [&](float v) { values.push_back(v); });

  // 0.3 of 4 is 1.2, which snaps to 1, and a quarter of the width of 400 is 100.
  Tap(PointOn("Slider", {0.3f, 0.5f}));
  EXPECT_FLOAT_EQ(Named("Bar").GetTransform().Size().x, 100);
  // The press in the middle gives 2 and the drag to the right end passes 3 and 4. The event is
  // raised only when the snapped value changes, so each number appears once.
  Drag(PointOn("Slider"), {200, 0});
  EXPECT_THAT(values, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(ControlsTest, TextInputEditsByCodePointWhileItHasTheFocus) {
  Show(R"(<TextInput Name="Field" Size="600 100" Label="Typed" CharacterLimit="6">
            <Text Name="Typed"/>
          </TextInput>)");
  auto& field = Get<TextInput>("Field");
  // The field has no focus yet, so this text is dropped.
  Send(TextEvent{"lost"});
  Tap("Field");
  // Left steps back over "<" and Backspace removes the whole "€", leaving "añ<". The paste loses
  // its line break and has room for three more characters under the limit of 6, giving "añ123<".
  Send(TextEvent{"añ€<"});
  Send(KeyEvent{Key::Left});
  Send(KeyEvent{Key::Backspace});
  Clipboard::SetText("1\n23456");
  Send(KeyEvent{Key::Paste});
  EXPECT_EQ(field.GetText(), "añ123<");

  // A tap at the left edge puts the caret first, so Delete takes the "a". Masking changes only the
  // label, with one dot for each of the five code points.
  Tap(PointOn("Field", {0.001f, 0.5f}));
  Send(KeyEvent{Key::Delete});
  field.SetMasked(true);
  EXPECT_EQ(field.GetText(), "ñ123<");
  EXPECT_EQ(Get<Text>("Typed").GetText(), "•••••");

  Tap(Vec2{1, 1});
  EXPECT_FALSE(field.HasFocus());
}

// Ctrl+A selects the whole text: typing replaces it, an erasing key empties the field, an arrow
// ends the selection at its side.
TEST_F(ControlsTest, SelectAllMarksTheWholeTextForTheNextKey) {
  Show(R"(<TextInput Name="Field" Size="600 100" Label="Typed" CharacterLimit="6">
            <Text Name="Typed"/>
          </TextInput>)");
  auto& field = Get<TextInput>("Field");
  Tap("Field");
  Send(TextEvent{"añbc"});
  Send(KeyEvent{Key::SelectAll});
  // The field supplies the Selection object itself, as the markup has none.
  EXPECT_TRUE(Named("Selection").GetComponent<Graphic>()->IsEnabled());
  EXPECT_GT(Named("Selection").GetTransform().Size().x, 0);
  Send(TextEvent{"xy"});
  EXPECT_EQ(field.GetText(), "xy");
  EXPECT_FALSE(Named("Selection").GetComponent<Graphic>()->IsEnabled());

  Send(KeyEvent{Key::SelectAll});
  Send(KeyEvent{Key::Left});
  Send(TextEvent{"1"});
  EXPECT_EQ(field.GetText(), "1xy");
  Send(KeyEvent{Key::SelectAll});
  Send(KeyEvent{Key::Right});
  Send(TextEvent{"2"});
  EXPECT_EQ(field.GetText(), "1xy2");

  // The selection is replaced before the limit is applied, so six of the nine digits fit.
  Send(KeyEvent{Key::SelectAll});
  Clipboard::SetText("123456789");
  Send(KeyEvent{Key::Paste});
  EXPECT_EQ(field.GetText(), "123456");
  Send(KeyEvent{Key::SelectAll});
  Send(KeyEvent{Key::Backspace});
  EXPECT_EQ(field.GetText(), "");
  EXPECT_EQ(KeyFromName("select_all"), Key::SelectAll);
}

TEST_F(ControlsTest, AFieldThatASubmittedTextDestroysEndsQuietly) {
  Show(R"(<Object Name="Row"><TextInput Name="Field" Size="600 100" Label="Typed">
            <Text Name="Typed"/>
          </TextInput></Object>)");
  auto& field = Get<TextInput>("Field");
  std::string submitted;
  // The handler destroys the row, and with it the field that is still raising the event.
  field.Submitted.Subscribe(field, [&](const std::string& text) {
    submitted = text;
    Named("Row").Destroy();
  });
  const LogCapture log;
  Tap("Field");
  Send(TextEvent{"12"});
  Send(KeyEvent{Key::Enter});
  // One more frame lets work left over from the destroyed field show up as an error in the log.
  loop.RunFrame();
  EXPECT_EQ(submitted, "12");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ControlsTest, RayFindsTheNearestColliderAndTheWheelPinchesOverIt) {
  canvas = &Build(R"(<Object><Camera Name="Eye"/>
    <BoxCollider Name="Board" BoxSize="4 4"/>
    <BoxCollider Name="Cell" Position="1 0"/>
    <BoxCollider Name="Tile" Position="1 1 -1" Scale="2 2"/></Object>)");
  const auto& camera = Get<Camera>("Eye");
  const auto nameAt = [&](Vec2 point) {
    const auto hit = RaycastColliders(camera, camera.WorldToScreenPoint(point));
    return hit ? hit->Collider->Object().Name() : "";
  };
  // The first point lies on all three colliders, and Tile wins by its depth of -1. The second
  // misses Tile, and Cell wins over the Board around it. Board reaches only 2 to each side, so -3
  // hits nothing.
  EXPECT_EQ(nameAt({1, 0.2f}), "Tile");
  EXPECT_EQ(nameAt({1, -0.2f}), "Cell");
  EXPECT_EQ(nameAt({-1, 0}), "Board");
  EXPECT_EQ(nameAt({-3, 0}), "");

  // One turn of the wheel becomes two touches, as if two fingers pinched.
  Send(WheelEvent{{200, 200}, 1});
  loop.RunFrame();
  EXPECT_EQ(Input::Current().Touches().size(), 2u);
}

}  // namespace
}  // namespace tessary
