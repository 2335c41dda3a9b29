// The board during play: builds its views, vets the tiles dropped on it and holds its zoom locks.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "puzzle/model/game/game_state.h"
#include "puzzle/model/settings/core_game_config.h"
#include "puzzle/view/drag/drag_controller.h"
#include "puzzle/view/rack/drop_targets.h"
#include "puzzle/view/sub_views/sub_view_factory.h"
#include "puzzle/view/turn/puzzle_feedback.h"

namespace tessary::puzzle {

class BoardController final : public Owner, public IDropTargetResolver {
 public:
  BoardController(BoardModel& board, BoardView& view, GameState& state, DropTargets& dropTargets,
                  SubViewFactory& factory, const CoreGameConfig& config, DragController& drag,
                  PuzzleFeedback& feedback);

  // The cells spread outward from the centre. On a first start the starter letters stay hidden
  // until AddStarterLetters flies them in.
  Task<> ShowBoard(bool isFirstStart);
  Task<> AddStarterLetters(bool isFirstStart);
  // Flies a streak's multiplier badge from a world position onto a cell, which gets it.
  Task<> FlyMultiplierTo(BoardTileLetter* cell, Vec2 from);

  bool CanDrop(Cell cell) override;
  void DidDrop(Cell cell) override;
  void WillRemove(Cell cell) override;

  PlacedTiles GetMisplacedTiles() const;
  void LockZoom(bool locked, std::string_view lockedBy, bool shouldZoomOut = false,
                bool shouldZoomOutInstant = false);
  SceneObject& TilesContainer() const { return _view->TilesContainer(); }
  // The highest clue of column 1, at which the zoom tutorial points; empty when there is none.
  // Clues that `passOver` names are left out.
  Handle<BoardTileCluesView> GetTopLeftClueView(
      const std::function<bool(Cell)>& passOver = {}) const;

  // With all the tiles now on the board.
  Event<const PlacedTiles&> OnTileAddedToBoard;
  Event<> OnBoardInitialized;
  // Also when there were none to fly in.
  Event<> OnAnyStarterLettersAnimationCompleted;

 private:
  Seconds GetDelay(Cell cell) const;
  template <typename View>
  void AddTile(View& view, Cell cell);
  void AddLetterTiles(bool hideLetters);
  // Gives the time until the last of them begins to appear.
  Seconds AddClueTiles();
  void AddBackgroundTiles();
  Task<> FlyStarterLetter(BoardTileLetter* cell, int index);

  BoardModel& _board;
  Handle<BoardView> _view;
  GameState& _state;
  DropTargets& _dropTargets;
  SubViewFactory& _factory;
  const CoreGameConfig& _config;
  PuzzleFeedback& _feedback;
  // Those of column 1 that hold clues, in the order in which they were made.
  std::vector<Handle<BoardTileCluesView>> _columnOneClues;
};

}  // namespace tessary::puzzle
