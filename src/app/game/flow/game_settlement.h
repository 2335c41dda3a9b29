// Books a finished game: progress, experience and statistics. It works the rewards out; the
// game-over screen pays them.
#pragma once

#include "app/game/game_over/game_over_records.h"
#include "app/game/pre_game/pre_game_settings.h"

namespace tessary {

namespace puzzle {
class CoreGameApplicationSetting;
class CoreInput;
class CoreOutput;
}  // namespace puzzle
class CoreMetaProgressionUserStateModel;
class MessageBus;
class MetaLayer;
class MetaProgressionUserStateModel;
class PlayerLevelProgressionModel;
class PlayerProgressionApplicationSetting;
class TessaryQuestObjectiveTrackerSystem;
class TessaryStatisticsSystem;
class UserStateController;
struct CoinCurrencyModel;

class GameSettlement {
 public:
  GameSettlement(puzzle::CoreInput& coreInput, puzzle::CoreOutput& coreOutput,
                 PreGameData& preGameData, MetaLayer& metaLayer,
                 CoreMetaProgressionUserStateModel& progression,
                 MetaProgressionUserStateModel& metaProgression, UserStateController& userState,
                 puzzle::CoreGameApplicationSetting& coreGameSetting,
                 PlayerProgressionApplicationSetting& levelSetting,
                 PlayerLevelProgressionModel& playerLevel, CoinCurrencyModel& coins,
                 vantor::ICommonMethods& commonMethods, TessaryStatisticsSystem& statistics,
                 TessaryQuestObjectiveTrackerSystem& objectives, MessageBus& bus);

  // Gives what the game-over screen shows, but for the player's picture.
  GameOverScreenData Settle(const GameResultData& resultData);
  // Tells the menu's features what the last game collected, if it was won and there is a menu.
  void PublishCollectionMessages(const std::vector<KeyAmountPair>& rewards);
  void ClearCurrentGame();

 private:
  int PublishExperienceGained(const GameResultData& resultData);
  PreGameReward TierReward() const;
  std::vector<KeyAmountPair> CalculateRewards(int score) const;
  void UpdatePlayerStatistics(const GameResultData& resultData);

  puzzle::CoreInput& _coreInput;
  puzzle::CoreOutput& _coreOutput;
  PreGameData& _preGameData;
  MetaLayer& _metaLayer;
  CoreMetaProgressionUserStateModel& _progression;
  MetaProgressionUserStateModel& _metaProgression;
  UserStateController& _userState;
  puzzle::CoreGameApplicationSetting& _coreGameSetting;
  PlayerProgressionApplicationSetting& _levelSetting;
  PlayerLevelProgressionModel& _playerLevel;
  CoinCurrencyModel& _coins;
  vantor::ICommonMethods& _commonMethods;
  TessaryStatisticsSystem& _statistics;
  TessaryQuestObjectiveTrackerSystem& _objectives;
  MessageBus& _bus;
};

}  // namespace tessary
