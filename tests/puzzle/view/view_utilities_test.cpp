/*
 * Checks the small view helpers one at a time: the backdrop that fits the screen, the canvas width
 * factor, animated activation, the move of an object between canvases, and the greatest size in a
 * layout. Most tests build a little scene from markup, let some time pass so that its components
 * run, and measure the result by path or child index. The width factor is plain arithmetic and
 * needs no engine. Where a component changes things only after a while, the short first Advance
 * marks the state before and the longer one the state after.
 */
#include <limits>

#include "platform/engine/draw/image.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/support/engine_test.h"
#include "platform/engine/text/text.h"
#include "puzzle/view/board_types.h"
#include "puzzle/view/common/canvas_swap.h"
#include "puzzle/view/common/custom_activate.h"
#include "puzzle/view/common/sprite_effects.h"
#include "puzzle/view/scope/aspect_ratio_calculator.h"

namespace tessary::puzzle {
namespace {

class ViewUtilitiesTest : public EngineTest {
 protected:
  ViewUtilitiesTest() { RegisterBoardTypes(assets.Types()); }
};

TEST_F(ViewUtilitiesTest, AWashedBackdropCoversTheScreenWhateverItsShape) {
  SceneObject& picture = *Build(R"(<Object>
    <Camera Name="Eye"/>
    <Image Name="Picture" Size="1" Sprite="art/coin">
      <SpriteScreenFit Camera="Eye"/><CustomSpriteEffect ScreenFit="." Look="CoreMetaConfig"/>
    </Image></Object>)")
                              .Find("Picture");
  for (const IVec2 window : {IVec2{540, 1260}, IVec2{900, 600}}) {
    // Time passes before the resize and not after it, so the picture has to follow the new window
    // at once. On the second pass it has already been fitted to the first shape.
    Advance(0.1s);
    Screen::Resize(window);
    // The height has to reach the longer side, whichever that is: 1260 for the tall window, 900
    // for the wide one.
    EXPECT_NEAR(ScreenRectOf(picture).Height(), std::max(window.x, window.y), 1);
  }
  EXPECT_EQ(picture.RequireComponent<Image>().GetSprite().Name(), "sprite_with_blur_effect");
}

// A canvas designed at 9:16 widens on squatter screens; one designed at 1:2, as the puzzle's is,
// already on a 1:2 screen once the banner takes its part.
TEST(AspectRatioTest, ACanvasWidensOnlyWhereTheScreenLessTheBannerIsSquatterThanItsDesign) {
  // Each row holds the design, the screen, the banner's height and the expected factor. 1080x2400
  // less a banner of 200 leaves 1080x2200, still slimmer than 9:16, so the factor stays 1;
  // 540x1080 less 84 leaves 540x996, squatter than 1:2, so it rises above 1.
  const std::tuple<Vec2, Vec2, float, float> cases[] = {
      {{1080, 1920}, {1080, 1920}, 0, 1},        {{1080, 1920}, {1080, 2400}, 200, 1},
      {{1080, 1920}, {1080, 1920}, 100, 1.093f}, {{1080, 1920}, {1080, 1440}, 0, 1.444f},
      {{1080, 2160}, {540, 1080}, 0, 1},         {{1080, 2160}, {540, 1080}, 84, 1.156f}};
  for (const auto& [designed, screen, banner, factor] : cases) {
    EXPECT_NEAR(AspectRatioCalculator::WidthFactor(screen, banner, designed), factor, 0.001f)
        << screen.x << "x" << screen.y << " less " << banner;
  }
}

TEST_F(ViewUtilitiesTest, AnActivatorAnimatesWhatIsOtherwiseSwitchedAtOnce) {
  SceneObject& plain = Build(R"(<Object Active="false"/>)");
  bool called = false;
  // With no animation and no delay the callback has run by the time the call returns; nothing
  // advances the clock before the check.
  CustomActivate(plain, true, 0s, [&] { called = true; });
  EXPECT_TRUE(called && IsActivated(plain));

  SceneObject& springy = Build(R"(<CustomActivatorScaleAnimation Active="false"/>)");
  CustomActivate(springy, true, 1s);
  // The one second given holds the animation back: at 0.9 s the scale is still 0, and by 1.6 s it
  // has reached 1.
  Advance(0.9s);
  EXPECT_EQ(springy.GetTransform().LocalScale().x, 0);
  Advance(0.7s);
  EXPECT_EQ(springy.GetTransform().LocalScale().x, 1);
  CustomActivate(springy, false);
  Advance(0.2s);
  EXPECT_EQ(springy.GetTransform().LocalScale().x, 0);
}

// Whatever the object's pivot: the other canvas draws it where it was.
TEST_F(ViewUtilitiesTest, ASwappedObjectKeepsItsHeightOnTheScreen) {
  for (const std::string_view pivot : {"0.5 0", "0.5 0.5", "0.5 1"}) {
    SceneObject& scene =
        Build(R"(<Object>
      <Canvas Name="From" ReferenceResolution="540 1080"><Object Name="Moved" Size="100" Pivot=")" +
              std::string(pivot) +
              R"(" Position="0 300"><CanvasSwap CanvasTarget="To"/></Object></Canvas>
      <Canvas Name="To" ReferenceResolution="540 1080"/></Object>)");
    // Short enough that the object still hangs under From, where its place is measured; the swap
    // comes during the next 0.3 s.
    Advance(0.1s);
    const Vec2 before = Find("From/Moved").Area.Center();
    Advance(0.3s);
    EXPECT_LT(glm::distance(Find("To/Moved").Area.Center(), before), 0.5f) << pivot;
    // The next pass builds the same names again, and the lookups go by path, so the old scene has
    // to be gone first.
    scene.Destroy();
    Advance(0.1s);
  }
}

TEST_F(ViewUtilitiesTest, AGrowingTextStopsAtItsGreatestWidth) {
  SceneObject& row = Build(R"(<Row>
    <Text Name="Short" Size="10" Text="Hi"><LayoutMaxSize MaxWidth="200"/></Text>
    <Text Name="Long" Size="10" Wrap="false" Text="Far more than fits into that"><LayoutMaxSize MaxWidth="200"/></Text>
    </Row>)",
                           &RootCanvas());
  Advance(0.1s);
  // Wider than the 10 it was made with, yet far from the limit of 200: a short text takes only
  // what it needs.
  EXPECT_THAT(row.Child(0).GetTransform().Size().x,
              testing::AllOf(testing::Gt(20), testing::Lt(60)));
  EXPECT_EQ(row.Child(1).GetTransform().Size().x, 200);
}

// Not only a text: a group is held to what its children need, and an object with neither to the
// size it was made with, each up to the limit.
TEST_F(ViewUtilitiesTest, AnythingInARowStopsAtItsGreatestSize) {
  // Each group needs 150 + 150 = 300 across: the limit of 200 cuts the first, and 400 leaves the
  // second at 300. The plain object has no content to ask, so its own 120 is cut to 100.
  SceneObject& row = Build(R"(<Row>
    <Object Name="Narrow" Size="10"><Row/><Object Size="150 10"/><Object Size="150 10"/>
      <LayoutMaxSize MaxWidth="200"/></Object>
    <Object Name="Wide" Size="10"><Row/><Object Size="150 10"/><Object Size="150 10"/>
      <LayoutMaxSize MaxWidth="400"/></Object>
    <Object Name="Plain" Size="120 40"><LayoutMaxSize MaxWidth="100" MaxHeight="60"/></Object>
    </Row>)",
                           &RootCanvas());
  Advance(0.1s);
  EXPECT_EQ(row.Child(0).GetTransform().Size().x, 200);
  EXPECT_EQ(row.Child(1).GetTransform().Size().x, 300);
  EXPECT_EQ(row.Child(2).GetTransform().Size().x, 100);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A text that wraps wants the height of its lines at the width that it has; the limit holds it when
// that is more, and so does a fitter on the same object, which gives the room back when the text
// grows shorter.
TEST_F(ViewUtilitiesTest, AWrappedTextStopsAtItsGreatestHeightAtTheWidthThatItHas) {
  // The same text stands under a limit too high to matter, under one of 60 with and without a
  // fitter, and alone with no column around it, where the fitter sets the height. The last text
  // tries the same across, unwrapped.
  SceneObject& scene = Build(R"(<Object>
    <Object Name="Column" Size="300 1000"><Column/>
      <Text Name="Free" Size="100 10" Text="Far more than fits into one line"><LayoutMaxSize MaxHeight="1000"/></Text>
      <Text Name="Held" Size="100 10" Text="Far more than fits into one line"><LayoutMaxSize MaxHeight="60"/></Text>
      <Text Name="Fitted" Size="100 10" Text="Far more than fits into one line">
        <ContentFitter Fit="Height"/><LayoutMaxSize MaxHeight="60"/></Text>
    </Object>
    <Text Name="Alone" Size="100 10" Text="Far more than fits into one line">
      <ContentFitter Fit="Height"/><LayoutMaxSize MaxHeight="60"/></Text>
    <Text Name="Wide" Size="10" Wrap="false" Text="Far more than fits into that">
      <ContentFitter Fit="Width"/><LayoutMaxSize MaxWidth="200"/></Text></Object>)",
                             &RootCanvas());
  Advance(0.1s);
  const auto heightOf = [&](std::string_view path) {
    return scene.Find(path)->GetTransform().Size().y;
  };
  const Text& text = scene.Find("Column/Free")->RequireComponent<Text>();
  // The height when wrapped at a width of 100, against that of a single line, for which the width
  // is unbounded.
  const float lines = text.PreferredSize(100).y;
  const float line = text.PreferredSize(std::numeric_limits<float>::infinity()).y;
  // The limit of 60 has to lie between one line and the wrapped text, or the checks below would
  // pass without it doing anything.
  ASSERT_LT(line, 60);
  ASSERT_GT(lines, 60);
  EXPECT_EQ(heightOf("Column/Free"), lines);
  for (const std::string_view held : {"Column/Held", "Column/Fitted", "Alone"})
    EXPECT_EQ(heightOf(held), 60) << held;
  EXPECT_EQ(scene.Find("Wide")->GetTransform().Size().x, 200);

  for (const std::string_view shorter : {"Column/Fitted", "Alone"}) {
    Text& fitted = scene.Find(shorter)->RequireComponent<Text>();
    fitted.SetText("Hi");
    Advance(0.1s);
    // Down from 60 to the height of the short text: the limit is a ceiling, not a fixed size.
    EXPECT_EQ(heightOf(shorter), fitted.PreferredSize(100).y) << shorter;
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A banner that comes in lays the canvases out anew; the moved object goes back to its place, and
// only where the game may show one.
TEST_F(ViewUtilitiesTest, ASwappedObjectKeepsItsPlaceWhenABannerComes) {
  // Only the permission differs between the passes; the shown height stays 0, so no real banner
  // plays a part.
  struct Banners : IBannerRules {
    bool CanShowCoreBanner() const override { return Allowed; }
    float ShownBannerHeight() const override { return 0; }
    bool Allowed = false;
  } banners;
  ContainerBuilder builder;
  builder.RegisterInstance<IBannerRules>(banners);
  const Owned<Container> container = builder.Build();
  for (const bool allowed : {false, true}) {
    banners.Allowed = allowed;
    SceneObject& scene = Build(R"(<Object>
      <Canvas Name="From"><Object Name="Moved" Size="100" Position="0 300"><CanvasSwap CanvasTarget="To"/></Object></Canvas>
      <Canvas Name="To" ReferenceResolution="540 1080"/></Object>)");
    // Injected by hand before any time passes, so that the swap finds the rules when it runs.
    scene.GetComponentInChildren<CanvasSwap>()->Inject(*container);
    Advance(0.3s);
    Transform& moved = scene.Find("To/Moved")->GetTransform();
    const Vec3 place = moved.LocalPosition();
    // Stands in for a new layout: the object is pushed 80 up from where the swap put it.
    moved.SetLocalPosition(place + Vec3{0, 80, 0});
    Advance(0.2s);
    // Where a banner is allowed the push is undone; where it is not, the object stays 80 higher.
    const Vec3 expected = allowed ? place : place + Vec3{0, 80, 0};
    EXPECT_EQ(moved.LocalPosition(), expected) << allowed;
    scene.Destroy();
  }
}

TEST_F(ViewUtilitiesTest, AnObjectIsNotMovedToACanvasWithNoPlaceForIt) {
  SceneObject& scene = Build(R"(<Object>
    <Canvas Name="From"><Object Name="Moved" Size="100" Position="20 300">
      <CanvasSwap CanvasTarget="Folded/To"/></Object></Canvas>
    <Canvas Name="Folded"><Canvas Name="To"/></Canvas></Object>)");
  Advance(0.1s);
  // Folded to nothing after the scene has started but before the swap: at a scale of 0 no point on
  // the screen has a local position in this canvas.
  scene.Find("Folded/To")->GetTransform().SetLocalScale(Vec3{0});
  Advance(0.3s);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(
                                "Failed to convert screen position to local position.")));
  // The object does hang under the other canvas, but keeps the local position from the markup,
  // since none could be worked out for it.
  EXPECT_EQ(scene.Find("Folded/To/Moved")->GetTransform().LocalPosition(), (Vec3{20, 300, 0}));
  log.Clear();
}

}  // namespace
}  // namespace tessary::puzzle
