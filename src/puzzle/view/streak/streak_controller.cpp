/*
 * Ties the streak bar to the game's and the deck's events: it shows on the local player's turn and
 * hides on another's, or while seconds remain until the bot plays. The setting is read once, at
 * construction. With streaks off the calls still return a finished task or a zero time, so callers
 * can wait on them without a check.
 */
#include "puzzle/view/streak/streak_controller.h"

namespace tessary::puzzle {

StreakController::StreakController(StreakViewLocal& view, GameStateController& game,
                                   DeckController& deck, const CoreGameConfig& config)
    : _view(view), _game(game), _isEnabled(config.GetStreakSettings().IsEnabled) {
  // Comes before the early return because the view hides its own content when streaks are off.
  view.Setup(game.GetStreak(PlayerType::Local), config.GetStreakSettings());
  if (!_isEnabled) return;
  game.OnPlayerTurnChanged.Subscribe(*this, [this](PlayerType player) {
    player == PlayerType::Local ? _view->Show() : _view->Hide();
  });
  game.OnSecondsUntilBotPlay.Subscribe(*this, [this](int seconds) {
    if (seconds > 0) _view->Hide();
  });
  deck.OnStreakSpawn.Subscribe(view, &StreakViewLocal::AnimateStreakSpawn);
}

void StreakController::IncreaseStreak() {
  if (_isEnabled) _view->IncreaseStreak(_game.GetStreak(PlayerType::Local));
}

Task<> StreakController::ResetStreak() {
  return _isEnabled ? _view->ResetStreak() : Task<>::Resolved();
}

Seconds StreakController::RestoreStreak(int streak) {
  return _isEnabled ? _view->RestoreStreak(streak) : 0s;
}

}  // namespace tessary::puzzle
