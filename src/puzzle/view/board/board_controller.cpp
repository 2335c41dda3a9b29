/*
 * Builds the board's tile views in stages, and carries drops and removals between the deck tiles,
 * the board model and the feedback. ShowBoard lays letters, clues and background and then raises
 * OnBoardInitialized; AddStarterLetters flies the revealed letters to cells that ShowBoard has
 * laid. No list of placed tiles is kept here: it is fetched from the drop targets whenever it is
 * needed and passed to the model.
 */
#include "puzzle/view/board/board_controller.h"

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary::puzzle {
namespace {

constexpr std::string_view kDragZoomLock = "BoardDragZoomLock";

DeckTile* TileAt(const PlacedTiles& placed, Cell cell) {
  const auto found = std::ranges::find(placed, cell, &PlacedTile::Coordinate);
  return found == placed.end() ? nullptr : found->Tile.get();
}

}  // namespace

BoardController::BoardController(BoardModel& board, BoardView& view, GameState& state,
                                 DropTargets& dropTargets, SubViewFactory& factory,
                                 const CoreGameConfig& config, DragController& drag,
                                 PuzzleFeedback& feedback)
    : _board(board),
      _view(view),
      _state(state),
      _dropTargets(dropTargets),
      _factory(factory),
      _config(config),
      _feedback(feedback) {
  // Zoom is held from the start of a drag until a drop is tried, under a name of its own that sets
  // it apart from locks other callers take through LockZoom.
  drag.OnStartDrag.Subscribe(*this, [this] { LockZoom(true, kDragZoomLock); });
  drag.OnTryDropTile.Subscribe(*this, [this] { LockZoom(false, kDragZoomLock); });
  view.Setup(board, *this);
}

Task<> BoardController::ShowBoard(bool isFirstStart) {
  AddLetterTiles(isFirstStart);
  // The wait is the longest start delay among the clue tiles, so the background follows once the
  // last of them has begun to come in, not once it has finished.
  co_await Delay(AddClueTiles());
  AddBackgroundTiles();
  co_await Delay(0.15s);
  _view->InitCategory(_board);
  OnBoardInitialized.Raise();
}

Task<> BoardController::AddStarterLetters(bool isFirstStart) {
  const bool hasStarters = isFirstStart && !_board.RevealedTiles().empty();
  _view->SetStarterLettersState(hasStarters).Forget();
  if (hasStarters) {
    _feedback.Play(_view->StarterLettersAudio());
    co_await Delay(_view->GetStarterLettersAddLettersDelay());
    std::vector<Task<>> landings;
    // The flights are gathered and awaited together, so that they overlap. Awaiting each one here
    // would send the next letter off only after the last had landed. The count is read before the
    // push, so the indices start at 0.
    for (BoardTileLetter* cell : _board.RevealedTiles() | std::views::reverse) {
      landings.push_back(FlyStarterLetter(cell, Count(landings)));
      co_await Delay(0.04s);
    }
    co_await WhenAll(landings);
  }
  // This is raised whether or not there were letters to fly, so a listener that waits for it isn't
  // left hanging in a resumed game.
  OnAnyStarterLettersAnimationCompleted.Raise();
}

Task<> BoardController::FlyMultiplierTo(BoardTileLetter* cell, Vec2 from) {
  auto& badge = _factory.CreateTileMultiplierView(&_dropTargets.BoardDropTarget().Container());
  badge.GetTransform().SetPosition(from);
  badge.SetMultiplier(StreakSettings::kRewardMultiplier);
  // Turns the badge's landing callback into something the caller can await. The callback holds its
  // own copy, because this function returns before the badge lands.
  const Promise<> landed(*this);
  badge.AnimateToTile(*cell, _state.LevelData, [landed] { landed.Resolve(); });
  return landed;
}

bool BoardController::CanDrop(Cell cell) {
  return _board.CanDrop(cell, _dropTargets.GetPlacedTiles(), true);
}

// The dropped tile must already be among the placed ones, as it is looked up there by its cell. If
// the cell has no placed tile or no letter, nothing changes and no event is raised.
void BoardController::DidDrop(Cell cell) {
  const PlacedTiles placed = _dropTargets.GetPlacedTiles();
  DeckTile* tile = TileAt(placed, cell);
  if (!tile || !_board.LetterAt(cell)) return;
  _board.DidDrop(cell, CoordinatesOf(placed));
  tile->Drop(*_board.LetterAt(cell));
  // Listeners come after the model and the tile, so they find both up to date.
  OnTileAddedToBoard.Raise(placed);
  _feedback.Pulse();
}

// This has to run while the tile still counts as placed, since otherwise the lookup finds nothing
// and the removal is ignored.
void BoardController::WillRemove(Cell cell) {
  const PlacedTiles placed = _dropTargets.GetPlacedTiles();
  DeckTile* tile = TileAt(placed, cell);
  if (!tile || !_board.LetterAt(cell)) return;
  tile->Remove();
  _board.WillRemove(cell, CoordinatesOf(placed));
}

PlacedTiles BoardController::GetMisplacedTiles() const {
  return _board.GetMisplacedTiles(_dropTargets.GetPlacedTiles());
}

void BoardController::LockZoom(bool locked, std::string_view lockedBy, bool shouldZoomOut,
                               bool shouldZoomOutInstant) {
  _view->SetZoomLocked(locked, lockedBy, shouldZoomOut, shouldZoomOutInstant);
}

// Makes the tiles appear in a ripple from the middle. On a 9 by 9 board the centre is (4, 4) and
// waits 0.04 s; the corner (0, 0) is 4 + 4 = 8 steps away and waits 0.04 + 0.48 = 0.52 s.
Seconds BoardController::GetDelay(Cell cell) const {
  const Vec2 fromCentre = glm::abs(Vec2{cell} - (Vec2{_board.BoardSize()} / 2.0f - 0.5f));
  return 0.04s + 0.06s * (fromCentre.x + fromCentre.y);
}

template <typename View>
void BoardController::AddTile(View& view, Cell cell) {
  _view->AddTile(view.Object(), cell);
  // The state is set before the entrance starts, so that the tile comes in with its proper look.
  view.SetState(_board.GetBoardTileVisualState(cell), 0);
  view.AnimateIn(GetDelay(cell));
}

void BoardController::AddLetterTiles(bool hideLetters) {
  const bool restoresHints = !_config.GetHintSettings().UseAlternativeHintLogic;
  for (BoardTileLetter* cell : _board.AllBoardTileLetters()) {
    // The letter is hidden before its view is made. For the revealed cells, FlyStarterLetter shows
    // it again on landing.
    if (hideLetters) cell->SetLetterVisible(false);
    AddTile(_factory.CreateTileLetterView(*cell, &TilesContainer()), cell->Coordinate);
    if (restoresHints && Contains(_state.ActiveHints, cell->Coordinate)) {
      cell->SetHintVisible(true, BoardTileLetter::HintType::Standard);
    }
  }
}

Seconds BoardController::AddClueTiles() {
  Seconds longestDelay{};
  const auto add = [&](const BoardTileClues* clues, Cell cell) {
    BoardTileCluesView& view = _factory.CreateTileClueView(clues, &TilesContainer());
    AddTile(view, cell);
    longestDelay = std::max(longestDelay, GetDelay(cell));
    // Only tiles with clues are remembered for GetTopLeftClueView; the empty padding in this
    // column is left out.
    if (clues && cell.x == 1) _columnOneClues.emplace_back(view);
  };
  for (const BoardTileClues& clues : _board.ClueTiles()) add(&clues, clues.Coordinate);
  for (Cell cell : _board.PaddedTiles()) {
    // A padded cell that has clues got its tile in the loop above, and would otherwise get a
    // second one.
    if (!_board.CluesAt(cell)) add(nullptr, cell);
  }
  return longestDelay;
}

// The highest y wins. With clues at y 2, 5 and 7, and 7 passed over, the result is the one at 5.
// Views that no longer exist are skipped, an empty passOver rejects nothing, and the handle comes
// back empty when no clue is left.
Handle<BoardTileCluesView> BoardController::GetTopLeftClueView(
    const std::function<bool(Cell)>& passOver) const {
  Handle<BoardTileCluesView> top;
  for (const Handle<BoardTileCluesView>& clue : _columnOneClues) {
    if (!clue || (passOver && passOver(clue->GetCoords()))) continue;
    if (!top || clue->GetCoords().y > top->GetCoords().y) top = clue;
  }
  return top;
}

void BoardController::AddBackgroundTiles() {
  for (int x = 0; x < _board.BoardSize().x; ++x) {
    for (int y = 0; y < _board.BoardSize().y; ++y) {
      // Each cell is made of four quarters, so that its corners can differ in state; a 9 by 9
      // board takes 324 of these views.
      for (int corner = 0; corner < 4; ++corner) {
        auto& quarter = _factory.CreateBackgroundTileView(&TilesContainer());
        _view->AddBackgroundTile(quarter.Object(), {x, y}, corner);
        quarter.SetState(_board.GetBoardBackgroundTileVisualState({x, y}, corner), corner);
      }
    }
  }
}

Task<> BoardController::FlyStarterLetter(BoardTileLetter* cell, int index) {
  constexpr Seconds kFlight = 0.5s;
  const Handle<DeckTileView> tile = _factory.CreateDeckTileView(
      std::make_shared<DeckTile>(cell->Letter()), &_dropTargets.BoardDropTarget().Container());
  // This tile only plays the flight, so the player must not be able to pick it up.
  ItemOf(*tile).Draggable = false;
  // Each tile flies a little behind the one before it, and all of them above the board.
  const float depth = -1 + 0.5f * static_cast<float>(index) / Count(_board.RevealedTiles());
  // The start is centred under the board: a width of 9 gives x = 4, and y = -0.5 is the lower edge
  // of the bottom row. With four letters the depths are -1, -0.875, -0.75 and -0.625.
  tile->GetTransform().SetLocalPosition(Vec3{_board.BoardSize().x * 0.5f - 0.5f, -0.5f, depth});
  tile->GetTransform().SetLocalScale(1);

  const Vec2 target{cell->Coordinate};
  Sequence(tile)
      .Append(Tween::Scale(tile, 1.1f, kFlight / 2).With(Ease::InCirc))
      .Append(Tween::Scale(tile, 1.0f, kFlight / 2).With(Ease::InCirc));
  // The axes move separately so that each can overshoot by its own amount. Both take the same
  // time, so awaiting the second covers the first.
  Tween::LocalMove(tile, Axis::X, target.x, kFlight).With(Ease::OutBack, 0.2f);
  co_await Tween::LocalMove(tile, Axis::Y, target.y, kFlight).With(Ease::OutBack);
  co_await UnscaledDelay(0.25s);
  co_await tile->PunchDown(0.6s);

  _feedback.Pulse();
  _feedback.Play(_feedback.Sounds.DropTile);
  // Nothing is awaited between these two calls, so the cell's own letter takes over from the
  // flying tile without a gap.
  tile->Object().Destroy();
  cell->RevealLetter();
}

}  // namespace tessary::puzzle
