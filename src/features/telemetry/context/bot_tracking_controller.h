// Tells analytics how hard the bot is, from what the game's difficulty settings answered last.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/data/enum_names.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/view/bot/bot_tracking.h"

namespace tessary::telemetry {

class BotTrackingController final : public puzzle::IBotTracking {
 public:
  // The last difficulty display values. The enumerators' names are the texts that are sent.
  struct BotAnalytics {
    enum class DifficultyLevels { Easy, Hard };
    enum class DisplayReason { Modifier, BoardId, Random };
    TESSARY_NESTED_ENUM(DifficultyLevels, Easy, Hard)
    TESSARY_NESTED_ENUM(DisplayReason, Modifier, BoardId, Random)

    std::string DifficultyDisplay = "Easy";
    std::string DifficultyDisplayReason = "Modifier";
    int BaseDifficultyModifier = 0;
    int TotalDifficultyModifier = 0;
  };

  explicit BotTrackingController(puzzle::CoreInput& coreInput) : _coreInput(coreInput) {}

  std::string GetDifficultyDisplay() const;
  // A hard board outranks a hard draw.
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
  // Only a random reason is kept, as it is answered.
  mutable BotAnalytics _botAnalytics;
  std::map<int, int> _botScoreRandomModifierPerGame;
};

}  // namespace tessary::telemetry
