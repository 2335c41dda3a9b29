/*
 * Opens a puzzle directly on a given level and plays it with drags and taps. OpenGame fills the
 * puzzle's input, initializes its scope and keeps a handle to it, through which InGame then finds
 * the game's objects. A turn is WaitForMyTurn, PlaceTiles and EndTurn, in that order. Without
 * OpenGame the same methods work on a puzzle that the app has opened by itself.
 */
#include "main/support/puzzle_test.h"

#include "app/shell/opponents/opponent_data_setting.h"
#include "foundation/scopes/scope_initializer.h"
#include "foundation/screens/loading_screen.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary::puzzle {
namespace {

// Flips the y axis, since the projection counts it from the bottom and touches from the top: on a
// screen 1920 high, a y of 1500 becomes 420.
Vec2 WindowPoint(const SceneObject& object, Vec2 local = Vec2{0}) {
  const Vec2 screen = LocalToScreen(object).Point(local);
  return {screen.x, Screen::Size().y - screen.y};
}

}  // namespace

// Stored in the base constructor, so patches that a test adds later are merged after these.
PuzzleTest::PuzzleTest(bool asShipped) {
  if (asShipped) return;
  PatchSetting("CoreGameConfig", R"({"HowToPlayTutorial": null, "StarterLetters": null,
    "MinNumMultipliersPerLevel": 0, "MultiplierChancePerLetter": 0})");
}

void PuzzleTest::OpenGame(std::string level) {
  // An empty stored level means that no game was opened yet, so the first call launches the app
  // and later ones reuse it. The exchange also keeps the level for Relaunch, which starts the app
  // itself and relies on this not being empty.
  if (std::exchange(_level, level).empty()) LaunchAndStartUp();
  events.emplace();
  // The level and the opponent have to be in place before the scope below is initialized, which is
  // when the puzzle starts from them.
  auto& input = Service<CoreInput>();
  input.LevelData = LoadedLevelData{std::move(level), "test"};
  input.OpponentData = Service<OpponentDataApplicationSetting>().GetOpponentAtIndex(0);
  const Task<> opening = Service<IScopeInitializer>().InitializeScope("Core");
  RunUntil([&] { return opening.IsDone(); });
  opening.Result();
  if (Sees("LoadingScreen")) Service<ILoadingScreenController>().HideLoadingScreen();
  _scope = World::Current().FindComponent<CoreScope>();
}

bool PuzzleTest::HasGame() const { return _scope || World::Current().FindComponent<CoreScope>(); }

// Throws when there is no game, so code that may run after the puzzle is gone asks HasGame first.
LifetimeScope& PuzzleTest::Scope() {
  if (_scope) return *_scope;
  if (auto* running = World::Current().FindComponent<CoreScope>()) return *running;
  throw std::runtime_error("No game is running");
}

void PuzzleTest::Relaunch() {
  LaunchAndStartUp();
  OpenGame(_level);
}

// A finished game ends the wait too, so a caller that goes on to play may have to ask whether the
// game is over.
void PuzzleTest::WaitForMyTurn() {
  auto& game = InGame<GameStateController>();
  const bool arrived = RunUntil([&] {
    return game.IsGameOver() || (game.IsToMove(PlayerType::Local) && !game.IsTurnHeld());
  });
  if (!arrived) throw std::runtime_error("The player's turn never came.");
  if (!game.IsGameOver()) Advance(0.6s);
}

void PuzzleTest::DragTile(const DeckTileView& tile, Cell cell) {
  // A tile in hand floats above the finger.
  const Vec2 underCell = Vec2{cell} - Vec2{0, 0.4f};
  Swipe(WindowPoint(tile.Object()),
        WindowPoint(InGame<DropTargets>().BoardDropTarget().Container(), underCell), 0.4s);
  Advance(0.4s);
}

// Gives each rack tile the first open cell that suits it. `count` limits the rack tiles tried, not
// those placed: with 2, the third is not looked at even if the first found no cell.
void PuzzleTest::PlaceTiles(int count, bool correctly) {
  for (const Handle<DeckTileView>& tile : Rack()) {
    // A drag lets time pass, in which the game may have ended.
    if (count-- < 1 || !tile || !HasGame()) return;
    const BoardModel& board = InGame<BoardModel>();
    for (const BoardTileLetter* cell : board.UnRevealedTiles()) {
      // Skips unequal letters when the tiles are to be right, and equal ones when they are to be
      // wrong.
      if ((cell->Letter() == tile->GetData()->Letter()) != correctly) continue;
      // Cells taken by tiles already placed this turn are ruled out here, which matters when the
      // rack holds a letter twice.
      if (!board.CanDrop(cell->Coordinate, InGame<DropTargets>().GetPlacedTiles())) continue;
      DragTile(*tile, cell->Coordinate);
      break;
    }
  }
}

void PuzzleTest::EndTurn() {
  Tap("EndTurnButton");
  // One warning may follow another, so this looks again a second after each tap until none is
  // left.
  for (Advance(1s); Sees("EndTurnView"); Advance(1s)) Tap("EndTurnAnyway");
}

}  // namespace tessary::puzzle
