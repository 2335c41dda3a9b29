/*
 * Takes a game from the choice to play up to a filled puzzle input. Regular and asynchronous games
 * share one path: StartLevel books the start, LoadLevelData finds the board, and SetCoreInputData
 * writes the input. They differ in how a game already started is recognised, by the paid level
 * index or by the game's own registration, and such a game skips StartLevel. A board request held
 * by the puzzle's input can change which board is asked for. The streaks are first taken from the
 * progression and may be replaced later by the stored statistics.
 */
#include "app/game/flow/game_setup.h"

#include "app/game/levels/level_data_loader_controller.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/meta/tracking/game_tracking.h"
#include "app/shell/language/language_system.h"
#include "app/shell/opponents/avatar_config.h"
#include "app/shell/opponents/opponent_data_setting.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/core/math/rounding.h"
#include "platform/engine/assets/asset_catalog.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {

// Only references are kept, so the services must outlive this object, including any wait inside
// its tasks.
GameSetup::GameSetup(puzzle::CoreInput& coreInput, PreGameData& preGameData,
                     CoreMetaProgressionUserStateModel& progression, UserStateController& userState,
                     LevelDataLoaderController& levels, PreGameApplicationSetting& preGameSetting,
                     OpponentDataApplicationSetting& opponents,
                     puzzle::LevelOverrideSetting& levelOverrides, AsyncGamesModel& asyncGames,
                     LanguageSystem& language, vantor::IUserMethods& user, AvatarConfig& avatars,
                     StatisticsSystem& statistics, IGameTrackingController& tracking)
    : _coreInput(coreInput),
      _preGameData(preGameData),
      _progression(progression),
      _userState(userState),
      _levels(levels),
      _preGameSetting(preGameSetting),
      _opponents(opponents),
      _levelOverrides(levelOverrides),
      _asyncGames(asyncGames),
      _language(language),
      _user(user),
      _avatars(avatars),
      _statistics(statistics),
      _tracking(tracking) {}

bool GameSetup::IsLevelUnderWay() const {
  // Paid index 7 with level index 7 means under way; 6 with 7 means that the level has yet to be
  // started. While asynchronous games are enabled the answer is no, so PrepareRegularGame then
  // starts a level each time.
  return !_asyncGames.IsEnabled() && _progression.PayedLevelIndex() >= _progression.LevelIndex();
}

PreGameViewData GameSetup::CreatePreGameViewData(AsyncGamePtr asyncGame,
                                                 std::string opponentId) const {
  // By the index that the game about to start will have, not that of the last one: the popup shows
  // the opponent, and the hard look, that the player will then meet.
  const int played = _progression.PlayedLevels();
  const bool isAsync = _asyncGames.IsEnabled();
  // An id given by the caller wins over the one in the game.
  if (asyncGame && opponentId.empty()) opponentId = asyncGame->OpponentId();
  // With no id the opponent follows from the number of played levels, the same index that
  // SetCoreInputData uses for a regular game.
  const OpponentPtr opponent = opponentId.empty() ? _opponents.GetOpponentAtIndex(played)
                                                  : _opponents.GetOpponentById(opponentId);
  const auto request = _coreInput.GetExternalBoardPropertiesRequest();
  // For a regular game without a given id, OpponentId stays empty although the name and picture
  // are filled. The hard look has two sources, the played count with the streak or the level
  // index, and is off while asynchronous games are enabled.
  return {
      .AsyncGame = std::move(asyncGame),
      .LocalPlayerAvatarSprite = GetPlayerSprite(),
      .OpponentId = std::move(opponentId),
      .OpponentName = opponent->Name,
      .OpponentAvatarSprite = opponent->AvatarSprite,
      .IsHardbot = !isAsync && (_preGameSetting.IsHardBot(played, _progression.Streak()) ||
                                _preGameSetting.ChangeVisualToHardBot(_progression.LevelIndex())),
      .GameTypeIcon = request ? request->GameTypeIcon : Sprite(),
      .IsAsyncEnabled = isAsync,
  };
}

Sprite GameSetup::GetPlayerSprite() const {
  return _avatars.GetAvatar(_user.CorePlayerData().GetAvatarId());
}

void GameSetup::SetPreGameData(std::optional<PreGameTierData> tierData, bool didPayToPlay) {
  // Read before tierData is moved away in the next statement. No tier means a multiplier of 1.
  _coreInput.BetTierMultiplier = tierData ? tierData->Reward.Multiplier : 1;
  // The whole record is replaced, so no tier from an earlier game remains.
  _preGameData = {std::move(tierData), didPayToPlay};
}

Task<> GameSetup::PrepareRegularGame() {
  LevelInput levelInput = GetLevelInput(_language.GetLocale());
  // There are three cases. A level not under way is started and loaded. One under way that the
  // input already describes is left alone. One under way but not prepared, as after a restart or
  // an asynchronous game, is loaded without being started again.
  if (!IsLevelUnderWay()) {
    levelInput = co_await StartLevel(levelInput);
  } else if (_preparedLevel == _progression.LevelIndex()) {
    // The input still describes this level, so neither a load nor a save is needed.
    co_return;
  }
  co_await LoadLevelData(nullptr, levelInput);
  _userState.WritePlayerUserState(_progression, true);
}

Task<> GameSetup::PrepareAsyncGame(AsyncGamePtr asyncGame) {
  // The board follows the language of the game, not the one the app is set to.
  LevelInput levelInput = GetLevelInput(asyncGame->GetLanguage());
  // A registered game goes straight to loading, so opening it again does not count as another
  // start.
  if (!asyncGame->IsRegistered) {
    levelInput = co_await StartLevel(levelInput);
    // Reached only once StartLevel has run to its end, including the request's task.
    asyncGame->Register();
  }
  co_await LoadLevelData(asyncGame, levelInput);
}

// Only the puzzle's input lets go of the game. GetCurrentAsyncGame keeps returning it until
// another game is prepared.
void GameSetup::LeaveGame() { _coreInput.AsyncGame.reset(); }

LevelInput GameSetup::GetLevelInput(std::string language) const {
  LevelInput levelInput{.ProgressionTracks = _progression.ProgressionTracks(),
                        .Language = std::move(language),
                        .ProgressionTypeId = std::string(ProgressionTracks::kDefaultTrack)};
  // Comes last, so that a request can replace the default track set above.
  ApplyBoardRequest(levelInput);
  return levelInput;
}

void GameSetup::ApplyBoardRequest(LevelInput& levelInput) const {
  const auto request = _coreInput.GetExternalBoardPropertiesRequest();
  // Without a request the input keeps its defaults. With one, the size, level index and track type
  // are replaced, while the language and the tracks stay.
  if (!request) return;
  levelInput.DesiredBoardSize = request->BoardSize;
  levelInput.DesiredLevelIndex = request->LevelIndex;
  levelInput.ProgressionTypeId = request->ProgressionTypeId;
}

// The input is taken by value and handed back, because the request may change it; callers must go
// on with the returned one.
Task<LevelInput> GameSetup::StartLevel(LevelInput levelInput) {
  _progression.LevelStarted(levelInput);
  // The input shares the progression's tracks: the start that has just moved them picks the board.
  levelInput.ProgressionTracks = _progression.ProgressionTracks();
  // Before any wait: whatever happens from here on, the entry is not charged a second time.
  _progression.SetCurrentLevelAsPayed();
  // Saves the start and the paid mark together before the wait, so IsLevelUnderWay can recognise
  // the level after a restart.
  _userState.WritePlayerUserState(_progression, true);
  if (const auto request = _coreInput.GetExternalBoardPropertiesRequest()) {
    co_await request->RunPreGameTask();
    // The task may have chosen the board.
    ApplyBoardRequest(levelInput);
  }
  co_return levelInput;
}

Task<> GameSetup::LoadLevelData(AsyncGamePtr asyncGame, LevelInput levelInput) {
  std::optional<LoadedLevelData> levelData = co_await _levels.LoadLevel(levelInput);
  // An empty result from the load is not an error: the board is then taken from GetBoard with the
  // same input, without a wait.
  if (!levelData) levelData = _levels.GetBoard(levelInput);
  SetCoreInputData(std::move(asyncGame), std::move(levelInput), std::move(*levelData));
}

void GameSetup::SetCoreInputData(AsyncGamePtr asyncGame, LevelInput levelInput,
                                 LoadedLevelData levelData) {
  _asyncGame = asyncGame;
  // An asynchronous game overwrites the input, so the mark is cleared and the next regular level
  // under way is loaded afresh.
  _preparedLevel = asyncGame ? std::nullopt : std::optional(_progression.LevelIndex());

  puzzle::CoreInput& input = _coreInput;
  input.AsyncGame = asyncGame;
  input.LevelInput = std::move(levelInput);
  input.LevelData = std::move(levelData);
  // An asynchronous game is indexed by its id, a regular one by the levels played before it: after
  // 12 played, the index is 12. The opponent lookup below depends on it.
  input.GameIndex = asyncGame ? asyncGame->Id : _progression.PlayedLevels();
  input.OpponentData = asyncGame ? _opponents.GetOpponentById(asyncGame->OpponentId())
                                 : _opponents.GetOpponentAtIndex(input.GameIndex);
  input.StartedLevels = _progression.StartedLevels();
  // Both begin with the device's streak. FetchStreaks may replace CurrentWinStreak, but Streak
  // keeps this value.
  input.Streak = input.CurrentWinStreak = _progression.Streak();
  input.CurrentRoundStreak = _progression.RoundStreak();
  input.BoostersAtStartOfLevel = _progression.ActivatedBoosters();
  input.DifficultySettings = _preGameSetting.GetDifficultySettings();
  input.CategoriesData = AssetCatalog::Current().Load<CategoriesData>("CategoriesData");
  // Needs StartedLevels from above, which already includes a level begun by StartLevel.
  input.LevelOverride = _levelOverrides.Settings().GetLevelOverrideSetting(input.StartedLevels);

  input.Requests.SetPrioritisedRequestAndDiscardRest();
  if (const auto request = input.GetExternalBoardPropertiesRequest()) {
    _tracking.SetGameModeTiers(request->GameModeTier1, request->GameModeTier2);
  } else {
    _tracking.SetGameModeTiers(IGameTrackingController::GameModeTierStandard, {});
  }
  // Not awaited, so a slow answer does not hold up the game. It must come after the local streaks
  // are set, or they could overwrite the fetched ones.
  FetchStreaks().Forget();
}

Task<> GameSetup::FetchStreaks() {
  const auto query = StatisticsSystem::AllTimeOf(_user.GetUserId());
  PlayerGameStatsResponse response;
  try {
    response = co_await _statistics.GetUserStatistics<PlayerGameStatsResponse>(query).Result;
  } catch (const std::exception&) {
    // It has been logged, and the device's own figures stand.
  }
  // Covers both a failed request, which leaves the response as it was created, and a player with
  // no statistics yet.
  if (response.Stats.empty()) co_return;
  _coreInput.CurrentWinStreak = SaturatingCast<int>(response.Stats.front().WinStreak.Value);
  _coreInput.CurrentRoundStreak = SaturatingCast<int>(response.Stats.front().RoundStreak.Value);
}

}  // namespace tessary
