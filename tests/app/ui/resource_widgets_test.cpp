// The widgets that show a value through a group's opacity, a picture, a colour or a bar's width.
#include "app/ui/widget_types.h"
#include "framework/quenby/ports/quenby_component.h"
#include "framework/quenby/support/quenby_test.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"

namespace tessary {
namespace {

using quenby::DynamicValue;

class ResourceWidgetsTest : public quenby::QuenbyTest {
 protected:
  ResourceWidgetsTest() {
    // The types must be known before any XML that names them is built.
    RegisterWidgetTypes(assets.Types());
    Start();
  }

  void Make(std::string xml) {
    root = Build(std::move(xml));
    // Lets the new widget settle before the first value is sent or a width is read.
    Run(50ms);
  }
  void Run(Seconds time) { MainLoop::Current().Advance(time); }
  // A single dot stands for the root itself. Other names must exist below it, since the result is
  // used without a check.
  SceneObject& At(std::string_view name) {
    return name == "." ? *root : *root->FindDescendant(name);
  }
  void Send(std::string_view port, DynamicValue value) {
    // Values enter through the input port of that name on the root, so the widget under test has
    // to be the outermost element.
    root->RequireComponent<quenby::QuenbyComponent>().Ports().FindInput(port)->SetValue(value);
  }
  float AlphaOf(std::string_view name) { return At(name).RequireComponent<CanvasGroup>().Alpha(); }

  Handle<SceneObject> root;
};

TEST_F(ResourceWidgetsTest, SelectorsMatchTheTextOfTheValue) {
  // Values are compared as text, so the number 2 matches "2" and a null pointer matches "null". A
  // group left without a match goes back to full opacity.
  Make(R"(
    <CanvasGroupFadeSelector>
      <Case Value="1" CanvasGroup="One" Alpha="0.3"/><Case Value="2" CanvasGroup="Two" Alpha="0.5"/>
      <Case Value="null" CanvasGroup="One" Alpha="0.2"/>
      <CanvasGroup Name="One"/><CanvasGroup Name="Two"/>
    </CanvasGroupFadeSelector>)");
  // The last case that names a group decides it: 1 matches a case of One, but not its last.
  const std::tuple<DynamicValue, float, float> fades[] = {
      {2, 1, 0.5f}, {1, 1, 1}, {nullptr, 0.2f, 1}};
  for (const auto& [value, one, two] : fades) {
    Send("Value", value);
    EXPECT_FLOAT_EQ(AlphaOf("One"), one) << value.ToString();
    EXPECT_FLOAT_EQ(AlphaOf("Two"), two) << value.ToString();
  }

  // Here the first matching case wins, so "gem" gives art/gem despite the second case. "Gem"
  // matches nothing because case counts, and "none" names no picture; both show the default.
  Make(R"(
    <SpriteSelector TargetImage="Shown" DefaultSprite="art/coin">
      <Case Value="gem" Sprite="art/gem"/><Case Value="gem" Sprite="art/coin"/>
      <Case Value="none"/>
      <Image Name="Shown"/>
    </SpriteSelector>)");
  const std::pair<std::string, std::string> pictures[] = {
      {"gem", "art/gem"}, {"Gem", "art/coin"}, {"none", "art/coin"}};
  for (const auto& [value, picture] : pictures) {
    Send("Value", value);
    EXPECT_EQ(At("Shown").RequireComponent<Image>().GetSprite().Name(), picture) << value;
  }
}

TEST_F(ResourceWidgetsTest, AResourceImageKeepsItsColourUnlessGivenOne) {
  Make(R"(<ResourceImage><Image Color="#336699"/></ResourceImage>)");
  Send("Image Resource", "art/gem");
  // The picture needs a moment to arrive, whereas the colour sent further down is applied at once.
  Run(50ms);
  const Image& image = root->RequireComponent<Image>();
  EXPECT_EQ(image.GetSprite().Name(), "art/gem");
  EXPECT_EQ(image.GetColor(), Color::FromRgb(0x336699));
  Send("Color", Color::White());
  EXPECT_EQ(image.GetColor(), Color::White());
}

TEST_F(ResourceWidgetsTest, ABarJumpsFirstThenGrowsSlowlyAndShrinksQuickly) {
  Make(R"(
    <Fill FillContainer="." Bar="Bar" Size="400 40">
      <Object Name="Bar" Anchor="Left" Pivot="0 0.5" Size="0 40"/>
    </Fill>)");
  const auto width = [&] { return At("Bar").GetTransform().Size().x; };
  EXPECT_FLOAT_EQ(width(), 0);
  // Each entry gives a progress, a time at which the bar is still moving and its final width. Half
  // of 400 is 200, reached between 1.4 and 1.5 seconds; a quarter is 100, reached between 0.1 and
  // 0.2 seconds.
  const std::tuple<float, Seconds, float> changes[] = {{0.5f, 1.4s, 200}, {0.25f, 0.1s, 100}};
  for (const auto& [progress, nearly, end] : changes) {
    Send("Progress", progress);
    Run(nearly);
    EXPECT_NE(width(), end) << progress;
    Run(0.1s);
    EXPECT_FLOAT_EQ(width(), end) << progress;
  }
}

}  // namespace
}  // namespace tessary
