/*
 * Moves the tile views to match the rack model, which changes first: a deal is taken from the
 * model and then flown in. The dealing, swapping, rewarding and returning coroutines hold a
 * RackLock until they end and set _isBusy while they work, so late rewards and returning tiles can
 * wait their turn in WaitForDeal. Tiles bound for a slot end in MoveIntoSlot, which hands them to
 * the drop target. Game events start the deal of a new turn and empty the rack when a turn begins
 * to end.
 */
#include "puzzle/view/rack/deck_controller.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kTileMoveAnimDuration = 0.4s;
constexpr Seconds kTileRemoveDuration = 0.4s;
constexpr Seconds kTileRemoveDelay = 0.08s;
// Steps count from zero, so a longest streak of 5 would make this 4.
constexpr int kMaxRewardStep = StreakSettings::kMaxStreak - 1;
// From a slot to where its tile comes from and goes to: off the screen, on the right.
constexpr Vec3 kOffScreen{9, 1, -3};

}  // namespace

// Locks can overlap: SpawnTilesOnNewTurn holds one while TrySpawnStreakRewards takes another, so
// calls to LockDrag and UnlockDrag come in nested pairs.
RackLock::RackLock(GameStateController& game, DragController& drag)
    : _hold(game.HoldTurn()), _drag(drag) {
  drag.LockDrag();
}

// A coroutine may keep its lock until after the drag controller is gone, so the handle is tested.
// The turn hold is released after this body, as a member.
RackLock::~RackLock() {
  if (_drag) _drag->UnlockDrag();
}

DeckController::DeckController(DeckView& view, FooterView& footer, SubViewFactory& factory,
                               PlayersController& players, DeckModel& model, GameState& state,
                               GameStateController& game, DropTargets& dropTargets,
                               BoardController& board, DragController& drag)
    : _footer(footer),
      _factory(factory),
      _players(players),
      _model(model),
      _game(game),
      _dropTargets(dropTargets),
      _board(board),
      _drag(drag) {
  view.Setup({DeckModel::kMaxDeckTilesCount, 1});
  game.OnPlayerTurnChanged.Subscribe(*this, [this](PlayerType player) {
    if (player == PlayerType::Local) SpawnTilesOnNewTurn().Forget();
  });
  game.OnEndTurnStarted.Subscribe(
      *this, [this] { RemoveTilesFromDeck(_dropTargets.GetRackViews()).Forget(); });

  // The score tiles of a turn that is being resumed.
  if (const int points = state.AdditionalTurnScores.Local.GetTotalScore()) {
    players.GetScoreTarget(PlayerType::Local).AddScore(points);
  }
}

// Each RackLock holds the turn, so no swap can begin while tiles are being dealt or returned.
bool DeckController::CanSwap() const {
  return !_game.IsTurnHeld() && _game.IsToMove(PlayerType::Local) && _model.CanSwap();
}

Task<> DeckController::SwapTiles() {
  if (_model.IsSwappingTiles()) {
    CDebug::LogError("Swapping tiles already in progress.");
    co_return;
  }
  const RackLock lock = Lock();
  _isBusy = true;
  _model.SetIsSwappingTiles(true);
  Deal deal = _model.Swap();

  DeckTileViews leaving = _dropTargets.GetRackViews();
  // Wild tiles stay. From a rack of A, wild, B, the two letters leave, the wild tile slides to
  // slot 0 and the new tiles land from slot 1 on.
  std::erase_if(leaving, [](const auto& view) { return view->GetData()->IsWildTile; });
  co_await RemoveTilesFromDeck(leaving);
  co_await TryMoveRemainingTilesToLeft(0.2s);
  co_await SpawnDeckTiles(std::move(deal));
  _model.SetIsSwappingTiles(false);
  _isBusy = false;
}

Task<> DeckController::TrySpawnStreakRewards(Seconds delay, bool isLateSpawn) {
  if (_game.GetStreak(PlayerType::Local) < 1) co_return;
  const RackLock lock = Lock();
  co_await Delay(delay);
  // Only a late spawn may wait. SpawnTilesOnNewTurn calls this with _isBusy set by itself, and
  // waiting there would never end.
  if (isLateSpawn) co_await WaitForDeal();
  _isBusy = true;

  const StreakRewards rewards = _model.TakeStreakRewards();
  co_await SpawnDeckTiles(rewards.Tiles);
  // Read after the letter tiles have landed, so that score tiles line up behind them: with 5 tiles
  // in the rack, two score tiles go to slots 5 and 6.
  const int firstFreeSlot = _model.GetNumItemsAddedToDeck();
  for (int i = 0; i < rewards.ScoreTiles; ++i) SpawnScoreTile(firstFreeSlot + i).Forget();
  if (rewards.MultiplierCell) co_await SpawnStreakMultiplier(rewards.MultiplierCell, isLateSpawn);
  _isBusy = false;
}

Task<> DeckController::ReturnMisplacedTilesToDeck(Seconds delay) {
  const RackLock lock = Lock();
  co_await Delay(delay);
  co_await WaitForDeal();
  _isBusy = true;

  // Taken after the wait, since tiles still landing would fill some of these slots.
  std::vector<int> freeSlots = FreeSlots();
  std::vector<Task<>> landings;
  for (const PlacedTile& misplaced : _board.GetMisplacedTiles()) {
    if (freeSlots.empty()) break;
    DraggableItem& item = ItemOf(*_dropTargets.FindOnBoard(*misplaced.Tile));
    _dropTargets.BoardDropTarget().RemoveItem(item, true);
    _dropTargets.DeckDropTarget().SetParentAndAdjustScale(item);

    const float x = item.GetTransform().LocalPosition().x;
    // Slots are one unit wide, so x compares directly with slot numbers. At x = 2.6 with slots 1
    // and 4 free, the distances are 1.6 and 1.4, and 4 wins; a tie goes to the lower slot.
    const int nearest =
        std::ranges::min(freeSlots, {}, [x](int slot) { return std::abs(slot - x); });
    // Claimed at once, as the tile lands only later and the next one must not choose the same
    // slot.
    RemoveFirst(freeSlots, nearest);
    landings.push_back(MoveIntoSlot(item, nearest, kTileMoveAnimDuration));
  }
  co_await WhenAll(landings);
  _isBusy = false;
  _model.OnReturnTilesToDeck.Raise();
}

// The callers here set _isBusy straight after this, with no other wait between, to claim the rack.
Task<> DeckController::WaitForDeal() {
  while (_isBusy) co_await NextFrame();
}

Task<> DeckController::SpawnTilesOnNewTurn() {
  const RackLock lock = Lock();
  _isBusy = true;
  // Decided now: a streak restored while the tiles are still flying brings its own rewards.
  const bool rewardsAreDue = _model.AreStreakRewardsDue();
  co_await SpawnDeckTiles(_model.DealTurn());
  if (rewardsAreDue) co_await TrySpawnStreakRewards(0s, false);
  _isBusy = false;
}

Task<> DeckController::SpawnDeckTiles(Deal deal) {
  if (deal.empty()) co_return;
  // Closing the gaps first makes the number of tiles also the first free slot: with three left in
  // slots 0 to 2, the deal starts at 3.
  co_await TryMoveRemainingTilesToLeft(0.1s);
  int slot = _model.GetNumItemsAddedToDeck();
  std::vector<Task<>> landings;
  for (const DeckTileSpawnModel& model : deal) {
    landings.push_back(SpawnDeckTile(model, slot++));
    co_await Delay(0.05s);
  }
  co_await WhenAll(landings);
  _game.DeckTilesChanged();
}

// Not a coroutine itself: the view is made and the streak event raised during the call, and only
// the landing is left to the returned task.
Task<> DeckController::SpawnDeckTile(DeckTileSpawnModel model, int slot) {
  DraggableItem& item = ItemOf(
      _factory.CreateDeckTileView(model.DeckTile, &_dropTargets.DeckDropTarget().Container()));
  EnterRack(item, slot);
  if (model.TriggerOnStreakSpawnIndex) OnStreakSpawn.Raise(*model.TriggerOnStreakSpawnIndex);
  return MoveIntoSlot(item, slot, kTileMoveAnimDuration);
}

void DeckController::EnterRack(DraggableItem& item, int slot) {
  item.Draggable = false;
  _dropTargets.DeckDropTarget().SetParentAndAdjustScale(item);
  // For slot 2 this gives (11, 1, -3).
  item.GetTransform().SetLocalPosition(Vec3{slot, 0, 0} + kOffScreen);
}

// Nobody waits for this task, so it needs a turn hold of its own beyond the caller's lock. The
// score grows only when the badge reaches the label.
Task<> DeckController::SpawnScoreTile(int slot) {
  constexpr int kScore = EndTurnResult::kStreakExtraTileScore;
  // The turn's label must have these points before it is counted into the total.
  const auto hold = _game.HoldTurn();
  const Handle<BoardTileStreakScoreView> badge =
      _factory.CreateStreakScoreView(kScore, &_dropTargets.DeckDropTarget().Container());
  badge->GetTransform().SetLocalPosition(Vec3{slot, 0, 0} + kOffScreen);
  co_await Tween::LocalMove(badge, Vec3{slot, 0, 0}, kTileMoveAnimDuration)
      .After(0.2s)
      .With(Ease::OutBack, 0.35f);

  const Handle<PlayerScoreTarget> label = _players.GetScoreTarget(PlayerType::Local);
  co_await badge->AnimateToTarget(label->GetTargetTransform().GetTransform().Position(), 0.5s);
  badge->Object().Destroy();
  label->AddScore(kScore);
}

Task<> DeckController::SpawnStreakMultiplier(BoardTileLetter* cell, bool skipAnimations) {
  if (!skipAnimations) OnStreakSpawn.Raise(kMaxRewardStep);
  co_await Delay(0.2s);
  const Vec2 from{_footer->GetStreakMultiplierSpawnPos().GetTransform().Position()};
  co_await _board.FlyMultiplierTo(cell, from);
  _game.StreakMultiplierLanded(cell->Coordinate);
}

Task<> DeckController::RemoveTilesFromDeck(DeckTileViews views) {
  std::vector<Task<>> flights;
  for (const Handle<DeckTileView>& view : views) {
    // Counts the flights already queued, so tiles leave one by one after 0.08, 0.16 and 0.24
    // seconds.
    flights.push_back(AnimateRemoveTileAndDestroy(view, kTileRemoveDelay * (Count(flights) + 1)));
  }
  return WhenAll(flights);
}

Task<> DeckController::AnimateRemoveTileAndDestroy(Handle<DeckTileView> view, Seconds delay) {
  ItemOf(*view).Draggable = false;
  // Leaves the rack before the flight, so that GetRackViews and FreeSlots no longer see this tile.
  _dropTargets.DeckDropTarget().RemoveItem(ItemOf(*view), true);
  co_await Tween::LocalMove(view, kOffScreen, kTileRemoveDuration)
      .After(delay)
      .With(Ease::InBack, 0.5f);
  view->Object().Destroy();
}

Task<> DeckController::TryMoveRemainingTilesToLeft(Seconds duration) {
  auto& rack = _dropTargets.DeckDropTarget();
  std::vector<Task<>> moves;
  int slot = 0;
  for (const Handle<DeckTileView>& view : _dropTargets.GetRackViews()) {
    DraggableItem& item = ItemOf(*view);
    // Tiles already in place are left alone. With tiles in slots 0 and 2, the first stays and the
    // second moves to slot 1.
    if (rack.OrderedItems().at(slot) != &item) {
      rack.RemoveItem(item, true);
      moves.push_back(MoveIntoSlot(item, slot, duration));
    }
    ++slot;
  }
  return WhenAll(moves);
}

Task<> DeckController::MoveIntoSlot(Handle<DraggableItem> item, int slot, Seconds duration) {
  item->Draggable = false;
  co_await item->MoveToLocalPos({slot, 0}, duration, 0s);
  // DropItem is told no slot, so the tile must have reached its place first.
  _dropTargets.DeckDropTarget().DropItem(*item);
  item->Draggable = true;
}

std::vector<int> DeckController::FreeSlots() const {
  const auto& slots = _dropTargets.DeckDropTarget().OrderedItems();
  std::vector<int> free;
  for (int slot = 0; slot < Count(slots); ++slot) {
    if (!slots[slot]) free.push_back(slot);
  }
  return free;
}

}  // namespace tessary::puzzle
