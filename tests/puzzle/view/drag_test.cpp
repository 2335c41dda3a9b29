#include "puzzle/view/support/board_test.h"

namespace tessary::puzzle {
namespace {

class DragTest : public BoardTest {
 protected:
  DragTest() {
    Open("ABCDE");
    drag->OnTryDropTile.Subscribe(owner, [this] { ++attempts; });
  }

  void Hold(Vec2 from, Vec2 to) {
    Touch(TouchPhase::Began, from);
    Touch(TouchPhase::Moved, to);
    Advance(0.5s);
  }

  int attempts = 0;
};

TEST_F(DragTest, ATileGoesToACellToAnotherAndBackToTheRack) {
  game->Board.LetterAt({3, 1})->AddMultiplier(3);
  Carry(AtSlot(1), At({2, 2}));
  EXPECT_EQ(BoardText(), "B(2, 2)");
  EXPECT_EQ(RackText(), "A_CDE");

  Carry(At({2, 2}), At({3, 1}));
  EXPECT_EQ(BoardText(), "B(3, 1)");
  EXPECT_EQ(TextOf("Grid/Tiles//Points"), "3");

  Carry(At({3, 1}), AtSlot(4));
  EXPECT_EQ(BoardText(), "");
  EXPECT_EQ(RackText(), "ACDEB");
  EXPECT_EQ(targets->GetRackTiles().back()->GetScore(), 1);
}

TEST_F(DragTest, TheRackMakesRoomWhetherTheTilePassesTheSlotsOrJumps) {
  Carry(AtSlot(0), AtSlot(3));
  EXPECT_EQ(RackText(), "BCDAE");

  Hold(AtSlot(4), AtSlot(1));
  EXPECT_EQ(RackText(), "B_CDA");
  Touch(TouchPhase::Ended, AtSlot(1));
  EXPECT_EQ(RackText(), "BECDA");
}

// Dragged along the rack, a tile takes the gap along under it; once it leaves the rack the gap goes
// back to the slot that the tile came from, and opens again when it comes back. Each tile is drawn
// in the slot that holds it all the way.
TEST_F(DragTest, TheGapFollowsATileAlongTheRackAndGoesHomeWhenItLeaves) {
  const Vec2 from = AtSlot(1), along = AtSlot(3.2f), out = At({3, 3});
  const std::tuple<Vec2, std::string> path[] = {{AtSlot(1.4f), "A_CDE"}, {AtSlot(2.3f), "AC_DE"},
                                                {along, "ACD_E"},        {out, "A_CDE"},
                                                {along, "ACD_E"},        {out, "A_CDE"}};
  Touch(TouchPhase::Began, from);
  Vec2 finger = from;
  for (const auto& [to, rack] : path) {
    for (int step = 1; step <= 5; ++step) {
      Touch(TouchPhase::Moved, finger + (to - finger) * (step / 5.0f));
      Advance(0.05s);
    }
    finger = to;
    Advance(0.4s);
    EXPECT_EQ(RackText(), rack);
    const auto& slots = targets->DeckDropTarget().OrderedItems();
    for (int slot = 0; slot < Count(slots); ++slot) {
      if (slots[slot]) EXPECT_NEAR(slots[slot]->GetTransform().LocalPosition().x, slot, 0.01f);
    }
  }
  Touch(TouchPhase::Ended, out);
  Advance(1s);
  EXPECT_EQ(BoardText(), "B(3, 3)");
  EXPECT_EQ(RackText(), "A_CDE");
}

// The leftmost tile leaves on a slant toward a low cell on the right, passing over its neighbour's
// slot: the neighbour stays where it was dealt, and a press there takes it.
TEST_F(DragTest, ATileLeavingTheRackOnASlantMovesNoOtherTile) {
  for (const Seconds duration : {0.1s, 0.4s, 1.2s}) {
    Open("ABCDE");
    Swipe(AtSlot(0), At({4, 0}), duration);
    Advance(0.7s);
    EXPECT_EQ(RackText(), "_BCDE") << duration.count();
    Carry(AtSlot(1), At({3, 0}));
    EXPECT_EQ(BoardText(), "A(4, 0) B(3, 0)") << duration.count();
    EXPECT_EQ(RackText(), "__CDE") << duration.count();
  }
}

// However few moves the finger made, the tile goes into the cell under it, not into one that the
// tile, still catching up, hung over as the finger lifted.
TEST_F(DragTest, AOneMoveDragPutsTheTileUnderTheFinger) {
  for (const Cell cell : {Cell{4, 3}, Cell{1, 3}, Cell{2, 1}}) {
    Open("ABCDE");
    Touch(TouchPhase::Began, AtSlot(1));
    Touch(TouchPhase::Moved, At(Vec2{cell}));
    Touch(TouchPhase::Ended, At(Vec2{cell}));
    Advance(1s);
    EXPECT_EQ(BoardText(), fmt::format("B({}, {})", cell.x, cell.y));
  }
}

TEST_F(DragTest, AnOccupantIsPushedToTheSideOnWhichTheTileHovers) {
  Carry(AtSlot(1), At({2, 2}));
  Hold(AtSlot(3), At({3, 2}));
  ASSERT_EQ(RackText(), "A_C_E");
  EXPECT_EQ(targets->DeckDropTarget().GetClosestEmptySlot(2, 1), 1);
  EXPECT_EQ(targets->DeckDropTarget().GetClosestEmptySlot(2, -1), 3);
}

TEST_F(DragTest, ARefusedTileFliesHome) {
  Carry(AtSlot(0), At({1, 1}));
  const Vec2 clue = At({0, 2}), taken = At({1, 1}), header{270, 60};
  for (const Vec2 refusing : {clue, taken, header}) {
    attempts = 0;
    Carry(AtSlot(2), refusing);
    EXPECT_EQ(BoardText(), "A(1, 1)");
    EXPECT_EQ(RackText().at(2), 'C');
    EXPECT_EQ(attempts, 2);
  }
  Carry(At({1, 1}), clue);
  EXPECT_EQ(BoardText(), "A(1, 1)");
}

// The lifted tile hangs above the finger: with the finger near the top of an empty cell, the tile
// hangs over the clue above it, and goes into the cell under the finger rather than back home.
TEST_F(DragTest, ATileLetGoNearTheTopOfAnEmptyCellGoesIntoIt) {
  // The top row of letters, under the clues; the board's y grows up the screen.
  const Cell under{2, 3};
  ASSERT_TRUE(game->Board.LetterAt(under) && !game->Board.LetterAt({2, 4}));
  const Vec2 cell = At(Vec2{under}), above = At(Vec2{2, 4});
  Carry(AtSlot(1), cell + (above - cell) * 0.3f);
  EXPECT_EQ(BoardText(), "B(2, 3)");
  EXPECT_EQ(RackText(), "A_CDE");
}

TEST_F(DragTest, ATouchDuringTheFlightHomeDoesNotLoseTheTile) {
  Swipe(AtSlot(2), At({0, 2}), 0.4s);
  Tap(At({3, 3}));
  Advance(1s);
  EXPECT_EQ(RackText(), "ABCDE");
  EXPECT_FALSE(drag->IsDragging());
}

// The finger comes down on a tile while the last one still flies home: the drag waits for the
// flight, and takes the tile that the press began on.
TEST_F(DragTest, APressDuringTheFlightHomeTakesTheTileItBeganOn) {
  Swipe(AtSlot(0), At({0, 2}), 0.4s);
  Hold(AtSlot(2), At({2, 2}));
  Touch(TouchPhase::Ended, At({2, 2}));
  Advance(0.5s);
  EXPECT_EQ(BoardText(), "C(2, 2)");
  EXPECT_EQ(RackText(), "AB_DE");
}

TEST_F(DragTest, ATileWhoseCellWasTakenMeanwhileGoesToTheRack) {
  Carry(AtSlot(2), At({1, 1}));
  Hold(At({1, 1}), At({0, 2}));
  game->Board.AllowedCoordinates = CellList{};
  Touch(TouchPhase::Ended, At({0, 2}));
  Advance(1s);
  EXPECT_EQ(RackText(), "ABCDE");
}

TEST_F(DragTest, ALockFreezesTheTileUntilItIsReleased) {
  Hold(AtSlot(0), At({2, 2}));
  drag->LockDrag();
  Touch(TouchPhase::Moved, At({4, 0}));
  Touch(TouchPhase::Ended, At({4, 0}));
  Advance(0.5s);
  EXPECT_EQ(BoardText(), "");

  drag->UnlockDrag();
  Advance(0.1s);
  EXPECT_EQ(BoardText(), "A(2, 2)");

  drag->UnlockDrag();
  drag->LockDrag();
  Carry(AtSlot(1), At({1, 1}));
  EXPECT_EQ(RackText(), "_BCDE") << "an unlock too many must not cancel the next lock";
}

TEST_F(DragTest, OnlyAFingerThatComesDownOnAFreeTilePicksItUp) {
  Carry(At({1, 0}), AtSlot(0));
  ItemOf(*targets->GetRackViews()[1]).Draggable = false;
  Carry(AtSlot(1), At({2, 2}));
  EXPECT_EQ(attempts, 0);
}

}  // namespace
}  // namespace tessary::puzzle
