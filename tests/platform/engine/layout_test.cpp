/*
 * Checks where layout puts objects by building markup on a canvas, changing a size, a text or the
 * window, and running a frame. Placed reads the result in canvas units from the parent's top left
 * corner, and ScreenRectOf gives it in pixels. The expected numbers follow from padding, spacing
 * and shares, so a change to any of these rules shows up as a shifted rectangle. The last two
 * tests change the widest canvas shape, which is set on Screen and not on the canvas.
 */
#include "platform/engine/draw/screen.h"
#include "platform/engine/support/ui_test.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace tessary {
namespace {

class LayoutTest : public UiTest {
 protected:
  // Left, top, width and height within the parent, rounded.
  std::vector<int> Placed(std::string_view name) const {
    // Local y grows upwards, so the top is measured down from the parent's upper edge to the box's
    // upper edge.
    const RectTransform& rect = Named(name).GetTransform();
    const Rect box = rect.LocalRect().Moved(Vec2{rect.LocalPosition()});
    const Rect& frame = Named(name).Parent()->GetTransform().LocalRect();
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(box.Min.x - frame.Min.x), round(frame.Max.y - box.Max.y), round(box.Width()),
            round(box.Height())};
  }
  float Height(std::string_view name) const { return Named(name).GetTransform().Size().y; }
};

using testing::ElementsAre;

// Of 1000 units, padding takes 40, two gaps 20 and Icon 100, which leaves 840. Middle has one
// share and Wide two, so they get 280 and 560. Back is left out of the row and fills it instead,
// and adds no gap. Wide's fixed height of 50 is centred: 20 + (160 - 50) / 2 = 75.
TEST_F(LayoutTest, RowSharesSpareRoomAndFollowsItsChildren) {
  Show(R"(<Row Name="Row" Size="1000 200" Padding="20" Spacing="10">
            <Object Name="Back"><LayoutElement IgnoreLayout="true"/></Object>
            <Object Name="Icon" Size="100 100"/>
            <Object Name="Middle"/>
            <Object Name="Wide" Size="* 50"><LayoutElement FlexibleWidth="2"/></Object>
          </Row>)");
  EXPECT_THAT(Placed("Back"), ElementsAre(0, 0, 1000, 200));
  EXPECT_THAT(Placed("Icon"), ElementsAre(20, 50, 100, 100));
  EXPECT_THAT(Placed("Middle"), ElementsAre(130, 20, 280, 160));
  EXPECT_THAT(Placed("Wide"), ElementsAre(420, 75, 560, 50));

  Named("Middle").SetActive(false);
  Named("Icon").GetTransform().SetSize({200, 100});
  loop.RunFrame();
  // A hidden child gives up its share and its gap: 960 - 200 - 10 = 750, starting at 20 + 200 + 10
  // = 230.
  EXPECT_THAT(Placed("Wide"), ElementsAre(230, 75, 750, 50));
}

TEST_F(LayoutTest, NestedFittersFollowAWrappedTextInOneFrameAndThenRest) {
  Show(R"(<Column Name="Card" Size="400 0" Padding="10" Spacing="5"><ContentFitter/>
            <Column Name="Inner"><ContentFitter/>
              <Text Name="Body" Text="word"><ContentFitter/></Text>
            </Column>
            <Object Name="Ok" Size="100 50"/>
          </Column>)");
  const float line = Height("Body");
  // The 75 is Card's padding of 20, the gap of 5 and Ok's height of 50. Ok therefore starts at 10
  // + Body + 5 below the top.
  EXPECT_FLOAT_EQ(Height("Card"), line + 75);

  Get<Text>("Body").SetText("some more words that need more than one line here");
  loop.RunFrame();
  EXPECT_GT(Height("Body"), 2 * line);
  EXPECT_FLOAT_EQ(Height("Card"), Height("Body") + 75);
  EXPECT_NEAR(Placed("Ok")[1], Height("Body") + 15, 1);

  // A layout at rest must not write anything, or the revision would move on and each frame would
  // count as a change.
  const auto revision = World::Revision();
  loop.Advance(0.1s);
  EXPECT_EQ(World::Revision(), revision);
}

TEST_F(LayoutTest, GridWrapsAndAspectFitterFollowsItsParent) {
  Show(R"(<Grid Name="Grid" Size="350 0" CellSize="100 80" Spacing="10 10"><ContentFitter/>
            <Object/><Object/><Object Name="Third"/><Object Name="Fourth"/>
          </Grid>
          <Object Name="Frame" Size="400 100"><AspectFitter Name="Picture" Ratio="2"/></Object>)");
  // Three columns need 3 * 100 + 2 * 10 = 320 of the 350 units, and the 30 left over are split
  // into 15 on each side. Third starts at 15 + 2 * 110 = 235, and Fourth wraps to 80 + 10 = 90.
  EXPECT_THAT(Placed("Third"), ElementsAre(235, 0, 100, 80));
  EXPECT_THAT(Placed("Fourth"), ElementsAre(15, 90, 100, 80));
  EXPECT_EQ(Height("Grid"), 170);
  EXPECT_THAT(Placed("Picture"), ElementsAre(100, 0, 200, 100));

  Named("Frame").GetTransform().SetSize({400, 400});
  // RebuildNow brings the new size through without a frame. The width is now the limit: 400 / 2 =
  // 200 high, centred in 400.
  Layout::RebuildNow(Named("Picture"));
  EXPECT_THAT(Placed("Picture"), ElementsAre(0, 100, 400, 200));
}

// A landscape window shows the interface in a centred column of the widest shape set, at its full
// height; a backdrop that fills the window's sides reaches beyond the column, and follows a resize.
TEST_F(LayoutTest, AWindowWiderThanTheWidestShapeHoldsTheCanvasInACentredColumn) {
  Screen::Resize({1920, 1080});
  Screen::SetWidestCanvasAspect(3.0f / 4);
  Show(R"(<Box Name="Backdrop"><FillWindowSides/></Box>
          <Object Name="Corner" Anchor="TopLeft" Size="100"/>)");
  // The column is 1080 * 3 / 4 = 810 pixels wide and starts at (1920 - 810) / 2 = 555. Corner's
  // 100 units are 50 pixels, as the canvas has two units to a pixel.
  EXPECT_EQ(ScreenRectOf(*canvas), (Rect{{555, 0}, {1365, 1080}}));
  EXPECT_EQ(ScreenRectOf(Named("Backdrop")), (Rect{{0, 0}, {1920, 1080}}));
  EXPECT_EQ(ScreenRectOf(Named("Corner")).Min, (Vec2{555, 1030}));

  for (const IVec2 window : {IVec2{2400, 1080}, IVec2{540, 1080}}) {
    Screen::Resize(window);
    loop.RunFrame();
    EXPECT_EQ(ScreenRectOf(Named("Backdrop")), (Rect{{0, 0}, Vec2{window}})) << window.x;
  }
  EXPECT_EQ(ScreenRectOf(*canvas), (Rect{{0, 0}, {540, 1080}}));
}

// Within a layer that leaves room below it, a backdrop that reaches to the window's foot covers
// the whole window as the room comes and goes and the window changes; scenery keeps its height.
TEST_F(LayoutTest, ABackdropToTheWindowsFootCoversTheRoomThatItsLayerLeavesBelow) {
  Screen::Resize({1920, 1080});
  Screen::SetWidestCanvasAspect(3.0f / 4);
  Show(R"(<Object Name="Layer" Margin="0 0 0 150">
            <Object Name="Popup"><Box Name="Backdrop"><FillWindowSides ToWindowFoot="true"/></Box></Object>
            <Box Name="Scenery"><FillWindowSides/></Box>
          </Object>)");
  EXPECT_EQ(ScreenRectOf(Named("Backdrop")), (Rect{{0, 0}, {1920, 1080}}));
  // The margin of 150 units below the layer is 75 pixels; only the backdrop set to reach the
  // window's foot goes past it.
  EXPECT_EQ(ScreenRectOf(Named("Scenery")), (Rect{{0, 75}, {1920, 1080}}));

  RectTransform& layer = Named("Layer").GetTransform();
  for (const float room : {0.0f, 300.0f}) {
    layer.SetOffsets({0, room}, layer.OffsetMax());
    loop.RunFrame();
    EXPECT_EQ(ScreenRectOf(Named("Backdrop")), (Rect{{0, 0}, {1920, 1080}})) << room;
    EXPECT_EQ(ScreenRectOf(Named("Scenery")).Min.y, room / 2) << room;
  }
  Screen::Resize({540, 1080});
  loop.RunFrame();
  EXPECT_EQ(ScreenRectOf(Named("Backdrop")), (Rect{{0, 0}, {540, 1080}}));
}

}  // namespace
}  // namespace tessary
