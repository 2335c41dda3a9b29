/*
 * Checks that the areas a renderer reports as changed take in each pixel that really changed, and
 * that hidden changes are not reported. A full picture of each frame is compared with the one
 * before and with a kept picture in which only the reported areas are drawn again. The calls have
 * an order: change the scene, run a frame of the loop, render, and only then ask for Changes or
 * IsCovered. The constructor draws one frame so that the first change has something to differ
 * from.
 */
#include <functional>

#include "platform/engine/draw/box.h"
#include "platform/engine/draw/rasteriser.h"
#include "platform/engine/support/draw_test.h"

namespace tessary {
namespace {

class DamageTest : public DrawTest {
 public:
  // These two are public because the functions in the table of changes reach them through a
  // DamageTest reference, which a derived test may not do with protected members.
  SceneObject& Get(std::string_view name) { return *root->Find(name); }
  Box& BoxOf(std::string_view name) { return Get(name).RequireComponent<Box>(); }

 protected:
  DamageTest() {
    // Sheet comes last and is opaque, so it lies on top and covers 30 units each way from the
    // middle. Hidden is wholly under it, Other partly, and Tile and Spare lie outside.
    root = &BuildCanvas(R"(
      <Box Name="Back" Color="#226"/>
      <Box Name="Tile" Size="10" Position="-35 35" Radius="3" Color="#F80"/>
      <Box Name="Hidden" Size="10" Position="0 0" Color="#0F0"/>
      <Box Name="Other" Size="12" Position="-30 30" Color="#08F"/>
      <Box Name="Spare" Size="8" Position="35 -35" Color="#FFF" Active="false"/>
      <Box Name="Sheet" Size="60" Position="0 0" Radius="6" Color="#FFE"/>)");
    Draw();
  }

  // One frame, drawn in full.
  Bitmap Draw() {
    loop.RunFrame();
    return Rasterise(renderer.Render());
  }

  // Pixels that differ between the two pictures and lie outside every changed area.
  static int MissedPixels(const Bitmap& before, const Bitmap& after, const Damage& changes) {
    // With Everything set the whole picture is drawn again, so no pixel can be missed.
    if (changes.Everything) return 0;
    int missed = 0;
    for (int y = 0; y < after.Height(); ++y) {
      for (int x = 0; x < after.Width(); ++x) {
        const bool isMarked = std::ranges::any_of(changes.Areas, [&](const PixelRect& area) {
          // Right and Bottom are the first column and row past the area.
          return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
        });
        missed += !isMarked && before.At(x, y) != after.At(x, y);
      }
    }
    return missed;
  }

  SceneObject* root = nullptr;
};

TEST_F(DamageTest, AFrameMarksAllThatChangedInItAndOnlyWhatCanBeSeen) {
  enum class Expect { Nothing, Part, Everything };
  // Hidden is 10 wide. At (5, -5) it is still under Sheet, so nothing visible changes, while at
  // (40, 0) it spans 35 to 45 and comes into view.
  const struct {
    const char* What;
    std::function<void(DamageTest&)> Change;
    Expect Result;
  } cases[] = {
      // Each change builds on the ones before it.
      {"nothing", [](DamageTest&) {}, Expect::Nothing},
      {"a move", [](DamageTest& t) { t.Get("Tile").GetTransform().SetAnchoredPosition({-20, 40}); },
       Expect::Part},
      {"a colour", [](DamageTest& t) { t.BoxOf("Tile").SetColor(Color::White()); }, Expect::Part},
      {"a move under the sheet",
       [](DamageTest& t) { t.Get("Hidden").GetTransform().SetAnchoredPosition({5, -5}); },
       Expect::Nothing},
      {"a move out from under it",
       [](DamageTest& t) { t.Get("Hidden").GetTransform().SetAnchoredPosition({40, 0}); },
       Expect::Part},
      {"one shown", [](DamageTest& t) { t.Get("Spare").SetActive(true); }, Expect::Part},
      {"one hidden", [](DamageTest& t) { t.Get("Tile").SetActive(false); }, Expect::Part},
      {"the sheet thinned", [](DamageTest& t) { t.BoxOf("Sheet").SetAlpha(0.5f); }, Expect::Part},
      {"two swapped", [](DamageTest& t) { t.Get("Other").SetSiblingIndex(1); }, Expect::Everything},
      {"a new screen size", [](DamageTest&) { Screen::Resize({100, 120}); }, Expect::Everything},
  };
  // A picture kept from frame to frame, in which only the changed areas are drawn again.
  Bitmap kept = Rasterise(renderer.Render());
  for (const auto& [what, change, expected] : cases) {
    SCOPED_TRACE(what);
    // Taken before the change, since the next render replaces the frame it is drawn from.
    const Bitmap before = Rasterise(renderer.Render());
    change(*this);
    loop.RunFrame();
    const DrawList& frame = renderer.Render();
    const Bitmap after = Rasterise(frame);
    const Damage& changes = renderer.Changes();
    EXPECT_EQ(changes.IsEmpty(), expected == Expect::Nothing);
    EXPECT_EQ(changes.Everything, expected == Expect::Everything);
    EXPECT_EQ(MissedPixels(before, after, changes), 0);
    // A new bitmap is needed because the size of the frame may have changed, as it does in the
    // last case.
    if (changes.Everything) kept = Bitmap(frame.Size);
    for (const PixelRect& area : changes.Everything
                                     ? std::vector<PixelRect>{{0, 0, frame.Size.x, frame.Size.y}}
                                     : changes.Areas)
      RasteriseArea(frame, area, kept);
    // The kept picture carries over from case to case, so an area missed earlier would still show
    // here.
    EXPECT_TRUE(kept == after);
    // The next frame, with nothing new, draws nothing.
    Draw();
    EXPECT_TRUE(renderer.Changes().IsEmpty());
  }
}

TEST_F(DamageTest, OnlyAnOpaqueCoverHidesWhatLiesUnderIt) {
  EXPECT_TRUE(renderer.IsCovered(BoxOf("Hidden")));
  EXPECT_FALSE(renderer.IsCovered(BoxOf("Tile")));
  EXPECT_FALSE(renderer.IsCovered(BoxOf("Sheet")));

  // Even a slight transparency lets what lies below show through, so it no longer counts as
  // covered.
  BoxOf("Sheet").SetAlpha(0.9f);
  Draw();
  EXPECT_FALSE(renderer.IsCovered(BoxOf("Hidden")));
  BoxOf("Sheet").SetAlpha(1);
  // The box itself is opaque again, but a gradient to a half-clear colour is enough to end the
  // cover.
  BoxOf("Sheet").SetGradient(Color::White().WithAlpha(0.5f));
  Draw();
  EXPECT_FALSE(renderer.IsCovered(BoxOf("Hidden")));
}

TEST(DamageAreas, TouchingAreasJoinAndSeparateOnesStayApart) {
  Damage damage;
  damage.Add({0, 0, 10, 10});
  damage.Add({50, 50, 60, 60});
  // Shares only the edge at x = 10 with the first area, which is enough to join them into {0, 0,
  // 20, 10}. The joined area goes to the end of the list, behind the separate one.
  damage.Add({10, 0, 20, 5});
  // Has no width and is ignored. Otherwise the joined area would reach down to 20.
  damage.Add({5, 5, 5, 20});
  ASSERT_EQ(damage.Areas.size(), 2u);
  EXPECT_EQ(damage.Areas[0], (PixelRect{50, 50, 60, 60}));
  EXPECT_EQ(damage.Areas[1], (PixelRect{0, 0, 20, 10}));
  // Overlaps both areas, so all three become one.
  damage.Add({15, 8, 55, 52});
  EXPECT_EQ(damage.Areas, (std::vector<PixelRect>{{0, 0, 60, 60}}));
}

}  // namespace
}  // namespace tessary
