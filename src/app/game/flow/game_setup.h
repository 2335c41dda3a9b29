// Gets a game ready for the puzzle: counts it as started, finds its board and its opponent, and
// fills the puzzle's input.
#pragma once

#include "app/game/pre_game/pre_game_settings.h"
#include "app/game/pre_game/pre_game_view_data.h"
#include "app/shell/game/level_input.h"

namespace tessary {

namespace puzzle {
class CoreInput;
class LevelOverrideSetting;
}  // namespace puzzle
namespace vantor {
class IUserMethods;
}
class AsyncGamesModel;
class AvatarConfig;
class CoreMetaProgressionUserStateModel;
class LanguageSystem;
class LevelDataLoaderController;
class OpponentDataApplicationSetting;
class StatisticsSystem;
class UserStateController;
class IGameTrackingController;

class GameSetup final : public Owner {
 public:
  GameSetup(puzzle::CoreInput& coreInput, PreGameData& preGameData,
            CoreMetaProgressionUserStateModel& progression, UserStateController& userState,
            LevelDataLoaderController& levels, PreGameApplicationSetting& preGameSetting,
            OpponentDataApplicationSetting& opponents, puzzle::LevelOverrideSetting& levelOverrides,
            AsyncGamesModel& asyncGames, LanguageSystem& language, vantor::IUserMethods& user,
            AvatarConfig& avatars, StatisticsSystem& statistics, IGameTrackingController& tracking);

  // Outside the asynchronous list: the current level was paid for, and is not finished.
  bool IsLevelUnderWay() const;
  PreGameViewData CreatePreGameViewData(AsyncGamePtr asyncGame, std::string opponentId) const;
  Sprite GetPlayerSprite() const;
  const AsyncGamePtr& GetCurrentAsyncGame() const { return _asyncGame; }

  void SetPreGameData(std::optional<PreGameTierData> tierData, bool didPayToPlay);
  // The level under way if there is one, else a new one.
  Task<> PrepareRegularGame();
  Task<> PrepareAsyncGame(AsyncGamePtr asyncGame);
  void LeaveGame();

 private:
  LevelInput GetLevelInput(std::string language) const;
  void ApplyBoardRequest(LevelInput& levelInput) const;
  Task<LevelInput> StartLevel(LevelInput levelInput);
  Task<> LoadLevelData(AsyncGamePtr asyncGame, LevelInput levelInput);
  void SetCoreInputData(AsyncGamePtr asyncGame, LevelInput levelInput, LoadedLevelData levelData);
  Task<> FetchStreaks();

  puzzle::CoreInput& _coreInput;
  PreGameData& _preGameData;
  CoreMetaProgressionUserStateModel& _progression;
  UserStateController& _userState;
  LevelDataLoaderController& _levels;
  PreGameApplicationSetting& _preGameSetting;
  OpponentDataApplicationSetting& _opponents;
  puzzle::LevelOverrideSetting& _levelOverrides;
  AsyncGamesModel& _asyncGames;
  LanguageSystem& _language;
  vantor::IUserMethods& _user;
  AvatarConfig& _avatars;
  StatisticsSystem& _statistics;
  IGameTrackingController& _tracking;

  AsyncGamePtr _asyncGame;
  // The index of the regular level that the puzzle's input describes.
  std::optional<int> _preparedLevel;
};

}  // namespace tessary
