/*
 * Opens boards in a scene and checks what a player would see: clue texts, the layout in several
 * windows, letters and hints, flying scores, and the views of addons. A test fills `around` first,
 * because Open and OpenBare build the game and its views from it. It then changes the model or
 * moves the pointer, lets Advance or Await run the loop, and reads the texts, colours and
 * animation states back. Handles tell whether a view has been destroyed in the meantime.
 */
#include "platform/core/files/file_io.h"
#include "platform/core/text/strings.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/tuning.h"
#include "puzzle/view/addons/letter_block_views.h"
#include "puzzle/view/boosters/booster_trail.h"
#include "puzzle/view/boosters/booster_view.h"
#include "puzzle/view/clues/clue_clicked_controller.h"
#include "puzzle/view/sub_views/board_tile_view.h"
#include "puzzle/view/support/board_test.h"

namespace tessary::puzzle {
namespace {

using HintType = BoardTileLetter::HintType;
using testing::ElementsAre;

class BoardViewsTest : public BoardTest {
 protected:
  static bool IsSpanish(const std::filesystem::path& board) {
    return std::ranges::any_of(board, [](const auto& part) { return part == "es_ES"; });
  }

  // The language is the board's own, which decides how its clues break.
  void UseBoard(std::string_view pathPart) {
    for (const auto& path : ShippedBoards()) {
      if (path.string().find(pathPart) == std::string::npos) continue;
      around.Input.LevelData = LoadedLevelData{ReadFileText(path), path.string()};
      around.Progression.Language = IsSpanish(path) ? "es_ES" : "en_US";
      return;
    }
    // FAIL returns from this function but not from the test, which goes on with the level it had.
    FAIL() << "no board in " << pathPart;
  }

  // The first of them with a cell that holds two clues.
  void UseBoardWithASharedClueCell(std::string_view pathPart) {
    for (const auto& path : ShippedBoards()) {
      if (path.string().find(pathPart) == std::string::npos) continue;
      LevelData level;
      level.InitBoard(ReadFileText(path), false, false);
      // The search reads the clues as English and leaves the language setting alone, so the path
      // should name English boards.
      if (std::ranges::any_of(level.GetClues("en_US"), [](const BoardTileClues& clues) {
            return clues.Across && clues.Down;
          })) {
        around.Input.LevelData = LoadedLevelData{ReadFileText(path), path.string()};
        return;
      }
    }
    FAIL() << "no board in " << pathPart << " has a cell with two clues";
  }

  template <class View>
  View& ViewAt(Cell cell) {
    for (View* view : scene->GetComponentsInChildren<View>()) {
      // The match is exact: a view is found when its local position is precisely its cell, and one
      // in mid flight is not. The frog test relies on the exception for this.
      if (Vec2{view->GetTransform().LocalPosition()} == Vec2{cell}) return *view;
    }
    throw std::logic_error("no view at " + ToString(cell));
  }
  // All the texts that can be seen on it.
  static std::string Shown(const Component& view) {
    std::string shown;
    for (const Text* text : view.Object().GetComponentsInChildren<Text>()) shown += text->GetText();
    return shown;
  }

  BoardAddonContainerView& ShowAddon(BoardAddonBehaviour& addon, std::string_view key) {
    auto& view =
        assets.Instantiate<BoardAddonContainerView>(key, &Part<BoardAddonsView>().Object());
    view.Init(addon, Part<BoardAddonsView>().GetCamera());
    return view;
  }
  // Serves as the parent of loose views and as the space in which one unit is one cell.
  SceneObject& Tiles() { return targets->BoardDropTarget().Container(); }
};

TEST_F(BoardViewsTest, EveryShippedClueFitsItsCellAtASizeThatCanBeRead) {
  // Of a cell's 144 units: capitals of 9 pixels on the largest board in a window 540 wide.
  constexpr float kLeastSize = 24;
  for (const auto& path : ShippedBoards()) {
    LevelData level;
    level.InitBoard(ReadFileText(path), false, false);
    // Spanish clues wrap by Spanish syllables.
    for (const BoardTileClues& clues : level.GetClues(IsSpanish(path) ? "es_ES" : "en_US")) {
      SceneObject& cell = factory->CreateTileClueView(&clues, nullptr).Object();
      for (const Text* text : cell.GetComponentsInChildren<Text>()) {
        const TextLayout& layout = text->Typeset();
        // An empty text passes at whatever size; the others must be complete and at least
        // kLeastSize.
        EXPECT_TRUE(text->GetText().empty() || (!layout.IsCutShort && layout.Size >= kLeastSize))
            << text->GetText() << " is set at " << layout.Size << " in " << path;
      }
      cell.Destroy();
    }
    // Lets the scene take a step after a board's cells have been destroyed, before the next board
    // adds its own.
    Advance(0s);
  }
}

TEST_F(BoardViewsTest, TheBoardKeepsClearOfTheEdgesTheHeaderAndTheTrayInEveryWindow) {
  for (const std::string board :
       {"en_US/Buckets/6x7", "en_US/Buckets/9x10", "es_ES/Buckets/9x10"}) {
    UseBoard(board);
    Open("BOARD");
    EXPECT_EQ(game->State->Language, board.substr(0, 5)) << "its clues would break by another rule";
    for (const IVec2 window : {IVec2{540, 1080}, IVec2{540, 1260}, IVec2{810, 1080}}) {
      Screen::Resize(window);
      Advance(0.1s);
      // Cells are centred on whole coordinates, so six columns reach from -0.5 to 5.5. The
      // rectangle adds 0.1 on each side and reaches from -0.6 to 5.6.
      const Rect cells{Vec2{-0.6f}, Vec2{game->Board.BoardSize()} - 0.4f};
      const Rect frame = LocalToScreen(Tiles()).Bounds(cells);
      const Rect room = ScreenRectOf(*scene->FindDescendant("BoardWindow"));
      // The intersection equals the frame just when the frame lies wholly inside the room. The
      // next check wants over 90 percent of the room filled in at least one direction, so a tiny
      // board would not pass either.
      EXPECT_EQ(room.Intersection(frame), frame) << board << " at " << window.x << "x" << window.y;
      EXPECT_GT(glm::max(frame.Width() / room.Width(), frame.Height() / room.Height()), 0.9f);
      Snapshot(fmt::format("board_{}_{}_{}x{}", board.substr(0, 2), game->Board.BoardSize().x,
                           window.x, window.y));
    }
    // Without this the next board would find the saved game of the one before.
    around.Store.ClearAll();
  }
}

TEST_F(BoardViewsTest, ANewBoardHidesItsStarterLettersUntilTheyLandTheLastOneFirst) {
  around.Config.StarterLetters =
      StarterLettersSetting{.FromLevel = 1, .ToLevel = 4, .FromFill = 0.4f};
  OpenBare();
  const LetterCells starters = game->Board.RevealedTiles();
  ASSERT_GE(starters.size(), 3u);
  std::vector<Cell> landed;
  for (BoardTileLetter* cell : starters) {
    cell->OnLetterShouldReveal.Subscribe(owner,
                                         [&landed, cell] { landed.push_back(cell->Coordinate); });
  }

  Await(board->ShowBoard(true));
  const auto isShown = [](const BoardTileLetter* cell) { return cell->VisibleLetter; };
  // The model counts these cells as revealed from the start; VisibleLetter stays false until the
  // letter has landed.
  EXPECT_TRUE(std::ranges::none_of(starters, isShown));
  int finished = 0;
  board->OnAnyStarterLettersAnimationCompleted.Subscribe(owner, [&] { ++finished; });
  const Task<> flights = board->AddStarterLetters(true);
  Advance(0.1s);
  EXPECT_TRUE(Sees("StarterLetters"));
  Await(flights);

  CellList lastFirst = CoordinatesOf(starters);
  std::ranges::reverse(lastFirst);
  EXPECT_EQ(landed, lastFirst);
  EXPECT_TRUE(std::ranges::all_of(starters, isShown));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Sees("StarterLetters"));
  // Only the copies flew; none is left to drag.
  EXPECT_EQ(Tiles().GetComponentsInChildren<DeckTileView>().size(), 0u);
}

TEST_F(BoardViewsTest, AResumedBoardShowsItsLettersAndHintsAtOnceWithoutFlights) {
  around.Config.StarterLetters =
      StarterLettersSetting{.FromLevel = 1, .ToLevel = 4, .FromFill = 0.4f};
  for (const bool alternative : {false, true}) {
    around.Config.HintSettings->UseAlternativeHintLogic = alternative;
    OpenBare();
    const BoardTileLetter& hinted = *game->Board.UnRevealedTiles().at(0);
    game->State->ActiveHints = {hinted.Coordinate};
    int finished = 0;
    board->OnAnyStarterLettersAnimationCompleted.Subscribe(owner, [&] { ++finished; });
    Await(board->ShowBoard(false));
    Await(board->AddStarterLetters(false));
    // The event is raised even though nothing flew, so a listener that waits for it can go on.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Sees("StarterLetters"));
    for (const BoardTileLetter* cell : game->Board.RevealedTiles())
      EXPECT_TRUE(cell->VisibleLetter);
    Advance(1s);
    // A standard hint shows the letter of its cell, while the alternative logic leaves the cell
    // without text.
    const std::string hint = alternative ? "" : hinted.Letter();
    EXPECT_EQ(Shown(ViewAt<BoardTileLetterView>(hinted.Coordinate)), hint) << alternative;
  }
}

TEST_F(BoardViewsTest, EveryClueAndPaddingCellGetsOneViewAndTheZoomTutorialItsHighestClue) {
  // Adds a second padding entry on a cell that already has a clue. That cell must not get two
  // views, so the two entries raise the count by one and not by two.
  around.Input.LevelData->BoardJSON =
      ReplaceAll(SquareLevel(), R"("Padding": [{"x": 0, "y": 0}])",
                 R"("Padding": [{"x": 0, "y": 0}, {"x": 0, "y": 1}])");
  Open();
  std::vector<Cell> cells;
  for (const BoardTileCluesView* view : scene->GetComponentsInChildren<BoardTileCluesView>()) {
    cells.push_back(view->GetCoords());
  }
  EXPECT_EQ(cells.size(), game->Board.ClueTiles().size() + 1);
  const Handle<BoardTileCluesView> pointedAt = board->GetTopLeftClueView();
  ASSERT_TRUE(pointedAt);
  // The clue above A, which lies at (1, 3): the highest row of clues, and the leftmost clue in it.
  EXPECT_EQ(pointedAt->GetCoords(), (Cell{1, 4}));
}

TEST_F(BoardViewsTest, OnlyAThemedBoardShowsItsCategoryAndTheme) {
  Open();
  EXPECT_FALSE(Sees("ThemeBanner"));

  auto categories = std::make_shared<CategoriesData>();
  categories->Categories.push_back(
      {.CategoryId = "Food",
       .CategoryName = "category_food",
       .Icon = Sprite::Parse("emoji:🍓"),
       .Color = *Color::FromHex("#FDE0DC"),
       .ColorTint = {*Color::FromHex("#D9483E"), *Color::FromHex("#FDE0DC"), 0.3f, 1}});
  around.Input.CategoriesData = categories;
  UseBoard("en_US/Buckets/food/8x9");
  Open();
  EXPECT_TRUE(Sees("ThemeBanner"));
  const SceneObject& banner = *scene->FindDescendant("ThemeBanner");
  // Shown puts nothing between the texts, so the category and the theme run together. The category
  // appears as Food and not as its key, category_food.
  EXPECT_EQ(Shown(banner.GetTransform()), "FoodFruit");
  // In the colours of the location that the player has reached.
  EXPECT_EQ(banner.RequireComponent<Image>().GetColor(),
            assets.Load<CoreMetaConfig>(CoreMetaConfig::kKey)->Palette->Color_1);
  Snapshot("board_themed");
}

TEST_F(BoardViewsTest, APressTellsWhichHalfOfWhichClueItHit) {
  UseBoardWithASharedClueCell("en_US/Buckets/9x10");
  Open();
  const Cell two = std::ranges::find_if(game->Board.ClueTiles(), [](const BoardTileClues& clues) {
                     return clues.Across && clues.Down;
                   })->Coordinate;
  ClueClickedController clicks(Part<Cameras>(), motor, game->Board, game->Addons);
  std::vector<std::string> heard;
  clicks.OnButtonDown.Subscribe(owner, [&] { heard.push_back("other"); });
  clicks.OnClueClicked.Subscribe(owner, [&](BoardTileCluesView& view, bool upper) {
    EXPECT_EQ(view.GetCoords(), two);
    heard.push_back(upper ? "upper" : "lower");
  });

  // A cell is one unit high, so 0.2 above and below its middle fall in different halves. Carrying
  // from a point to itself is a press without movement.
  Carry(At(Vec2{two} + Vec2{0, 0.2f}), At(Vec2{two} + Vec2{0, 0.2f}));
  Carry(At(Vec2{two} - Vec2{0, 0.2f}), At(Vec2{two} - Vec2{0, 0.2f}));
  // The cell to the right is where the across answer starts. It and the button of the interface
  // are both reported as presses elsewhere.
  Tap(At(two + kRight));
  Tap("HomeButton");
  EXPECT_THAT(heard, ElementsAre("upper", "lower", "other", "other"));
}

TEST_F(BoardViewsTest, ALetterCellFollowsItsHintsItsMultiplierAndItsScoring) {
  Open();
  BoardTileLetter& cell = *game->Board.LetterAt(SquareCell('F'));
  const auto& view = ViewAt<BoardTileLetterView>(cell.Coordinate);
  const auto& background = view.RequireComponent<BoardTileViewBackground>();
  const Color plain = background.GetColor();
  EXPECT_EQ(Shown(view), "");

  cell.AddMultiplier(2);
  cell.SetHintVisible(true, HintType::Standard);
  EXPECT_EQ(Shown(view), "Fx2");
  cell.SetHintVisible(false, HintType::Standard);
  cell.SetHintVisible(true, HintType::Alternative);
  Advance(1s);
  EXPECT_EQ(Shown(view), "?x2");
  EXPECT_NE(background.GetColor(), plain);

  // After this the multiplier's text is gone, and the visible letter then takes the place of the
  // hint and its colour.
  cell.ScoreEmitted();
  cell.SetLetterVisible(true);
  Advance(1s);
  EXPECT_EQ(Shown(view), "F");
  EXPECT_EQ(background.GetColor(), plain);
}

TEST_F(BoardViewsTest, AFlownMultiplierIsAddedToTheCellAndSavedOnlyWhenNew) {
  Open();
  BoardTileLetter& cell = *game->Board.LetterAt(SquareCell('K'));
  LevelData& level = game->State->LevelData;
  // The same cell is hit twice. The second multiplier is added to the first, 3 + 3, but the level
  // keeps a single entry for the cell, so a repeated flight must not append another.
  for (const char* expected : {"x3", "x6"}) {
    const Handle<BoardTileMultiplierView> badge = factory->CreateTileMultiplierView(&Tiles());
    // AnimateToTile returns how long the flight takes. By then the badge has removed itself, which
    // empties the handle.
    Advance(badge->AnimateToTile(cell, level, {}) + 0.1s);
    EXPECT_FALSE(badge);
    EXPECT_EQ(Shown(ViewAt<BoardTileLetterView>(cell.Coordinate)), expected);
    EXPECT_EQ(level.TileAddOns().TileAddOns.size(), 1);
  }
}

TEST_F(BoardViewsTest, AWildTileShowsNoLetterWhereverItLies) {
  // No cell of the square level takes a Q, so the G below can come only from the tile being wild.
  // The view still shows just the tile's score, 1.
  Open("Q");
  DeckTileView& tile = *targets->GetRackViews()[0];
  tile.MakeWildTile();
  Carry(AtSlot(0), At(SquareCell('G')));
  EXPECT_EQ(tile.GetData()->Letter(), "G");
  EXPECT_EQ(Shown(tile), "1");
}

TEST_F(BoardViewsTest, ScoresArriveAtTheirTargetOnTime) {
  Open();
  const Vec3 target{1, 6, 0};
  const auto expectArrival = [&](const Component& view, const Task<>& flight, Seconds time) {
    // The flight began when the argument was evaluated, but loop time stands still until Await, so
    // nothing is lost by reading the clock here.
    const Seconds start = loop.Time();
    Await(flight);
    EXPECT_NEAR((loop.Time() - start).count(), time.count(), 0.08);
    EXPECT_LT(glm::distance(view.GetTransform().Position(), target), 0.001f);
  };
  const float pace =
      assets.Load<BoardAnimationsSettings>("BoardAnimationsSettings")->DurationMultiplier;

  auto& number = factory->CreateScoreNumberView(0, &Tiles());
  EXPECT_EQ(Shown(number), "+0");
  expectArrival(number, number.AnimateToTarget(target, 0.65s, Ease::InBack), 0.65s);
  auto& tile = factory->CreateStreakScoreView(5, &Tiles());
  // The 0.5s passed in is only a part of the way: the tile arrives after 1.2s in all.
  expectArrival(tile, tile.AnimateToTarget(target, 0.5s), 1.2s);
  auto& theirs = factory->CreateStreakScoreNumberView(5, &Tiles());
  expectArrival(theirs, theirs.AnimateLocalStreakToTarget(target, false), 0.85s * pace);
  auto& mine = factory->CreateStreakScoreNumberView(5, &Tiles());
  // The player's own number comes with the word Clear! and keeps a schedule of its own. The
  // setting stretches just 0.5s of it, whereas it stretches the whole 0.85s of the flight above.
  expectArrival(mine, mine.AnimateLocalStreakToTarget(target, true), 1.55s + 0.5s * pace);
  EXPECT_EQ(Shown(mine), "Clear!+5");
}

TEST(ClearTextTimingsTest, LongerTextsAreQuickenedToFitTheBudget) {
  // The numbers are whole frames and fall in steps, not evenly. From 8 to 10 characters the last
  // two drop from 3 to 2, and the third rises again from 18 to 20.
  const std::pair<int, ClearTextTimings> cases[] = {{4, {20, 10, 25, 3, 3}},
                                                    {5, {19, 10, 23, 3, 3}},
                                                    {8, {17, 8, 18, 3, 3}},
                                                    {10, {16, 8, 20, 2, 2}},
                                                    {20, {12, 6, 9, 2, 2}}};
  for (const auto& [characters, expected] : cases) {
    EXPECT_EQ(ClearTextTimings().FittedTo(ClearTextAnimator::kFrameBudget, characters,
                                          ClearTextAnimator::kMinFrames),
              expected)
        << characters;
  }
}

// The budget is in frames: a screen faster than sixty frames a second plays the word the sooner.
TEST_F(BoardViewsTest, TheClearWordKeepsItsFrameBudgetAtTheScreensRate) {
  Open();
  // In 0.6s a rate of 120 gives 72 frames, enough to finish the word, while 60 gives 36, which is
  // not. At 30 the word is still over after 1.2s, which is again just 36 frames, so a slow screen
  // does not stretch it. A rate of 0 behaves like 60 here.
  const std::pair<int, bool> cases[] = {{0, true}, {30, true}, {60, true}, {120, false}};
  for (const auto& [rate, isPlayingAfterHalfASecond] : cases) {
    EngineTuning::Current().TargetFrameRate = rate;
    // Inactive objects are searched too, so the animator is found even if the new view has it
    // switched off.
    auto& word = *factory->CreateStreakScoreNumberView(5, &Tiles())
                      .Object()
                      .GetComponentInChildren<ClearTextAnimator>(Include::Inactive);
    word.Play("Clear!");
    Advance(0.6s);
    EXPECT_EQ(word.IsPlaying(), isPlayingAfterHalfASecond) << rate;
    Advance(0.6s);
    EXPECT_FALSE(word.IsPlaying()) << rate;
  }
  // The tuning is shared, so the rate is put back for the tests that follow.
  EngineTuning::Current().TargetFrameRate = 60;
}

TEST_F(BoardViewsTest, ABoosterTrailReportsOnlyIfItArrives) {
  Open();
  int arrivals = 0;
  const auto launch = [&] {
    auto& trail = assets.Instantiate<BoosterTrail>("BoosterTrail", &Tiles());
    trail.Init({Tiles(), {3, 3, 0}, [&] { ++arrivals; }});
    return Handle(trail);
  };
  const Handle<BoosterTrail> whole = launch(), cutShort = launch();
  Advance(0.2s);
  // Destroyed in mid flight, so its callback must not run; the other trail arrives and then
  // removes itself.
  cutShort->Object().Destroy();
  Advance(2s);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(whole);
}

TEST_F(BoardViewsTest, ABoostersIntroBurstsWhenItsClipSaysSo) {
  Open();
  auto& intro = assets.Instantiate<BoosterIntroView>("BoosterIntro", &Tiles());
  const auto& burst = *intro.Object().Find("Burst")->GetComponent<Particles>();
  const Task<> shown = intro.Show(BoosterDefinition{});
  Advance(0.3s);
  // The moment lies in the clip between 0.3s and 0.4s after the start, so the burst must not begin
  // together with Show.
  EXPECT_FALSE(burst.IsPlaying());
  Advance(0.1s);
  EXPECT_GT(burst.Count(), 0);
  Advance(2s);
  EXPECT_TRUE(shown.IsDone());
}

TEST_F(BoardViewsTest, IceCracksBesideATileHealsWithoutItAndBreaksWhenItWasRight) {
  around.Addons = {{.Id = "ClueBlock", .Amounts = {8}}};
  Open("E");
  ShowAddon(*game->Addons.Addons().at(0), "ClueBlockers");
  // Eight blocks cover the eight clue cells. E lies at (1, 2) and touches one of them, (0, 2),
  // whereas K at (3, 1) touches none, so carrying the tile to K lets the ice heal.
  const Handle<BoardAddonView> ice = ViewAt<BoardAddonView>(SquareCell('E') + kLeft);
  const auto state = [&] { return ice->RequireComponent<Animator>().CurrentState(); };

  Carry(AtSlot(0), At(SquareCell('E')));
  EXPECT_EQ(state(), "crack");
  Carry(At(SquareCell('E')), At(SquareCell('K')));
  EXPECT_EQ(state(), "idle");

  Carry(At(SquareCell('K')), At(SquareCell('E')));
  // Laying the tile merely cracks the ice; it takes this confirmation to break it. The view stays
  // for the animation and then goes, which leaves 7 of 8.
  game->Addons.CorrectTileConfirmedAndAdded(SquareCell('E'));
  EXPECT_EQ(state(), "break");
  Advance(1.1s);
  EXPECT_FALSE(ice);
  EXPECT_EQ(scene->GetComponentsInChildren<BoardAddonView>().size(), 7);
}

TEST_F(BoardViewsTest, FrogsEndOnTheirCellsHoweverOftenTheyAreSentOnInMidJump) {
  around.Addons = {{.Id = "LetterBlock", .Amounts = {3}}};
  Open("A");
  BoardAddonBehaviour& addon = *game->Addons.Addons().at(0);
  ShowAddon(addon, "LetterBlockers");
  for (const Seconds pause : {0.3s, 0.5s, 0.7s}) {
    Advance(pause);
    // The model moves its blockers at once while the views may still be jumping to earlier cells.
    // Once they come to rest, a view must stand on each cell that the model names last.
    addon.PowerUpUsed();
  }
  Advance(5s);
  for (const Cell cell : addon.Coordinates()) EXPECT_NO_THROW(ViewAt<BoardAddonView>(cell));

  const Cell blocked = addon.Coordinates().at(0);
  // Dragging a tile onto a blocked cell makes the frog there react.
  Swipe(AtSlot(0), At(blocked), 0.4s);
  EXPECT_EQ(ViewAt<BoardAddonView>(blocked).RequireComponent<Animator>().CurrentState(), "touch");
}

TEST_F(BoardViewsTest, ABackgroundStateOrPictureTheTableLacksIsLoggedAndDrawsNothing) {
  BoardTileBackgroundMap map;
  // There is one sprite, so index 0 is the only valid one: 4 lies past the end and -1 before the
  // start. State 9 is missing from the table altogether.
  map.States = {{.State = 3, .SpriteIndex = 0, .Rotation = 1},
                {.State = 5, .SpriteIndex = 4},
                {.State = 6, .SpriteIndex = -1}};
  map.Sprites = {Sprite::Parse("emoji:🍓")};
  const struct {
    int State;
    bool HasSprite;
    int Rotation;
    const char* Error;
  } cases[] = {{3, true, 1, nullptr},
               {9, false, 0, "No map found for state 9"},
               {5, false, 0, "No sprite found for state 5"},
               {6, false, 0, "No sprite found for state 6"}};
  for (const auto& c : cases) {
    // A fresh capture for each case, so a message from one is not counted in the next. Both
    // messages begin with "No ", which is what the case without an error looks for and must not
    // find.
    const LogCapture log;
    EXPECT_EQ(static_cast<bool>(map.GetSpriteForState(c.State)), c.HasSprite) << c.State;
    EXPECT_EQ(log.Count(c.Error ? c.Error : "No "), c.Error ? 1 : 0) << c.State;
    EXPECT_EQ(map.GetRotationForState(c.State), c.Rotation) << c.State;
  }
}

TEST(FrogPathTest, AJumpKeepsToRowsAndColumns) {
  // The path leaves out the start, so staying put gives no jumps and a move along one column gives
  // one. From (1, 1) to (3, 4) takes two, by way of either corner, (3, 1) or (1, 4), and the test
  // accepts both.
  EXPECT_THAT(GetDoubleJumpPath({1, 1}, {1, 1}), ElementsAre());
  EXPECT_THAT(GetDoubleJumpPath({1, 1}, {1, 4}), ElementsAre(Cell{1, 4}));
  EXPECT_THAT(GetDoubleJumpPath({1, 1}, {3, 4}),
              ElementsAre(testing::AnyOf(Cell{3, 1}, Cell{1, 4}), Cell{3, 4}));
}

}  // namespace
}  // namespace tessary::puzzle
