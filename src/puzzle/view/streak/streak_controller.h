// Drives the streak bar. With streaks off it does nothing.
#pragma once

#include "puzzle/view/rack/deck_controller.h"
#include "puzzle/view/streak/streak_view_local.h"

namespace tessary::puzzle {

class StreakController final : public Owner {
 public:
  StreakController(StreakViewLocal& view, GameStateController& game, DeckController& deck,
                   const CoreGameConfig& config);

  bool IsStreakEnabled() const { return _isEnabled; }
  void IncreaseStreak();
  Task<> ResetStreak();
  // Gives the time that lighting the bar takes.
  Seconds RestoreStreak(int streak);
  SceneObject& GetStreakScoreSpawnPosition() const { return _view->StreakScoreSpawnPosition(); }

 private:
  Handle<StreakViewLocal> _view;
  GameStateController& _game;
  const bool _isEnabled;
};

}  // namespace tessary::puzzle
