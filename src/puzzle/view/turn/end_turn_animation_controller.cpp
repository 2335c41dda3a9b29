/*
 * Plays out the end of a turn: the result event starts one long coroutine that throws off wrong
 * tiles, presses in right ones, scores full words and then the streak, and at last tells the game
 * that the turn is over. The points of cells fly on their own while later stages run. Their tasks
 * gather in _flights, which is awaited before the label completes its score. _label and _flights
 * serve one turn at a time, so two flows must not overlap.
 */
#include "puzzle/view/turn/end_turn_animation_controller.h"

#include "foundation/logging/report_error.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kPress = 0.55s;
constexpr Seconds kTileScoreFlight = 0.65s;
// How far a wrong tile flies to the right, in cells: off the widest board and off the screen.
constexpr float kThrowDistance = 14;

}  // namespace

EndTurnAnimationController::EndTurnAnimationController(
    DropTargets& dropTargets, PlayersController& players, GameStateController& game,
    SubViewFactory& factory, StreakController& streak, BotOpponentController& bot,
    PuzzleFeedback& feedback)
    : _dropTargets(dropTargets),
      _players(players),
      _game(game),
      _factory(factory),
      _streak(streak),
      _bot(bot),
      _feedback(feedback) {
  game.OnEndTurnResult.Subscribe(
      *this, [this](const EndTurnResult& result) { StartEndTurnFlow(result).Forget(); });
}

// Takes the result by value, because the coroutine outlives the event call and `board` refers into
// its own copy.
Task<> EndTurnAnimationController::StartEndTurnFlow(EndTurnResult result) {
  const EndTurnBoardResult& board = result.BoardResult;
  const bool cleared = board.UsedAndPlaceAllTilesCorrectly;
  // Set before the stages, since the flights of points aim at it and add to it.
  _label = _players.GetScoreTarget(result.PlayerType);

  if (board.FaultyDeckTiles.empty()) co_await Delay(0.1s);
  co_await MoveMisplacedDeckTiles(board.FaultyDeckTiles);
  co_await AnimateCorrectDeckTiles(board.CorrectDeckTiles, board.CorrectBoardTiles);
  co_await AnimateFullWords(board.CompletedWords);
  co_await AnimateStreak(result.PlayerType, cleared);
  // Gives a turn without flights a short wait too. The exchange below leaves the list empty for
  // the next turn.
  _flights.push_back(Delay(0.15s));
  co_await WhenAll(std::exchange(_flights, {}));

  const Seconds delay = 0.25s + (cleared ? _feedback.Paced(0.2s) : 0s);
  const Seconds duration = _feedback.Paced(0.25s);
  // The callback comes after a delay, when the controller may be gone, hence the handle.
  _label->AddScoreCompleted(delay, duration, [self = Handle(*this)] {
    if (!self) return;
    self->_feedback.Play(self->_feedback.Sounds.TotalScore);
    self->_feedback.Burst();
  });
  co_await Delay(delay + duration);
  if (result.PlayerType == PlayerType::Opponent) co_await _bot.PreAddTiles();
  // Together with the duration already waited this makes one second from the end of the delay,
  // plus whatever the bot's PreAddTiles takes.
  co_await Delay(1s - duration);

  // Comes before EndTurnCompleted, so that stray tiles are off the drop target when the game moves
  // on.
  TryRemoveLeftOverTiles();
  _game.EndTurnCompleted();
}

Task<> EndTurnAnimationController::MoveMisplacedDeckTiles(DeckTiles tiles) {
  const Seconds pause = _feedback.Paced(0.2s);
  const Seconds flight = _feedback.Paced(0.5s);
  int thrown = 0;
  for (const auto& tile : tiles) {
    const Handle<DeckTileView> view = _dropTargets.FindOnBoard(*tile);
    if (!view) continue;
    _dropTargets.BoardDropTarget().RemoveItem(ItemOf(*view), true);
    view->MakeMisplacedVisually();
    view->Shake();
    _feedback.Pulse(PuzzleFeedback::Strength::Light);
    co_await Delay(pause);
    // Not awaited, so the flights overlap, and each take-off lags its shake by 0.08 s more than
    // the last. Unpaced, three tiles shake at 0, 0.2 and 0.4 s and take off at 0.4, 0.68 and 0.96
    // s. Tiles without a view are not counted.
    ThrowOff(view, flight, pause + 0.08s * thrown++).Forget();
  }
  if (thrown > 0) co_await Delay(_feedback.Paced(flight * thrown / 2));
}

// Callers take the item off the drop target first, as the view is destroyed at the end of the
// flight.
Task<> EndTurnAnimationController::ThrowOff(Handle<DeckTileView> view, Seconds duration,
                                            Seconds delay) {
  const Vec3 from = view->GetTransform().Position();
  // The throw is measured in cells, so it grows with the board's scale: cells 0.5 wide in the
  // world give 14 * 0.5 = 7 units.
  const float cellWidth = _dropTargets.BoardDropTarget().Container().GetTransform().WorldScale().x;
  co_await view->AnimateToTarget(from + Vec3{kThrowDistance * cellWidth, 0, 0}, duration, delay,
                                 Easing(Ease::InBack, 0.5f));
  view->Object().Destroy();
}

// The two lists run in parallel: the tile at an index goes with the cell at the same index, so
// there must be at least as many cells as tiles.
Task<> EndTurnAnimationController::AnimateCorrectDeckTiles(DeckTiles tiles, LetterCells cells) {
  if (tiles.empty()) co_return;
  const Seconds step = _feedback.Paced(0.15s);
  std::vector<Task<>> presses;
  for (int i = 0; i < Count(tiles); ++i) {
    presses.push_back(PressIn(_dropTargets.FindOnBoard(*tiles[i]), cells[i]));
    co_await Delay(step);
  }
  // Holds the stage until the points of the last tile are normally home. Unpaced with three tiles,
  // the loop ends at 0.45 s and this runs until 1.7 s, while the last tile is pressed from 0.3 to
  // 0.85 s and its points land at 1.5 s.
  presses.push_back(Delay(_feedback.Paced(kTileScoreFlight) + step * Count(tiles) + 0.15s));
  co_await WhenAll(presses);
}

Task<> EndTurnAnimationController::PressIn(Handle<DeckTileView> view, BoardTileLetter* cell) {
  const Seconds press = _feedback.Paced(kPress);
  // The tile goes on showing the score that it has on its cell.
  view->UnregisterEvents();
  _dropTargets.BoardDropTarget().RemoveItem(ItemOf(*view), false);
  // Sounds as the stamp begins, for which PunchDown keeps its last 0.05 s.
  Tween::DelayedCall(*this, press - 0.05s,
                     [this] { _feedback.Play(_feedback.Sounds.LetterScore); });
  co_await view->PunchDown(press);

  _feedback.Pulse();
  view->Object().Destroy();
  _game.CorrectTileConfirmedAndAdded(cell->Coordinate);
  // Queued rather than awaited: the press is over while its points are still flying.
  _flights.push_back(AddScore(cell, cell->GetTileScore(), _feedback.Paced(kTileScoreFlight)));
}

Task<> EndTurnAnimationController::AnimateFullWords(std::vector<LetterCells> words) {
  if (words.empty()) co_return;
  for (const LetterCells& word : words) {
    // Too short a word earns no word score and takes no time of its own.
    if (Count(word) < EndTurnResult::kMinWordLengthForWordScore) continue;
    for (std::size_t i = 0; i < word.size(); ++i) {
      _flights.push_back(AddScore(word[i], word[i]->GetWordScore(), _feedback.Paced(0.8s)));
      // The index is captured by value, since the loop may have moved on by then. A letter's place
      // in the word picks its sound, and letters past the end of the list only pulse.
      Tween::DelayedCall(*this, 0.1s, [this, i] {
        _feedback.Pulse();
        if (i < _feedback.Sounds.WordScore.size()) _feedback.Play(_feedback.Sounds.WordScore[i]);
      });
      co_await Delay(_feedback.Paced(0.13s));
    }
    co_await Delay(_feedback.Paced(0.25s));
  }
  co_await Delay(_feedback.Paced(0.35s));
}

// Not a coroutine itself: it hands back the task of the branch it takes. Without a clear the local
// player's streak is reset, and for the opponent nothing happens.
Task<> EndTurnAnimationController::AnimateStreak(PlayerType player, bool cleared) {
  const bool isLocal = player == PlayerType::Local;
  if (!cleared) return isLocal ? _streak.ResetStreak() : Task<>::Resolved();
  if (isLocal) {
    // Runs alongside the celebration, which does not wait for it.
    Tween::DelayedCall(*this, _feedback.Paced(0.6s), [this] { _streak.IncreaseStreak(); });
  }
  return AddStreakScore(isLocal);
}

Task<> EndTurnAnimationController::AddStreakScore(bool isLocalPlayer) {
  SceneObject& anchor = isLocalPlayer ? _streak.GetStreakScoreSpawnPosition()
                                      : _players.GetOpponentPlayerStreakScoreSpawnTransform();
  const Handle<StreakClearedScoreView> view =
      _factory.CreateStreakScoreNumberView(EndTurnResult::kClearBonus, &anchor);
  view->GetTransform().SetPosition(anchor.GetTransform().Position());
  co_await view->AnimateLocalStreakToTarget(LabelPosition(), isLocalPlayer);

  _feedback.Play(_feedback.Sounds.TurnScore);
  view->Object().Destroy();
  // Added on arrival, so that the label does not run ahead of the flight.
  _label->AddScore(EndTurnResult::kClearBonus);
}

Task<> EndTurnAnimationController::AddScore(BoardTileLetter* cell, int score, Seconds duration) {
  SceneObject& container = _dropTargets.BoardDropTarget().Container();
  const Handle<ScoreNumberView> number = _factory.CreateScoreNumberView(score, &container);
  const Handle<ScoreEffectView> effect = _factory.CreateScoreEffectView(&container);
  // One local unit of the container is one cell, so the coordinate serves as the position.
  number->GetTransform().SetLocalPosition(Vec3{cell->Coordinate, 0});
  effect->GetTransform().SetLocalPosition(Vec3{cell->Coordinate, 0});
  // Comes after the placing: the number moves under the label but keeps its place in the world,
  // and so still sets out from its cell.
  number->Object().SetParent(&_label->GetTargetTransform(), Keep::World);
  cell->ScoreEmitted();
  cell->SetLetterVisible(true);
  co_await number->AnimateToTarget(LabelPosition(), duration, Ease::InBack);

  _feedback.Play(_feedback.Sounds.TurnScore);
  number->Object().Destroy();
  // The glow waits 0.5 s and fades for 0.5 s from its start, so it is out of sight when this
  // destroys it. The check covers a glow that went away during the flight.
  if (effect) Tween::DelayedCall(effect, 1s, [effect] { effect->Object().Destroy(); });
  _label->AddScore(score);
}

void EndTurnAnimationController::TryRemoveLeftOverTiles() {
  // Held by value, so removing items below does not disturb the loop.
  const DeckTileViews leftOver = _dropTargets.GetBoardViews();
  if (leftOver.empty()) return;
  ReportError(
      fmt::format("There are still {0} tiles left on the board. Removing them. Should NOT happen!",
                  leftOver.size()));
  for (const Handle<DeckTileView>& view : leftOver) {
    _dropTargets.BoardDropTarget().RemoveItem(ItemOf(*view), true);
    // Not awaited, so these flights may outlast the turn.
    ThrowOff(view, 0.25s, 0s).Forget();
  }
}

Vec3 EndTurnAnimationController::LabelPosition() const {
  return _label->GetTargetTransform().GetTransform().Position();
}

}  // namespace tessary::puzzle
