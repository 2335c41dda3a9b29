// Tells analytics how hard the bot is, from what the game's difficulty settings answered last.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "puzzle/model/contract/core_input.h"
#include "puzzle/view/bot/bot_tracking.h"

namespace tessary::telemetry {

class BotTrackingController final : public puzzle::IBotTracking {
 public:
  explicit BotTrackingController(puzzle::CoreInput& coreInput) : _coreInput(coreInput) {}

  std::string GetDifficultyDisplay() const { return Settings().CachedIsHardBot ? "Hard" : "Easy"; }
  std::string GetDifficultyDisplayReason() const;
  // Without the random modifier.
  int GetTotalDifficultyModifier() const { return Settings().CachedTotalDifficultyModifier; }

  // Two parallel lists. They end with the random modifier once the bot has moved in that game.
  std::vector<std::string> GetDifficultyComponents(int gameId) const;
  std::vector<int> GetDifficultyComponentsAmounts(int gameId) const;

  void SetRoundScoreModifiers(int botScoreRandomModifier, int gameId) override {
    _botScoreRandomModifierPerGame[gameId] = botScoreRandomModifier;
  }

 private:
  // The running game's own record: a refresh of the settings makes a new one, with nothing cached.
  const DifficultySettings& Settings() const { return *_coreInput.DifficultySettings; }

  const puzzle::CoreInput& _coreInput;
  std::map<int, int> _botScoreRandomModifierPerGame;
};

}  // namespace tessary::telemetry
