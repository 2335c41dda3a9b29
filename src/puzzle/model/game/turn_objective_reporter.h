// Counts the player's turns toward the quests.
#pragma once

#include "app/meta/quests/quest_objective_tracker.h"
#include "puzzle/model/game/game_state_controller.h"

namespace tessary::puzzle {

class TurnObjectiveReporter final : public Owner {
 public:
  TurnObjectiveReporter(GameStateController& game, TessaryQuestObjectiveTrackerSystem& tracker) {
    // The callback keeps references to both constructor arguments, so the game and the tracker
    // must live as long as the subscription does. A turn of the opponent leaves before the streak
    // is read and updates no objective.
    game.OnTurnEvaluated.Subscribe(*this, [&game, &tracker](const EndTurnResult& result) {
      if (result.PlayerType != PlayerType::Local) return;
      const int streak = game.GetStreak(PlayerType::Local);
      for (const auto& [key, amount] : GetTurnObjectives(result.BoardResult, streak)) {
        tracker.UpdateObjective(key, amount);
      }
    });
  }
};

}  // namespace tessary::puzzle
