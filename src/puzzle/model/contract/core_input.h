// Everything the puzzle is given for one game. The game set-up overwrites the one instance for
// each game, so whoever needs a value for the length of a game takes it at the start.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/meta/async_games/async_game_model.h"
#include "app/shell/game/categories_data.h"
#include "app/shell/game/difficulty_settings.h"
#include "app/shell/game/level_input.h"
#include "app/shell/game/opponent_data.h"
#include "puzzle/model/contract/external_board_properties_request.h"
#include "puzzle/model/settings/level_override.h"

namespace tessary::puzzle {

// The bot's parameters for one turn.
struct BotMoveDifficultyParameters {
  std::string BotVersion;

  // Bot A.
  int DifficultyModifier = 0;
  bool UseMultipliers = false;
  bool UseAllLetters = false;
  bool ShowIncorrectLetters = false;
  int RandomnessCurve = 0;
  float RandomnessStrength = 0;
  bool EndGameIfPossibleBotA = false;
  bool LetPlayerEndGameIfPossibleBotA = false;
  bool CanEndGameIfPossibleBotA = false;

  // Bot B.
  std::vector<std::vector<float>> NumTilesChances;
  bool EndGameIfPossible = false;
  float NeighbourConceptStrength = 0;
};

class CoreInput {
 public:
  bool IsAsyncGame() const { return AsyncGame != nullptr; }
  std::optional<int> GetGameId() const;
  const std::string& GetBotVersion() const { return DifficultySettings->BotVersion; }
  BotMoveDifficultyParameters GetBotMoveDifficultyParameters(bool localPlayerUsedAllTiles) const;
  std::shared_ptr<ExternalBoardPropertiesRequest> GetExternalBoardPropertiesRequest() const {
    return Requests.GetPrioritisedRequest();
  }

  std::shared_ptr<AsyncGameModel> AsyncGame;
  std::shared_ptr<tessary::OpponentData> OpponentData;
  // Also the seed of the board's multipliers, starter letters and deals.
  int StartedLevels = 0;
  tessary::LevelInput LevelInput;
  std::optional<LoadedLevelData> LevelData;
  // The asynchronous game's id, or else the number of levels played: it picks the difficulty.
  int GameIndex = 0;
  // Wins in a row when positive, losses when negative.
  int Streak = 0;
  // The streaks shown to the player.
  int CurrentWinStreak = 0;
  int CurrentRoundStreak = 0;
  std::vector<std::string> BoostersAtStartOfLevel;
  // Of the reward of the betting tier that was chosen.
  int BetTierMultiplier = 1;
  // Never null. Shared with its setting, where analytics reads what it answered last.
  std::shared_ptr<tessary::DifficultySettings> DifficultySettings =
      std::make_shared<tessary::DifficultySettings>();
  std::shared_ptr<const tessary::CategoriesData> CategoriesData;
  std::optional<puzzle::LevelOverride> LevelOverride;
  // These two outlive the games. A developer's level text stands in for every new game's level.
  std::string LevelToTest;
  ExternalBoardPropertiesRequestController Requests;
};

}  // namespace tessary::puzzle
