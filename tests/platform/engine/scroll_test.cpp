/*
 * Checks scrolling by finger, wheel and code, then a list that builds cells only for the rows in
 * view. Gestures are given in screen pixels and offsets come back in canvas units, two to a pixel,
 * so a drag of 120 moves the content by 240. Tests send input, let time pass with the loop, and
 * read the offset or count clicks. The list tests are themselves the delegate that tells the list
 * its row count, row sizes and cells.
 */
#include "platform/engine/support/ui_test.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/scroll/scroll_list.h"

namespace tessary {
namespace {

// The screen has half as many pixels as the canvas has units.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    Show(R"(<ScrollView Name="View" Size="800 1000">
              <Column Name="Content"><ContentFitter/>
                <Button Name="Item" Size="* 600"/>
                <ScrollView Name="Strip" Size="* 300" Direction="Horizontal">
                  <Object Size="3000 *"/>
                </ScrollView>
                <Object Size="* 4100"/>
              </Column>
            </ScrollView>)");
  }
  ScrollView& View() const { return Get<ScrollView>("View"); }
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonAndAFlickGlidesToRest) {
  int clicks = 0;
  Get<Button>("Item").Clicked.Subscribe(owner, [&] { ++clicks; });

  // Once the drag has begun, the press belongs to the view, so lifting the finger over the button
  // makes no click. The rest of the way to beyond 500 comes from the glide alone.
  Drag(PointOn("Item"), {0, 120});
  EXPECT_NEAR(View().Offset(), 240, 1);
  Lift();
  loop.Advance(5s);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(View().Offset(), 500);
  EXPECT_EQ(View().Velocity(), 0);
}

// A list that moves by itself takes no tap on its rows while it moves and for a moment after, nor
// the click of a press that began before it moved; a finger's own scroll leaves it as it was, and
// a drag still moves it.
TEST_F(ScrollViewTest, AListThatMovesByItselfTakesNoTapUntilItHasSettled) {
  int clicks = 0;
  Get<Button>("Item").Clicked.Subscribe(owner, [&] { ++clicks; });
  // Worked out afresh for each touch, because the button moves with the content.
  const auto item = [this] { return PointOn("Item", {0.5f, 0.3f}); };

  View().SetOffset(100);
  Tap(item());
  EXPECT_THAT(EventSystem::Current().Tappable(), testing::IsEmpty());
  loop.Advance(0.2s);
  Tap(item());
  EXPECT_EQ(clicks, 0);
  loop.Advance(EventSystem::kSettling);
  Tap(item());
  EXPECT_EQ(clicks, 1);

  // The press starts on a resting list, and a full second passes after the jump. The click is
  // still lost, because the list moved while the finger was down.
  Finger(TouchPhase::Began, item());
  View().SetOffset(120);
  loop.Advance(1s);
  Finger(TouchPhase::Ended, item());
  EXPECT_EQ(clicks, 1);

  View().GlideTo(0);
  loop.Advance(0.1s);
  Tap(item());
  EXPECT_EQ(clicks, 1);
  const float gliding = View().Offset();
  Drag(item(), {0, 20});
  Finger(TouchPhase::Moved, Input::Current().PointerPosition());
  loop.Advance(0.2s);
  Lift();
  // The glide heads down towards 0 while the drag pushes up by 20 pixels, or 40 units. Ending
  // above the start shows that the finger took over from the glide.
  EXPECT_GT(View().Offset(), gliding + 20);
  loop.Advance(2s);
  Tap(item());
  EXPECT_EQ(clicks, 2);

  // The wheel and the finger are the player's own.
  Send(WheelEvent{item(), -0.5f});
  loop.Advance(0.2s);
  Tap(item());
  EXPECT_EQ(clicks, 3);
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsStart) {
  Drag(PointOn("View"), {0, -200});
  // The finger pulls 400 units past the start but the offset gives way by less than 300: beyond
  // its end the content follows with resistance.
  EXPECT_LT(View().Offset(), -50);
  EXPECT_GT(View().Offset(), -300);
  Lift();
  loop.Advance(1.5s);
  EXPECT_EQ(View().Offset(), 0);
}

TEST_F(ScrollViewTest, NestedViewsTakeTheirOwnDirectionAndTheWheelScrollsTheUprightOne) {
  Drag(PointOn("Strip"), {-150, 5});
  Lift();
  EXPECT_GT(Get<ScrollView>("Strip").Offset(), 250);
  EXPECT_EQ(View().Offset(), 0);

  Send(WheelEvent{PointOn("Strip"), -100});
  loop.Advance(2s);
  // The content is 600 + 300 + 4100 = 5000 high in a view of 1000, so the wheel stops at 4000,
  // without any springing past the end. It also leaves no made-up touches behind.
  EXPECT_EQ(View().Offset(), 4000);
  EXPECT_TRUE(Input::Current().Touches().empty());
}

class ScrollListTest : public UiTest, public IScrollListDelegate {
 protected:
  ScrollListTest() {
    Show(R"(<ScrollList Name="List" Size="800 1000"/>
            <ScrollListCell Name="Row" Active="false"/>
            <ScrollListCell Name="Header" Active="false"/>)");
    List().SetDelegate(owner, *this);
    loop.RunFrame();
  }
  ScrollList& List() const { return Get<ScrollList>("List"); }

  int GetNumberOfCells(ScrollList&) override { return rows; }
  float GetCellViewSize(ScrollList&, int) override { return 200; }
  ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int) override {
    // Row and Header are inactive patterns; the list hands back a cell of the same kind. Every
    // tenth row, counting from 0, is a Header.
    return list.GetCellView(
        *canvas->Find(dataIndex % 10 ? "Row" : "Header")->GetComponent<ScrollListCell>());
  }

  int rows = 1005;
};

TEST_F(ScrollListTest, KeepsOnlyTheRowsInViewAndReusesThemByKind) {
  EXPECT_EQ(List().EndDataIndex(), 4);
  // Steps of 4 in a window of five rows keep one row in view across each jump, so cells are both
  // kept and reused on the way to 500.
  for (int row = 0; row <= 500; row += 4) List().JumpToDataIndex(row);

  EXPECT_EQ(List().StartDataIndex(), 500);
  EXPECT_THAT(List().CellAt(500)->Object().Name(), testing::StartsWith("Header"));
  EXPECT_THAT(List().CellAt(501)->Object().Name(), testing::StartsWith("Row"));
  EXPECT_NEAR(ScreenRectOf(List().CellAt(500)->Object()).Max.y, PointOn("List", {0, 1}).y, 0.1);
  // Five rows fill the view; were cells not reused, the 126 jumps would leave far more children.
  EXPECT_LE(List().Content().Object().ChildCount(), 6);
}

TEST_F(ScrollListTest, ReloadsAtAFractionWhateverTheNewLength) {
  rows = 105;
  List().ReloadData(0.5f);
  // 105 rows of 200 are 21000 high, which leaves 20000 to scroll. Half of that is 10000, where row
  // 50 begins.
  EXPECT_EQ(List().StartDataIndex(), 50);
  EXPECT_FLOAT_EQ(List().Fraction(), 0.5f);

  rows = 0;
  List().ReloadData(0.5f);
  // An empty list is told by an end index below the start index, so a loop from start to end runs
  // zero times.
  EXPECT_LT(List().EndDataIndex(), List().StartDataIndex());
  EXPECT_EQ(List().Content().Object().GetComponentInChildren<ScrollListCell>(), nullptr);
}

}  // namespace
}  // namespace tessary
