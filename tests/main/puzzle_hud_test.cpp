// The interface around the board, by real touches: power-ups, the clue zoom, reports and tutorials.
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "main/support/puzzle_test.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/engine/draw/projection.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/support/test_game.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/common/board_input_locks.h"
#include "puzzle/view/spinner/core_spinner_controller.h"
#include "puzzle/view/sub_views/board_tile_clues_view.h"
#include "puzzle/view/zoom/input_lock.h"
#include "tracking/support/tracked_events.h"

namespace tessary::puzzle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Plays the puzzle scene by touch: a test patches settings, opens a board, taps or swipes, lets
// game time run with Advance, and then reads the screen, the model and the tracked events.
// Settings go in before the game opens. Most tests start through Play, which stops at the local
// player's turn, while those about the opening stop earlier, at Open. Press and the clue helpers
// let the scene settle after a tap; a bare Tap followed by a short Advance catches a moment in
// between.
class PuzzleHudTest : public PuzzleTest {
 protected:
  // An error left in the log fails a test here, even when its own expectations held.
  void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

  // The patch comes before OpenGame so that the game starts under it. The events are set up last,
  // once the game is open.
  void Open(std::string config = "{}",
            std::string board = ReadFileText(InstallPaths::Assets() / "Boards/board_0.json")) {
    PatchSetting("CoreGameConfig", std::move(config));
    OpenGame(std::move(board));
    events.emplace();
  }
  // Runs past the opponent's opening move; a test that looks at that move or at the first slides
  // must call Open instead. The extra second lets what appears at the start of the turn come up.
  void Play(std::string config = "{}",
            std::string board = ReadFileText(InstallPaths::Assets() / "Boards/board_0.json")) {
    Open(std::move(config), std::move(board));
    WaitForMyTurn();
    Advance(1s);
  }
  // Two seconds pass after the tap, so anything that must be caught mid-animation needs Tap and a
  // shorter Advance.
  void Press(std::string_view button) {
    Tap(button);
    Advance(2s);
  }
  // An empty handle stands for the top left clue. The clue is looked up by its object's id and
  // tapped by position, so the touch goes to that point of the screen whatever lies there.
  void TapClue(Handle<BoardTileCluesView> clue = {}) {
    if (!clue) clue = InGame<BoardController>().GetTopLeftClueView();
    Tap(Find(By::Id, std::to_string(clue->Object().Id())).at(0).Area.Center());
    Advance(1s);
  }
  // The local player's panel serves as a spot beside the clues, where a press closes an open zoom.
  void TapOutside() {
    Tap(Find("LocalPlayer").Area.Center());
    Advance(1s);
  }

  std::int64_t Held(std::string_view currency) {
    return Service<TessaryWalletWrapper>().GetCurrencyInstance(currency)->Amount();
  }
  // Sets an exact amount in one transaction by taking the whole balance and giving the new amount:
  // with 100 gems held, SetHeld("Gem", 60) takes 100 and gives 60.
  void SetHeld(const std::string& currency, int amount) {
    Service<ITransactionController>().HandleTransaction(TransactionResourceKeys::Create(
        {"test"}, {{currency, static_cast<int>(Held(currency))}}, {{currency, amount}}));
    Advance(1s);
  }
  // A hinted cell is an unrevealed one that shows its letter, so a cell leaves this list once it
  // is solved. The order is the model's, and comparing two lists compares the order too.
  CellList HintedCells() {
    LetterCells cells = InGame<BoardModel>().UnRevealedTiles();
    std::erase_if(cells, [](const BoardTileLetter* cell) { return !cell->VisibleLetter; });
    return CoordinatesOf(cells);
  }
  // Gives one value for each event of that name, in the order of the list, with an empty string
  // where the variable has no value. The events must have been set up by Open.
  std::vector<std::string> Tracked(std::string_view event, const std::string& variable) {
    std::vector<std::string> values;
    for (const auto& variables : events->Named(event))
      values.push_back(variables.at(variable).value_or(""));
    return values;
  }

  // Empty until Open fills it. A test that calls OpenGame directly must not use Tracked.
  std::optional<tracking::TrackedEvents> events;
};

TEST_F(PuzzleHudTest, HintsTakeFreeUsesThenInventoryThenGemsAtRisingPrices) {
  // The increment is added to the default price by the number of hints already paid for: the first
  // costs 20 + 0, the second 20 + 5.
  Play(R"({"HintSettings": {"FreePerMatch": 1, "DefaultPrice": 20, "IncrementPrice": [0, 5]}})");
  SetHeld("Hint", 1);
  SetHeld("Gem", 60);

  // The free hint goes first, so the one in the inventory is untouched; the next press takes that
  // one, and gems are asked from the third on.
  Press("HintButton");
  EXPECT_EQ(Held("Hint"), 1);
  Press("HintButton");
  EXPECT_EQ(Held("Hint"), 0);
  EXPECT_EQ(Held("Gem"), 60);
  EXPECT_EQ(TextOf("HintButton/Price"), "20");
  Press("HintButton");
  EXPECT_EQ(TextOf("HintButton/Price"), "25");
  Press("HintButton");
  // 60 - 20 - 25 leaves 15.
  EXPECT_EQ(Held("Gem"), 15);
  const CellList hinted = HintedCells();
  EXPECT_THAT(hinted, SizeIs(4));
  Snapshot("hints");

  // The next hint costs 25 and only 15 gems are left, so the press neither takes gems nor reveals
  // a cell.
  Press("HintButton");
  EXPECT_EQ(Held("Gem"), 15);
  Relaunch();
  WaitForMyTurn();
  EXPECT_EQ(HintedCells(), hinted);
  // The price also outlives the restart. It is still 25 after two paid hints, so the last
  // increment holds once the list runs out.
  EXPECT_EQ(TextOf("HintButton/Price"), "25");
}

TEST_F(PuzzleHudTest, SwapsTakeFreeUsesThenInventoryThenGemsAtPricesThatRiseWithinATurn) {
  Play(R"({"SwapSettings": {"FreePerMatch": 1, "DefaultPrice": 5, "IncrementPrice": [0, 3],
           "ResetPriceEachTurn": true}})");
  SetHeld("Swap", 1);
  SetHeld("Gem", 20);

  Press("SwapButton");
  EXPECT_EQ(Held("Swap"), 1);
  // Kept to show that the swap really replaces the tiles: the handle turns false once its tile is
  // gone.
  const auto dealt = Rack().front();
  Press("SwapButton");
  EXPECT_FALSE(dealt);
  EXPECT_EQ(Held("Swap"), 0);
  EXPECT_EQ(TextOf("SwapButton/Price"), "5");
  Press("SwapButton");
  EXPECT_EQ(Held("Gem"), 15);
  EXPECT_EQ(TextOf("SwapButton/Price"), "8");
  Press("SwapButton");
  // The two paid swaps cost 5 and 8, so 20 gems become 15 and then 7.
  EXPECT_EQ(Held("Gem"), 7);
  EXPECT_EQ(State().PaidSwapsUsedCurrentTurn, 2);

  PlaceTiles();
  EndTurn();
  WaitForMyTurn();
  Advance(1s);
  // With ResetPriceEachTurn the count of paid swaps starts again, and the price drops from 8 to
  // the default.
  EXPECT_EQ(TextOf("SwapButton/Price"), "5");
}

TEST_F(PuzzleHudTest, AHintThatDoesNotStayMovesToAnotherCellAndGoesWithTheTurn) {
  Play(R"({"HintSettings": {"PersistHintsVisibility": false}})");
  Press("HintButton");
  const CellList first = HintedCells();
  Press("HintButton");
  // Two presses leave one hinted cell: the second hint takes the place of the first instead of
  // joining it.
  EXPECT_THAT(HintedCells(), SizeIs(1));
  EXPECT_NE(HintedCells(), first);
  Press("EndTurnButton");
  EXPECT_THAT(HintedCells(), IsEmpty());
}

TEST_F(PuzzleHudTest, AlternativeMarksBlockFurtherHintsUntilASwap) {
  Play(R"({"HintSettings": {"UseAlternativeHintLogic": true}})");
  Press("HintButton");
  // This kind of hint marks at least as many cells as there are tiles in the rack, not a single
  // cell.
  EXPECT_GE(HintedCells().size(), Rack().size());
  Press("HintButton");
  // Of two free hints the first press took one. The second press, made while the marks still
  // stand, costs nothing.
  EXPECT_EQ(State().NumberOfFreeHintsLeft, 1);

  const auto tile = Rack().front();
  Press("SwapButton");
  EXPECT_FALSE(tile);
  EXPECT_EQ(State().NumberOfSwapsLeft, 0);
  // The swap clears the marks, which is what lets the next press spend the last free hint.
  EXPECT_THAT(HintedCells(), IsEmpty());
  Press("HintButton");
  EXPECT_EQ(State().NumberOfFreeHintsLeft, 0);
}

// Tiles left in the rack and a wrong one on the board bring two warnings, one after the other,
// with "End turn" in the same place: the second half of a double click must not end the turn.
TEST_F(PuzzleHudTest, ADoubleClickGetsNoFurtherThanTheSecondEndTurnWarning) {
  Play();
  // One wrong tile goes on the board and the rest stay in the rack, which gives both warnings
  // their cause.
  PlaceTiles(1, false);
  Press("EndTurnButton");
  // Both warnings have the same name, so only the object's id tells the second from the first.
  const FoundObject first = Find("EndTurnView");
  const Vec2 endTurn = Find("EndTurnAnyway").Area.Center();
  Tap(endTurn);
  const auto secondIsUp = [&] {
    return Sees("EndTurnView") && Find("EndTurnView").Id != first.Id &&
           std::ranges::any_of(Tappable(),
                               [](const FoundObject& o) { return o.Name == "EndTurnAnyway"; });
  };
  // Steps of 0.02 seconds, for at most 2 seconds, stop at the first moment the second warning's
  // button can be tapped. A longer step could overshoot the time in which a double click lands.
  for (int frames = 0; !secondIsUp() && frames < 100; ++frames) Advance(0.02s);
  ASSERT_TRUE(secondIsUp());
  Tap(endTurn);
  Advance(1s);
  EXPECT_TRUE(Sees("EndTurnView"));
  EXPECT_TRUE(InGame<GameStateController>().IsToMove(PlayerType::Local));

  // The same tap a second later is a deliberate one, and it does end the turn.
  Tap(endTurn);
  Advance(1s);
  EXPECT_FALSE(Sees("EndTurnView"));
  EXPECT_FALSE(InGame<GameStateController>().IsToMove(PlayerType::Local));
}

TEST_F(PuzzleHudTest, TheEndTurnButtonCountsTilesAndWaitsForASwap) {
  Play();
  EXPECT_EQ(TextOf("EndTurnButton"), "Pass");
  // Tap rather than Press, so that no time passes and the swap is still running when the end-turn
  // button is pressed.
  Tap("SwapButton");
  Press("EndTurnButton");
  EXPECT_FALSE(Sees("EndTurnView"));
  EXPECT_TRUE(InGame<GameStateController>().IsToMove(PlayerType::Local));
  PlaceTiles(2);
  EXPECT_EQ(TextOf("EndTurnButton"), "Submit 2/3");
}

TEST_F(PuzzleHudTest, TheBoardIsHeldStillOnlyWhileThePlayersTurnIsShown) {
  Play();
  const InputLock& zoom = *World::Current().FindComponent<InputLock>();
  // Placing the three dealt tiles correctly leaves no reason for a warning, so the turn ends at
  // once.
  PlaceTiles(3);
  Tap("EndTurnButton");
  Advance(0.3s);
  EXPECT_TRUE(zoom.Locked());
  auto& game = InGame<GameStateController>();
  ASSERT_TRUE(RunUntil([&] { return game.IsToMove(PlayerType::Opponent); }));
  EXPECT_FALSE(zoom.Locked());
}

// The bot opens the game: its letters land in plain sight, and the tip waits for the player's move.
TEST_F(PuzzleHudTest, TheZoomTutorialWaitsForThePlayersOwnMove) {
  // Open and not Play, which would already have run past the bot's move.
  Open(R"({"HowToPlayTutorial": {"ShowZoomTutorialAtLevel": 0}})");
  ASSERT_FALSE(InGame<GameStateController>().IsToMove(PlayerType::Local));
  // Looks every 0.1 seconds, for at most 30 seconds, so that a tip shown briefly during the bot's
  // move is noticed too.
  for (int steps = 0; !InGame<GameStateController>().IsToMove(PlayerType::Local) && steps < 300;
       ++steps) {
    EXPECT_FALSE(Sees("ClueZoomTutorial")) << steps;
    Advance(0.1s);
  }
  // Proves that the bot did score, so the loop above watched a real move.
  EXPECT_GT(State().AggregatedScores.Opponent, 0);
  Advance(1s);
  EXPECT_TRUE(Sees("ClueZoomTutorial/StartPrompt"));
}

TEST_F(PuzzleHudTest, TheZoomTutorialHoldsTheGameAndLeavesOtherLocksAlone) {
  Play(R"({"HowToPlayTutorial": {"ShowZoomTutorialAtLevel": 0}})");
  Snapshot("zoom_tutorial");
  // Before a clue has been opened, a tap elsewhere does not end the tutorial, and the buttons stay
  // off.
  TapOutside();
  EXPECT_FALSE(Find("HintButton").Enabled);
  EXPECT_FALSE(Find("EndTurnButton").Enabled);

  TapClue();
  EXPECT_TRUE(Sees("ClueZoom"));
  Snapshot("clue_zoom");
  // A second lock is laid while the tutorial still holds its own. Ending the tutorial must release
  // just its own, so the buttons come back only when this one is lifted as well.
  InGame<BoardInputLocks>().SetLocked("Introduction", true, false);
  TapOutside();
  EXPECT_FALSE(Sees("ClueZoom"));
  EXPECT_FALSE(Sees("ClueZoomTutorial"));
  EXPECT_FALSE(Find("HintButton").Enabled);
  InGame<BoardInputLocks>().SetLocked("Introduction", false, false);
  EXPECT_TRUE(Find("EndTurnButton").Enabled);
  EXPECT_THAT(Tracked("gui_interaction", "gui_element"), ElementsAre("zoom_clue"));
}

// Across words have their clue one cell to the left and down words one cell above; Padding lists
// the cells left over. PUMA starts at (1,2), so its clue is at (0,2), and the first column holds
// clues in rows 2, 3, 4 and 7.
constexpr std::string_view kFirstColumnStaysFrozen =
    R"({"Width":7,"Height":8,"Padding":[{"x":0,"y":0},{"x":1,"y":0},{"x":5,"y":0},{"x":6,"y":0},{"x":0,"y":1},{"x":0,"y":5},{"x":0,"y":6},{"x":6,"y":7}],"HorizontalWords":[
{"X":2,"Y":1,"W":"SEWN","C":["stitched"]},
{"X":1,"Y":2,"W":"PUMA","C":["cougar"]},
{"X":1,"Y":3,"W":"EMERGE","C":["come out"]},
{"X":1,"Y":4,"W":"PORTER","C":["bag carrier"]},
{"X":3,"Y":5,"W":"AHEM","C":["throat-clearing sound"]},
{"X":3,"Y":6,"W":"LOSS","C":["defeat"]},
{"X":1,"Y":7,"W":"RIDGE","C":["crest"]}],"VerticalWords":[
{"X":2,"Y":1,"W":"SUMO","C":["Japanese wrestling"]},
{"X":3,"Y":1,"W":"EMERALD","C":["green gem"]},
{"X":4,"Y":1,"W":"WARTHOG","C":["savanna swine"]},
{"X":1,"Y":2,"W":"PEPPER","C":["salt's partner"]},
{"X":6,"Y":2,"W":"GERMS","C":["microbes"]},
{"X":5,"Y":3,"W":"GEESE","C":["honking birds"]}]})";

// A frozen clue does not open, so the hand points at none: with every clue frozen, the game goes
// on without the tutorial rather than wait for a tap that cannot open anything.
TEST_F(PuzzleHudTest, TheZoomTutorialPointsAtNoFrozenClue) {
  // 99 is more than the board's 13 clues, so none is left out of the freeze.
  PatchSetting("BoardAddonsConfig", R"({"BoardAddons": [{"Id": "ClueBlock", "Amounts": [99]}]})");
  // A board on which no opening move thaws a clue of the first column, so that all stay frozen.
  Play(R"({"HowToPlayTutorial": {"ShowZoomTutorialAtLevel": 0}})",
       std::string(kFirstColumnStaysFrozen));
  const auto frozen = [this](Cell cell) { return InGame<BoardAddons>().IsClueBlocked(cell); };
  const Handle<BoardTileCluesView> top = InGame<BoardController>().GetTopLeftClueView();
  ASSERT_TRUE(top && frozen(top->GetCoords()));
  // The predicate names the clues to pass over. The call without it did find a clue, so the empty
  // result comes from the ice and not from a board without clues.
  EXPECT_FALSE(InGame<BoardController>().GetTopLeftClueView(frozen));
  EXPECT_FALSE(Sees("ClueZoomTutorial"));
  EXPECT_TRUE(Find("EndTurnButton").Enabled);
}

// A tap on a clue while the zoom shrinks back is kept, not shown: the next press only finishes
// closing, and the one after opens again. A tap on another clue while one is open only closes it.
TEST_F(PuzzleHudTest, AClueTappedWhileTheZoomClosesWaitsForTheNextPress) {
  Play();
  const auto clues = World::Current().FindComponents<BoardTileCluesView>();
  // The second clue must differ from the one TapClue takes by default, so it is sought outside the
  // first column, among cells that hold a clue.
  const auto it = std::ranges::find_if(clues, [](const BoardTileCluesView* clue) {
    return !clue->IsEmptyClueTile() && clue->GetCoords().x > 0;
  });
  ASSERT_NE(it, clues.end());
  const Handle<BoardTileCluesView> other(**it);
  TapClue();
  TapClue(other);
  EXPECT_FALSE(Sees("ClueZoom"));

  TapClue();
  const Vec2 clue = Find(By::Id, std::to_string(other->Object().Id())).at(0).Area.Center();
  Tap(Find("LocalPlayer").Area.Center());
  // Short enough that the zoom is still shrinking, as the assertion after it confirms; TapOutside
  // would wait a full second and miss this.
  Advance(0.05s);
  ASSERT_TRUE(Sees("ClueZoom"));
  Tap(clue);
  Advance(1s);
  EXPECT_FALSE(Sees("ClueZoom"));
  TapClue(other);
  EXPECT_FALSE(Sees("ClueZoom"));
  TapClue(other);
  EXPECT_TRUE(Sees("ClueZoom"));
  // The zoom opened three times: twice on the default clue and once on the other. The taps that
  // closed it and the one that was kept are not counted.
  EXPECT_THAT(Tracked("gui_interaction", "gui_element"), SizeIs(3));
}

// The taps that the zoom does not take leave an open one as it is: on a frozen clue, on a clue cell
// without a clue, and on any clue in the opponent's turn. A press beside the clues still closes it.
TEST_F(PuzzleHudTest, AnOpenZoomStaysThroughTapsThatItDoesNotTake) {
  PatchSetting("BoardAddonsConfig", R"({"BoardAddons": [{"Id": "ClueBlock", "Amounts": [4]}]})");
  Play();
  const auto& addons = InGame<BoardAddons>();
  Handle<BoardTileCluesView> open, frozen, empty;
  for (BoardTileCluesView* clue : World::Current().FindComponents<BoardTileCluesView>()) {
    // Binds to one of the three handles by the kind of clue, and the check below keeps the first
    // found of each. Emptiness is tested first, so an empty cell never counts as frozen or open.
    Handle<BoardTileCluesView>& kind = clue->IsEmptyClueTile()                   ? empty
                                       : addons.IsClueBlocked(clue->GetCoords()) ? frozen
                                                                                 : open;
    if (!kind) kind = *clue;
  }
  ASSERT_TRUE(open && frozen && empty);
  // Taps only when no zoom is up, since a second tap on an open clue would close it.
  const auto openZoom = [&] {
    if (!Sees("ClueZoom")) TapClue(open);
    return Sees("ClueZoom");
  };
  for (const auto& [ignored, kind] : {std::pair{frozen, "frozen"}, {empty, "empty"}}) {
    ASSERT_TRUE(openZoom());
    TapClue(ignored);
    EXPECT_TRUE(Sees("ClueZoom")) << kind;
  }

  ASSERT_TRUE(openZoom());
  auto& game = InGame<GameStateController>();
  // The turn is ended through the controller because a press on the button would fall beside the
  // clues and close the zoom.
  game.EndTurnStarted(PlayerType::Local);
  ASSERT_TRUE(RunUntil([&] { return game.IsToMove(PlayerType::Opponent); }));
  TapClue(open);
  EXPECT_TRUE(Sees("ClueZoom")) << "the opponent's turn";
  TapOutside();
  EXPECT_FALSE(Sees("ClueZoom"));
  // A single event shows that the zoom stayed open throughout and openZoom never had to open it
  // again.
  EXPECT_THAT(Tracked("gui_interaction", "gui_element"), ElementsAre("zoom_clue"));
}

TEST_F(PuzzleHudTest, TheTapThatEndsTheZoomTutorialPressesNoButtonUnderIt) {
  Play(R"({"HowToPlayTutorial": {"ShowZoomTutorialAtLevel": 0}})");
  TapClue();
  // The position is taken now so that both taps land on the same point: the first only ends the
  // tutorial, the second reaches the button.
  const Vec2 endTurn = Find("EndTurnButton").Area.Center();
  Tap(endTurn);
  Advance(1s);
  EXPECT_FALSE(Sees("ClueZoomTutorial"));
  EXPECT_FALSE(Sees("EndTurnView"));
  EXPECT_TRUE(InGame<GameStateController>().IsToMove(PlayerType::Local));

  Tap(endTurn);
  Advance(1s);
  EXPECT_TRUE(Sees("EndTurnView"));
}

TEST_F(PuzzleHudTest, AClueIsReportedOnlyWhenThePopupIsSent) {
  Play();
  Press("ReportButton");
  Snapshot("report");
  // While reporting, a tap on a clue picks it for the report instead of zooming in.
  TapClue();
  EXPECT_FALSE(Sees("ClueZoom"));
  // Closing the popup returns to picking a clue and sends nothing, so the one event expected at
  // the end comes from the second popup.
  Press("FeedbackPopupView//CloseButton");
  EXPECT_TRUE(Sees("ReportCoreView"));

  TapClue();
  Tap(Find(By::Text, "It isn't fun").at(0).Area.Center());
  Advance(0.3s);
  Snapshot("report_clue");
  Press("SendButton");
  EXPECT_FALSE(Sees("ReportCoreView"));
  EXPECT_TRUE(Find("EndTurnButton").Enabled);
  EXPECT_THAT(Tracked("user_feedback", "user_feedback_values"),
              ElementsAre(testing::HasSubstr("It isn't fun")));
}

TEST_F(PuzzleHudTest, TheSlidesTurnOnePageAtATimeAndTheGameFollowsThem) {
  Open(
      R"({"HowToPlayTutorial": {"AutoShow": true, "AutoShowUntilLevel": 1, "ShowZoomTutorialAtLevel": 9}})");
  Press("NextButton");
  const Vec2 middle = Find("Slides").Area.Center();
  // A fast swipe of 450 units to the left still turns one page, not two.
  Swipe(middle + Vec2{200, 0}, middle - Vec2{250, 0}, 0.1s);
  Advance(1s);
  EXPECT_EQ(TextOf("TutorialView//Title"), "Finish words");
  Press("PrevButton");
  EXPECT_EQ(TextOf("SkipButton"), "Skip");
  Press("SkipButton");

  // The first page, the next by button, the third by swipe, and the second again by the back
  // button.
  EXPECT_THAT(Tracked("tutorial_step_entered", "tutorial_step_tier1"),
              ElementsAre("1", "2", "3", "2"));
  EXPECT_EQ(Tracked("tutorial_step_entered", "tutorial_step_tier2_name").back(), "skip");
  WaitForMyTurn();
  EXPECT_THAT(Rack(), SizeIs(3));
}

TEST_F(PuzzleHudTest, TheSpinnerButtonOpensTheWheelAndCountsDownAfterItsVideo) {
  PatchSetting("Core_RewardedVideoSpinnerConfig", R"({"Enabled": true, "MinCoreLevel": 0,
    "SpinnerRewardedVideo": {"Placement": "wheel", "MaxPerDay": -1, "CooldownInMinutes": 150}})");
  Play();
  Advance(1s);
  EXPECT_EQ(TextOf("SpinnerButton"), "Free");
  // "Free" says that no gems are asked; the icon beside it, that a video is.
  ASSERT_TRUE(Sees("SpinnerButton//Video"));
  const Rect video = Find("SpinnerButton//Video").Area;
  const Rect chip = Find("SpinnerButton/Countdown").Area;
  EXPECT_TRUE(chip.Contains(video.Center()));
  EXPECT_FALSE(video.Overlaps(Find("SpinnerButton/Countdown/Label").Area));
  Snapshot("spinner_button");

  Press("SpinnerButton");
  Tap("SpinnersView//VideoSpinButton");
  WaitFor("TestAdvert");
  // Lets the advert play before its close button is tapped.
  Advance(6s);
  Tap("TestAdvert//Close");
  Advance(12s);
  WaitUntilGone("SpinnersView");
  Advance(2s);
  // The cooldown of 150 minutes is 2h 30m; some seconds of it have already gone, and the label
  // drops the started minute.
  EXPECT_EQ(TextOf("SpinnerButton"), "2h 29m");
}

TEST_F(PuzzleHudTest, TheFooterStandsAboveTheBanner) {
  PatchSetting("Ads_BannerConfig", R"({"MinAspectRatio": 1.0, "Settings": [
      {"Placement": "Global", "Enabled": true}, {"Placement": "TY_BannerCore", "Enabled": true}]})");
  Play();
  ASSERT_TRUE(Sees("TestBanner"));
  const Rect banner = Find("TestBanner/Strip").Area;
  for (const char* button : {"SwapButton", "EndTurnButton", "HintButton"}) {
    const Rect area = Find(button).Area;
    // Screen y grows downwards, so a button is clear of the banner when its lower edge is not
    // below the banner's upper one.
    EXPECT_LE(area.Max.y, banner.Min.y) << button << " is under the banner";
  }
}

// A banner takes the bottom of the narrowest window, and the largest board still shows its clues in
// capitals of 9 pixels, which are 24 of a cell's 144 units at the least.
TEST_F(PuzzleHudTest, TheBannerLeavesTheLargestBoardReadableInTheNarrowestWindow) {
  PatchSetting("Ads_BannerConfig", R"({"MinAspectRatio": 1.0, "Settings": [
      {"Placement": "Global", "Enabled": true}, {"Placement": "TY_BannerCore", "Enabled": true}]})");
  // Set before the game opens, so that the layout is made for this window.
  flags.Window = IVec2{540, 1080};
  const auto boards = ShippedBoards();
  const auto largest = std::ranges::find_if(
      boards, [](const auto& path) { return path.string().find("9x10") != std::string::npos; });
  ASSERT_NE(largest, boards.end());
  OpenGame(ReadFileText(*largest));
  WaitForMyTurn();
  Advance(1s);
  ASSERT_TRUE(Sees("TestBanner"));
  const Affine toScreen = LocalToScreen(InGame<DropTargets>().BoardDropTarget().Container());
  // The difference of two mapped points drops the offset and leaves the length of one cell in
  // pixels. At 54 pixels a cell, capitals of 24 units in 144 come to 54 * 24 / 144 = 9 pixels, the
  // limit checked next.
  const float cell = glm::length(toScreen.Point({1, 0}) - toScreen.Point({0, 0}));
  EXPECT_GE(cell, 54) << State().LevelData.BoardSize().x << " cells across";
  Snapshot("board_with_banner");
}

}  // namespace
}  // namespace tessary::puzzle
