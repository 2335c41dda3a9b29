/*
 * Checks the renderer by what ends up on screen, and the atlas on its own. Renderer tests build a
 * scene from markup, change one thing and read back the colour of a pixel, the names of the
 * graphics under a point or a whole bitmap. Atlas tests open a frame with BeginFrame and ask Get
 * for a picture by key, handing it a function that makes the picture. That function counts its
 * calls or paints a known colour, which tells whether a picture was kept, made anew or
 * overwritten.
 */
#include "platform/engine/draw/box.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/rasteriser.h"
#include "platform/engine/support/draw_test.h"

namespace tessary {
namespace {

class RendererTest : public DrawTest {
 protected:
  // Joins the names in the order GraphicsAt gives them, so with one-letter names a single string
  // checks both which graphics were hit and which lies in front.
  std::string NamesAt(Vec2 screen) {
    std::string names;
    for (const Graphic* graphic : renderer.GraphicsAt(screen)) names += graphic->Object().Name();
    return names;
  }
};

TEST_F(RendererTest, CanvasHoldsTheWholeDesignOnEveryShapeOfScreen) {
  const RectTransform& canvas = Build("<Canvas/>").GetTransform();
  // Each screen gets two units per pixel, but for different reasons. At 540x1260 the width decides
  // (1080 / 540 = 2) and the canvas grows taller; at 810x1080 the height decides (2160 / 1080 = 2)
  // and it grows wider. Neither side falls below 1080x2160.
  for (const auto& [screen, size] : {std::pair{IVec2{540, 1080}, Vec2{1080, 2160}},
                                     {{540, 1260}, {1080, 2520}},
                                     {{810, 1080}, {1620, 2160}}}) {
    Screen::Resize(screen);
    EXPECT_EQ(canvas.Size(), size);
    EXPECT_EQ(canvas.WorldRect(), Screen::Bounds());
  }
}

TEST_F(RendererTest, TheWorldSortsByOrderThenDepthAndOverlaysComeLast) {
  SceneObject& root = Build(R"(<Object>
    <Camera Name="Camera"/>
    <Box Name="Near" Size="4" Position="0 0 -1" Color="#F00"/>
    <Box Name="Far" Size="4" Color="#0F0"/>
  </Object>)");
  EXPECT_EQ(ColorAt(50, 50), "FF0000");
  // A smaller z is nearer to the viewer: Far at -2 now covers Near at -1. The sorting order set
  // next outweighs that depth.
  root.Find("Far")->GetTransform().SetPosition(Vec3{0, 0, -2});
  EXPECT_EQ(ColorAt(50, 50), "00FF00");
  root.Find("Near")->RequireComponent<Box>().SetSortingOrder(1);
  EXPECT_EQ(ColorAt(50, 50), "FF0000");

  Canvas& overlay = BuildCanvas("<Box Name='Cover' Color='#00F'/>").RequireComponent<Canvas>();
  // An order of -5 is below both boxes' orders, yet the overlay still covers them, so its order is
  // not weighed against the world's.
  overlay.SetSortingOrder(-5);
  EXPECT_EQ(ColorAt(50, 50), "0000FF");
  overlay.SetEnabled(false);
  EXPECT_EQ(ColorAt(50, 50), "FF0000");
}

// A culling mask has one bit per layer: 1 shows layer 0, and 8 (1 << 3) shows layer 3. The main
// camera stands at x = 1 with ten pixels to a unit, so pixel 40 is world x = 0 and pixel 100 is 1
// + 50 / 10 = 6.
TEST_F(RendererTest, ACameraShowsItsLayersAndCanBeCapturedWhileDisabled) {
  SceneObject& root = Build(R"(<Object>
    <Camera Name="Main" CullingMask="1" Background="#00F" Position="1 0"/>
    <Object Name="Hidden"><Camera CullingMask="8" Enabled="false"/></Object>
    <Box Name="Seen" Size="2" Color="#F00"/>
    <Box Name="Unseen" Size="4" Layer="3" Color="#0F0"/>
  </Object>)");
  EXPECT_EQ(ColorAt(40, 50), "FF0000");
  // Pixel 55 is world x = 1.5, beyond Seen's edge at 1 but within Unseen's at 2. Blue there proves
  // that layer 3 was left out, not merely hidden behind Seen.
  EXPECT_EQ(ColorAt(55, 50), "0000FF");
  EXPECT_EQ(ScreenRectOf(*root.Find("Seen")), (Rect{{30, 40}, {50, 60}}));
  EXPECT_NEAR(Camera::Main()->ScreenToWorldPoint({100, 100}).x, 6, 1e-4);

  const Bitmap picture = renderer.Capture(root.Find("Hidden")->RequireComponent<Camera>());
  EXPECT_EQ(ColorAt(picture, 50, 50), "00FF00");
  // The captured camera has no background set, so the corner that no box reaches stays
  // transparent.
  EXPECT_EQ(picture.At(0, 0).A, 0);
}

TEST_F(RendererTest, ACameraCanvasFollowsItsCamera) {
  SceneObject& root = Build(R"(<Object>
    <Camera Name="Eye"/>
    <Canvas Name="Ui" Mode="Camera" Camera="Eye" ReferenceResolution="100 100">
      <Box Name="Corner" Anchor="TopLeft" Size="10"/>
    </Canvas>
  </Object>)");
  root.Find("Eye")->GetTransform().SetPosition(Vec2{30, -7});
  Camera::Main()->SetOrthographicSize(20);
  loop.Advance(0.1s);
  // The box covers pixels 0 to 9, one unit to a pixel, although the camera has moved and zoomed.
  // ColorAt counts y from the top, whereas NamesAt takes a screen point with y from the bottom,
  // hence 95 for the same corner.
  EXPECT_EQ(ColorAt(9, 9), "FFFFFF");
  EXPECT_EQ(ColorAt(10, 10), "000000");
  EXPECT_EQ(NamesAt({5, 95}), "Corner");
}

// Outer's mask leaves x 20 to 80 and Inner's y 40 to 60, and A shows only where both allow it.
// Free has a canvas with its own sorting, which takes B out of both masks, and a group that
// ignores the alpha and the raycast setting of those above.
TEST_F(RendererTest, GroupsAndMasksNestForDrawingAndForThePointer) {
  SceneObject& canvas = BuildCanvas(R"(
    <Object Name="Outer" Size="60"><RectMask/><CanvasGroup Alpha="0.5"/>
      <Object Name="Inner" Size="100 20"><RectMask/><CanvasGroup Alpha="0.4"/>
        <Box Name="A" Size="100"/>
        <Object Name="Free"><Canvas OverrideSorting="true" SortingOrder="1"/><CanvasGroup IgnoreParentGroups="true"/>
          <Box Name="B" Anchor="Left" Size="30"/>
        </Object>
      </Object>
    </Object>
    <Box Name="C" Color="clear"/>)");
  // The alphas multiply: 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51, which is 33 in hex.
  EXPECT_EQ(ColorAt(50, 50), "333333");
  EXPECT_EQ(ColorAt(85, 50), "000000");
  EXPECT_EQ(ColorAt(50, 30), "000000");
  EXPECT_EQ(ColorAt(5, 50), "FFFFFF");
  // B comes first by its sorting order, then C as the later sibling of Outer, then A. C is hit
  // although its clear colour draws nothing.
  EXPECT_EQ(NamesAt({25, 50}), "BCA");
  EXPECT_EQ(NamesAt({85, 50}), "C");

  canvas.Find("Outer")->RequireComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(NamesAt({25, 50}), "BC");
  canvas.FindDescendant("B")->Destroy();
  EXPECT_EQ(NamesAt({25, 50}), "C");
}

TEST_F(RendererTest, AFrameIsRenderedOnlyAfterAChangeAndEndsSharp) {
  SceneObject& canvas = BuildCanvas(R"(<Box Name="Card" Size="80" Radius="9">
    <Image Name="Icon" Size="30" Sprite="icon:star" Color="#F00"/>
    <Text Name="Label" Text="Sharp" FontSize="17"/>
  </Box>)");
  loop.Advance(0.1s);
  // Box, icon and text come out as one batch, so nothing among them may force a change of texture
  // or state.
  EXPECT_EQ(renderer.Render().Batches.size(), 1U);
  loop.Advance(1s);
  EXPECT_FALSE(renderer.IsOutOfDate());

  canvas.Find("Card")->GetTransform().SetLocalScale(1.07f);
  // The first frame after a change of scale still differs from a capture, and the second matches
  // it to the pixel. The renderer must therefore stay out of date for one more frame after the
  // change, and then come to rest.
  EXPECT_FALSE(Rasterise(renderer.Render()) == renderer.Capture());
  EXPECT_TRUE(Rasterise(renderer.Render()) == renderer.Capture());
  EXPECT_FALSE(renderer.IsOutOfDate());
}

TEST(AtlasTest, ForgetsWhatIsNoLongerShownButKeepsWhatOneFrameNeeds) {
  Atlas atlas;
  int made = 0;
  const auto showFrame = [&](std::uint64_t first, std::uint64_t count) {
    atlas.BeginFrame();
    for (std::uint64_t i = first; i < first + count; ++i) {
      atlas.Get({1, i}, [&] { return ++made, Stamp{Bitmap({256, 256})}; });
    }
  };
  // Every frame shows a picture that no other frame shows, so without forgetting, 400 pictures of
  // 256x256 would pile up.
  for (std::uint64_t frame = 0; frame < 400; ++frame) showFrame(frame, 1);
  EXPECT_LE(atlas.PageCount(), 3U);

  // Two frames let the thirty pictures settle before counting starts. After that a single remake
  // would mean that pictures needed in the same frame push each other out.
  for (int frame = 0; frame < 2; ++frame) showFrame(100, 30);
  made = 0;
  for (int frame = 0; frame < 3; ++frame) showFrame(100, 30);
  EXPECT_EQ(made, 0);
}

// New pictures take the rows of those that have not been shown for a while, joined where they are
// too low, so that a page stops growing once what is shown in turn fits on it.
TEST(AtlasTest, TakesTheRowsOfWhatIsNoLongerShownBeforeAPageGrows) {
  Atlas atlas;
  int made = 0;
  const auto get = [&](std::uint64_t variant, glm::ivec2 size, Pixel colour = {}) {
    return atlas.Get({1, variant}, [&] { return ++made, Stamp{Bitmap(size, colour)}; });
  };
  // A region holds fractions of the page, so its pixel depends on the page's present size. Regions
  // may be kept in a list here only because the page already has its full height.
  const auto colourAt = [](const AtlasRegion& region) {
    const glm::ivec2 at = region.TopLeft * glm::vec2(region.Page->Pixels.Size());
    return region.Page->Pixels.At(at.x, at.y);
  };
  // Eight to a shelf of 64 rows fill a whole page.
  atlas.BeginFrame();
  for (std::uint64_t i = 0; i < 248; ++i) get(i, {240, 60});
  const std::shared_ptr<Texture> page = get(0, {240, 60}).Page;
  ASSERT_EQ(page->Pixels.Height(), Atlas::kPageSize);
  // The first shelf goes on being shown, and the rest not.
  for (int frame = 0; frame < 200; ++frame) {
    atlas.BeginFrame();
    get(0, {240, 60});
  }

  made = 0;
  const Pixel tall{9, 8, 7, 255}, low{1, 2, 3, 255};
  std::vector<AtlasRegion> taken;
  // With a rim of one pixel on each side a tall picture needs 252 rows, so four old shelves of 64
  // are joined for it. The 24 tall ones take 3 * 4 = 12 shelves and the 80 low ones 10, which fits
  // in the 30 shelves no longer shown.
  for (std::uint64_t i = 0; i < 24; ++i) taken.push_back(get(1000 + i, {240, 250}, tall));
  for (std::uint64_t i = 0; i < 80; ++i) taken.push_back(get(2000 + i, {240, 60}, low));
  EXPECT_EQ(made, 104);
  EXPECT_EQ(atlas.PageCount(), 1U);
  EXPECT_EQ(page->Pixels.Height(), Atlas::kPageSize);
  for (std::size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].Page, page);
    EXPECT_EQ(colourAt(taken[i]), i < 24 ? tall : low) << i;
  }
  // What was shown all along stays; what lay where the new pictures went is made again if asked.
  made = 0;
  get(0, {240, 60});
  EXPECT_EQ(made, 0);
  get(100, {240, 60});
  EXPECT_EQ(made, 1);
}

TEST(AtlasTest, APageGrowsWithWhatItHoldsAndKeepsFindingWhatIsOnIt) {
  Atlas atlas;
  atlas.BeginFrame();
  const auto colourAt = [](const AtlasRegion& region) {
    const glm::ivec2 at = region.TopLeft * glm::vec2(region.Page->Pixels.Size());
    return region.Page->Pixels.At(at.x, at.y);
  };
  std::vector<Pixel> colours;
  for (std::uint8_t i = 0; i < 40; ++i) {
    colours.push_back({i, 100, 200, 255});
    atlas.Get({1, i}, [&] { return Stamp{Bitmap({240, 60}, colours.back())}; });
  }
  ASSERT_EQ(atlas.PageCount(), 1U);
  const auto& page = atlas.Get({1, 0}, [] { return Stamp{}; }).Page;
  EXPECT_GT(page->Pixels.Height(), Atlas::kFirstPageHeight);
  EXPECT_LT(page->Pixels.Height(), Atlas::kPageSize);
  // The regions are asked for again because growth changes their fractions. The empty Stamp would
  // betray itself by a wrong colour if a picture were made a second time.
  for (std::uint8_t i = 0; i < 40; ++i) {
    EXPECT_EQ(colourAt(atlas.Get({1, i}, [] { return Stamp{}; })), colours[i]);
  }
  // The white spot has a constant position in fractions, so it must still be white after the page
  // has grown.
  const glm::ivec2 white = glm::vec2(Atlas::kWhiteUv) * glm::vec2(page->Pixels.Size());
  EXPECT_EQ(page->Pixels.At(white.x, white.y), (Pixel{255, 255, 255, 255}));
}

TEST(AtlasTest, APageOnTheCardAloneTakesPastesAndGrowsWithoutPixels) {
  Atlas atlas;
  atlas.BeginFrame();
  const Pixel first{1, 2, 3, 255}, second{4, 5, 6, 255};
  const auto placeOf = [](const AtlasRegion& region) {
    // Rounding removes the float error of dividing by the page's size and multiplying back; plain
    // truncation could land one pixel short.
    return glm::ivec2(glm::round(region.TopLeft * glm::vec2(region.Page->Size())));
  };
  const AtlasRegion kept = atlas.Get({1, 1}, [&] { return Stamp{Bitmap({30, 20}, first)}; });
  const std::shared_ptr<Texture> page = kept.Page;
  // As the window leaves it once it has the page.
  page->CardSize = page->Pixels.Size();
  // CardSize has to be copied before this, since emptying the bitmap loses the size.
  page->Pixels = Bitmap();
  page->IsOnCardOnly = true;

  // Tall enough that the page grows.
  const AtlasRegion region = atlas.Get({1, 2}, [&] { return Stamp{Bitmap({40, 240}, second)}; });
  EXPECT_EQ(region.Page, page);
  EXPECT_TRUE(page->Pixels.IsEmpty());
  EXPECT_GT(page->Size().y, Atlas::kFirstPageHeight);
  // Only the second picture waits as a paste; the first was written into the bitmap before the
  // page moved to the card.
  ASSERT_EQ(page->Pastes.size(), 1U);
  const Paste& paste = page->Pastes.front();
  // The picture and its rim, where the region says.
  EXPECT_EQ(paste.Pixels.Size(), glm::ivec2(42, 242));
  EXPECT_EQ(placeOf(region), paste.At + 1);
  for (const glm::ivec2 at : {glm::ivec2{0, 0}, {41, 241}, {20, 120}})
    EXPECT_EQ(paste.Pixels.At(at.x, at.y), second);
  // What lay on the page before keeps its pixels' place as the page grows.
  EXPECT_EQ(placeOf(atlas.Get({1, 1}, [] { return Stamp{}; })), glm::ivec2(1, 4));
}

}  // namespace
}  // namespace tessary
