/*
 * Plays the bot's turn visibly, as if a hand laid the tiles. The constructor sets out blank
 * waiting tiles and subscribes to turn changes; when the opponent's turn comes, DoOpponentMove
 * grants a streak reward, asks the bot for its move, flies one waiting tile per move to the board
 * and ends the turn. The waiting views are a shared stack: flights take from its back, and what is
 * left shrinks away.
 */
#include "puzzle/view/bot/bot_opponent_controller.h"

#include <cmath>

#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/random/random.h"
#include "platform/engine/animation/tween.h"

namespace tessary::puzzle {
namespace {

constexpr float kWaitingTileScale = 0.65f;

Seconds RandomTime(Seconds shortest, Seconds longest) {
  return Seconds(Random::Shared().Range(shortest.count(), longest.count()));
}

// A flight to the board's bottom-left cell takes longer than one to any other cell.
Seconds FlightTime(Cell cell) {
  // Cell (0, 0) gives 1 s. From a distance of 1 on, the reduction is capped at 0.6, so (1, 0) and
  // (3, 4) both give 0.4 s.
  const float distance = std::hypot(static_cast<float>(cell.x), static_cast<float>(cell.y));
  return Seconds(1 - std::min(0.6f * distance, 0.6f));
}

}  // namespace

BotOpponentController::BotOpponentController(BotOpponent& bot, PlayersController& players,
                                             BoardModel& board, BoardController& boardController,
                                             DropTargets& dropTargets, SubViewFactory& factory,
                                             GameStateController& game, PuzzleFeedback& feedback)
    : _bot(bot),
      _players(players),
      _board(board),
      _boardController(boardController),
      _dropTargets(dropTargets),
      _factory(factory),
      _game(game),
      _feedback(feedback) {
  game.OnPlayerTurnChanged.Subscribe(*this, [this](PlayerType player) {
    if (player == PlayerType::Opponent) DoOpponentMove().Forget();
  });
  PreAddTiles().Forget();
}

Task<> BotOpponentController::PreAddTiles() {
  for (int i = 0; i < _bot.GetMaxSpawnCount(PlayerType::Opponent); ++i) {
    // The tile is blank for now; AnimateItem gives it its letter when it is played.
    DeckTileView& view = _factory.CreateDeckTileView(std::make_shared<DeckTile>(),
                                                     &_players.GetOpponentTileTransform(i));
    // These views are of the same kind as the player's tiles, so dragging has to be turned off.
    ItemOf(view).Draggable = false;
    view.GetTransform().SetLocalPosition(Vec3{0});
    view.GetTransform().SetLocalScale(kWaitingTileScale);
    Tween::PunchScale(view, Vec2{0.2f}, _feedback.Paced(0.4s), {.Vibrato = 2});
    _availableDeckTileViews.emplace_back(view);
    co_await Delay(0.065s);
  }
}

Task<> BotOpponentController::DoOpponentMove() {
  _players.SetOpponentAddingTiles(true);
  const int unplayable =
      _bot.GetMaxSpawnCount(PlayerType::Opponent) - _bot.GetMaxPlayableTilesBot();
  for (int i = 0; i < std::min(unplayable, 2); ++i)
    CDebug::Log("BOT: Add +1 tilescore (Not implemented)");
  // Comes before the choice, so that a multiplier won here is already on its cell when the bot
  // chooses.
  co_await TryAddMaxStreakReward();
  const BotMoveTiles moves = _bot.ChooseMove();
  OnMoveChosen.Raise();
  co_await Delay(_feedback.Paced(0.5s));

  std::vector<Task<>> landings;
  for (const BotMoveTile& move : moves) {
    const Seconds flight = _feedback.Paced(RandomTime(0s, 0.3s) + FlightTime(move.Coordinate));
    landings.push_back(AnimateItem(move, flight + RandomTime(-0.1s, 0.1s)));
    // The next tile sets off around the middle of this flight, so flights overlap. At normal pace
    // a 0.6 s flight lets the next one start after 0.3 to 0.45 s.
    co_await Delay(flight / 2 + RandomTime(0s, 0.15s));
  }
  // Each started flight has already popped its view, so only unplayed tiles are left. Emptying the
  // member hands them over to RemoveTiles, which runs on its own.
  RemoveTiles(std::exchange(_availableDeckTileViews, {})).Forget();
  // Joins the flights as a minimum wait, so the turn does not end at once even when there was no
  // move.
  landings.push_back(Delay(_feedback.Paced(0.4s)));
  co_await WhenAll(landings);

  _players.SetOpponentAddingTiles(false);
  // Only after all the landings, since each of them drops its tile on the board.
  _game.EndTurnStarted(PlayerType::Opponent);
}

Task<> BotOpponentController::TryAddMaxStreakReward() {
  const BotOpponent::StreakReward reward = _bot.GetStreakReward();
  if (reward == BotOpponent::StreakReward::WildTile) {
    co_await Delay(0.4s);
    // The back view is the one the first flight takes, so the tile that looks wild is the first to
    // be played.
    if (!_availableDeckTileViews.empty()) _availableDeckTileViews.back()->MakeWildTileVisually();
  } else if (reward == BotOpponent::StreakReward::Multiplier) {
    const SceneObject& anchor =
        _players.GetOpponentTileTransform(StreakSettings::kMaxDeckTilesCount - 1);
    co_await _boardController.FlyMultiplierTo(Random::Shared().Pick(_board.UnRevealedTiles()),
                                              Vec2{anchor.GetTransform().Position()});
  }
}

Task<> BotOpponentController::AnimateItem(BotMoveTile move, Seconds duration) {
  if (_availableDeckTileViews.empty()) co_return;
  const Handle<DeckTileView> view = _availableDeckTileViews.back();
  // Taken off before the first suspension, so the next flight, which starts while this one is
  // under way, gets another tile.
  _availableDeckTileViews.pop_back();
  view->SetData(std::make_shared<DeckTile>(move.Tile->Letter()));
  // Keeping the world position avoids a jump, and in the board's container the flight below can
  // aim in cell coordinates.
  view->Object().SetParent(&_dropTargets.BoardDropTarget().Container(), Keep::World);

  // A hand is never exact; the drop snaps the tile into its cell.
  Random& random = Random::Shared();
  // For cell (3, 2) the aim lies between (2.9, 1.9) and (3.1, 2.1), well within half a cell of the
  // middle.
  const Vec2 aim =
      Vec2{move.Coordinate} + Vec2{random.Range(-0.1f, 0.1f), random.Range(-0.1f, 0.1f)};
  // Grows to 1.1 and settles at full size alongside the move; the two halves add up to the same
  // duration.
  Sequence(view)
      .Append(Tween::Scale(view, 1.1f, duration / 2).With(Ease::InCirc))
      .Append(Tween::Scale(view, 1.0f, duration / 2).With(Ease::InCirc));
  co_await Tween::LocalMove(view, aim, duration).With(Ease::InOutSine);
  _dropTargets.BoardDropTarget().DropItem(ItemOf(*view));
  _feedback.Play(_feedback.Sounds.DropTile);
}

// Takes the views by value, since the caller does not wait and the list has to outlive its call.
// Each shrink lasts 0.3 s and the next starts after a paced 0.1 s, so at normal pace they overlap,
// last tile first.
Task<> BotOpponentController::RemoveTiles(DeckTileViews views) {
  for (const Handle<DeckTileView>& view : views | std::views::reverse) {
    Tween::Scale(view, 0.0f, 0.3s).OnComplete(*view, [view] { view->Object().Destroy(); });
    co_await Delay(_feedback.Paced(0.1s));
  }
}

}  // namespace tessary::puzzle
