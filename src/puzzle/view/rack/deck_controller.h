// Shows what the rack model decides: tiles fly in for a deal or a streak, and out for a swap or at
// the end of the turn.
#pragma once

#include "puzzle/model/rack/deck_model.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/footer/footer_view.h"
#include "puzzle/view/players/players_controller.h"

namespace tessary::puzzle {

// While one lives, no tile can be dragged and the turn cannot end.
class RackLock {
 public:
  RackLock(GameStateController& game, DragController& drag);
  ~RackLock();
  RackLock(const RackLock&) = delete;
  RackLock& operator=(const RackLock&) = delete;

 private:
  GameStateController::TurnHold _hold;
  Handle<DragController> _drag;
};

class DeckController final : public Owner {
 public:
  DeckController(DeckView& view, FooterView& footer, SubViewFactory& factory,
                 PlayersController& players, DeckModel& model, GameState& state,
                 GameStateController& game, DropTargets& dropTargets, BoardController& board,
                 DragController& drag);

  [[nodiscard]] RackLock Lock() { return {_game, _drag}; }
  bool CanSwap() const;
  Task<> SwapTiles();
  // A late spawn follows a restored or boosted streak in the middle of a turn.
  Task<> TrySpawnStreakRewards(Seconds delay, bool isLateSpawn);
  Task<> ReturnMisplacedTilesToDeck(Seconds delay);
  // Ends when every tile that is on its way has landed in the rack.
  Task<> WaitForDeal();

  // The step of the streak bar whose reward is appearing.
  Event<int> OnStreakSpawn;

 private:
  Task<> SpawnTilesOnNewTurn();
  Task<> SpawnDeckTiles(Deal deal);
  Task<> SpawnDeckTile(DeckTileSpawnModel model, int slot);
  void EnterRack(DraggableItem& item, int slot);
  Task<> SpawnScoreTile(int slot);
  Task<> SpawnStreakMultiplier(BoardTileLetter* cell, bool skipAnimations);
  Task<> RemoveTilesFromDeck(DeckTileViews views);
  Task<> AnimateRemoveTileAndDestroy(Handle<DeckTileView> view, Seconds delay);
  Task<> TryMoveRemainingTilesToLeft(Seconds duration);
  Task<> MoveIntoSlot(Handle<DraggableItem> item, int slot, Seconds duration);
  std::vector<int> FreeSlots() const;

  Handle<FooterView> _footer;
  SubViewFactory& _factory;
  PlayersController& _players;
  DeckModel& _model;
  GameStateController& _game;
  DropTargets& _dropTargets;
  BoardController& _board;
  DragController& _drag;
  // One thing at a time happens to the rack.
  bool _isBusy = false;
};

}  // namespace tessary::puzzle
