/*
 * Moves the player from the menu into a game, from its end to the next one, and home again.
 * LoadCore resumes a game under way or opens the pre-game popup, whose play event leads to
 * PlayAsync, where the starts come together. The puzzle's completion event settles the result and
 * opens the game-over screen, and HandleGameOverScreen turns its buttons into another start or a
 * trip home. GameSetup holds the current game between these steps. One start runs at a time,
 * guarded by _startAsyncGameInProgress, and calls to BackToMeta that overlap share one task.
 */
#include "app/game/flow/core_meta_controller.h"

#include "app/game/collection/collection_messages.h"
#include "app/game/flow/game_ads.h"
#include "app/game/flow/game_settlement.h"
#include "app/game/flow/game_setup.h"
#include "app/game/game_over/game_over_screen_controller.h"
#include "app/game/levels/remote_level_download_controller.h"
#include "app/game/pre_game/pre_game_view_controller.h"
#include "app/game/versus/versus_view_controller.h"
#include "app/meta/async_games/async_game_start_point.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/tracking/game_tracking.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/ui/common/report_failure.h"
#include "foundation/scopes/scope_initializer.h"
#include "foundation/screens/loading_screen.h"
#include "platform/core/async/waits.h"
#include "puzzle/model/contract/core_output.h"

namespace tessary {
namespace {

using State = AsyncGameModel::State;

constexpr Seconds kBackToMetaDelay = 0.5s;
// How long each screen stays over the puzzle that is coming up behind it.
constexpr Seconds kPreGameLinger = 50ms;
constexpr Seconds kVersusLinger = 300ms;

// The highest Id counts as the latest: of active games 3 and 7 and a finished 9, it returns 7.
// Null when no game is active.
AsyncGamePtr LatestActiveGame(const AsyncGames& games) {
  AsyncGamePtr latest;
  for (const AsyncGamePtr& game : games) {
    if (game->IsActive() && (!latest || game->Id > latest->Id)) latest = game;
  }
  return latest;
}

void CloseIfOpen(NavigationLayerController& layer) {
  if (layer.ViewIsActive()) layer.ForceCloseView();
}

}  // namespace

CoreMetaController::CoreMetaController(
    GameSetup& setup, GameSettlement& settlement, MetaLayer& metaLayer,
    puzzle::CoreOutput& coreOutput, CoreMetaProgressionUserStateModel& progression,
    MetaProgressionUserStateModel& metaProgression, AsyncGamesModel& asyncGames,
    PreGameApplicationSetting& preGameSetting, PreGameViewController& preGameView,
    VersusViewController& versusView, GameOverScreenController& gameOverScreen,
    IScopeInitializer& scopeInitializer, ILoadingScreenController& loadingScreen,
    RemoteLevelDownloadController& downloads, ICollectionMessagesController& collectionMessages,
    TessaryQuestObjectiveTrackerSystem& objectives, IGameTrackingController& tracking,
    IAsyncGameTracking& asyncTracking, IGameAds* ads)
    : _setup(setup),
      _settlement(settlement),
      _metaLayer(metaLayer),
      _progression(progression),
      _metaProgression(metaProgression),
      _asyncGames(asyncGames),
      _preGameSetting(preGameSetting),
      _preGameView(preGameView),
      _versusView(versusView),
      _gameOverScreen(gameOverScreen),
      _scopeInitializer(scopeInitializer),
      _loadingScreen(loadingScreen),
      _downloads(downloads),
      _collectionMessages(collectionMessages),
      _objectives(objectives),
      _tracking(tracking),
      _asyncTracking(asyncTracking),
      _ads(ads) {
  preGameView.OnPlay.Subscribe(*this, [this](const PreGameChoice& choice) {
    PlayAsync(choice.TierData, choice.DidPay, choice.AsyncGame, choice.AsyncSearchAnim).Forget();
  });
  coreOutput.OnCoreGameCompleted.Subscribe(*this, &CoreMetaController::CoreGameCompleted);
  coreOutput.OnCoreBackToMeta.Subscribe(*this, [this] { BackToMeta().Forget(); });
  gameOverScreen.OnHomeButtonClicked.Subscribe(
      *this, [this](const GameOverViewResult& result) { HandleGameOverScreen(result).Forget(); });
  // The screen closes before the result is handled, since the play-again path opens the pre-game
  // popup and does not close this screen itself. The home button leaves it open until the menu has
  // loaded.
  gameOverScreen.OnPlayAgainButtonClicked.Subscribe(*this,
                                                    [this](const GameOverViewResult& result) {
                                                      CloseIfOpen(_gameOverScreen);
                                                      HandleGameOverScreen(result).Forget();
                                                    });
  if (_ads) _ads->LoadCoreAds();
}

const AsyncGamePtr& CoreMetaController::GetCurrentAsyncGame() const {
  return _setup.GetCurrentAsyncGame();
}

Sprite CoreMetaController::GetPlayerSprite() const { return _setup.GetPlayerSprite(); }

// The way in

void CoreMetaController::LoadCore(AsyncGamePtr asyncGame, std::string opponentId, Callback onClose,
                                  bool opensByItself) {
  _metaProgression.UpdateLastTimePlayed();
  // A level under way wins even over a game that was passed in. In both of these cases onClose is
  // dropped, as there is no popup to close.
  if (TryPlayNonAsyncGame() || TryPlayActiveAsyncGame(asyncGame)) return;
  // Its entry would be charged for a start that is then refused.
  if (_startAsyncGameInProgress || _preGameView.ViewIsActive()) return;
  ShowPreGameView(std::move(asyncGame), std::move(opponentId), std::move(onClose), opensByItself)
      .Forget();
}

bool CoreMetaController::TryPlayNonAsyncGame() {
  if (!_setup.IsLevelUnderWay()) return false;
  PlayAsync(ChosenTier(), true, nullptr, false).Forget();
  return true;
}

bool CoreMetaController::TryPlayActiveAsyncGame(const AsyncGamePtr& asyncGame) {
  if (!asyncGame || !_asyncGames.IsEnabled() || !asyncGame->IsActive()) return false;
  PlayAsync(ChosenTier(), true, asyncGame, false).Forget();
  return true;
}

Task<> CoreMetaController::ShowPreGameView(AsyncGamePtr asyncGame, std::string opponentId,
                                           Callback onClose, bool opensByItself) {
  PreGameViewData data = _setup.CreatePreGameViewData(std::move(asyncGame), std::move(opponentId));
  data.OpensByItself = opensByItself;
  _preGameView.Setup(std::move(data));
  const auto result = co_await _preGameView.AddToFlow<PreGameViewResult>();
  // Only closing is handled here. Pressing play arrives through the OnPlay subscription in the
  // constructor.
  if (result == PreGameViewResult::Close && onClose) onClose();
}

std::optional<PreGameTierData> CoreMetaController::ChosenTier() const {
  return _preGameSetting.GetPayToPlayTierData(_progression.ChosenBettingTier());
}

Task<> CoreMetaController::PlayAsync(std::optional<PreGameTierData> tierData, bool payToPlay,
                                     AsyncGamePtr existingAsyncGame, bool asyncSearchAnim) {
  // Tests and sets the flag in one step, before the first wait, so a second call ends at once
  // without touching the start that is running.
  if (std::exchange(_startAsyncGameInProgress, true)) co_return;
  try {
    OnPreparePlayCore.Raise();
    _tracking.SetInCore(true);
    _setup.SetPreGameData(std::move(tierData), payToPlay);
    if (_asyncGames.IsEnabled()) {
      co_await PlayAsyncGameMode(SetupNextGame(existingAsyncGame), asyncSearchAnim);
    } else {
      co_await PlayRegularGameMode();
    }
  } catch (...) {
    // Callers often forget the task, so a failure has to be dealt with here. Whichever start
    // screens are up are closed, and the flag below is cleared on this path too; otherwise no
    // later start would get through.
    ReportFailure(std::current_exception(), this);
    CloseIfOpen(_versusView);
    CloseIfOpen(_preGameView);
  }
  _startAsyncGameInProgress = false;
}

Task<> CoreMetaController::PlayRegularGameMode() {
  co_await WhenAll(_preGameView.HideContent(), _setup.PrepareRegularGame());
  // Started here but awaited only at the end, so the popup closes 50 ms into the loading instead
  // of after it. A failure in loading surfaces at that last wait and reaches the handler in
  // PlayAsync.
  const Task<> puzzle = _scopeInitializer.InitializeScope(CoreSceneName);
  co_await Delay(kPreGameLinger);
  CloseIfOpen(_preGameView);
  co_await puzzle;
}

Task<> CoreMetaController::PlayAsyncGameMode(AsyncGamePtr asyncGame, bool search) {
  _asyncTracking.SetCurrentAsyncGame(asyncGame);
  co_await ShowVersusView(asyncGame, search);
  // Keeps the versus screen from moving on until the game has been prepared. The search may still
  // be running after that, hence the separate wait for it.
  _versusView.SetWaitForExternalContinueAction(true);
  co_await _setup.PrepareAsyncGame(asyncGame);
  _versusView.SetWaitForExternalContinueAction(false);
  co_await WaitWhile([this] { return _versusView.IsSearchingOpponent(); });
  CloseIfOpen(_preGameView);
  // A notification may bring the player here from the end of another game.
  CloseIfOpen(_gameOverScreen);
  // Awaited in full, unlike in the regular mode: the versus screen covers the loading and stays
  // 300 ms longer.
  co_await _scopeInitializer.InitializeScope(CoreSceneName);
  OnCoreInitializedFromAsyncPlay.Raise();
  co_await Delay(kVersusLinger);
  CloseIfOpen(_versusView);
}

// Without a game a new one is created, a finished one leads to a new game made from it, and any
// other goes on as it is.
AsyncGamePtr CoreMetaController::SetupNextGame(AsyncGamePtr existingAsyncGame) {
  if (!existingAsyncGame) return _asyncGames.CreateNew(std::nullopt, false, std::nullopt);
  if (existingAsyncGame->CurrentState != State::GameOver) return existingAsyncGame;
  return _asyncGames.CreateNewFromExisting(*existingAsyncGame);
}

Task<> CoreMetaController::ShowVersusView(AsyncGamePtr asyncGame, bool search) {
  // This task lasts as long as the screen is open, so awaiting it would hold up the start. The
  // wait ends once the screen is shown, or once the task is over, which means that there is no
  // screen to go on with; the exception then ends the start in PlayAsync.
  const Task<> open = _versusView.Setup({asyncGame, GetPlayerSprite(), search}).AddToFlow();
  co_await WaitUntil([&] { return _versusView.IsShown() || !open.IsPending(); });
  if (!open.IsPending()) throw std::runtime_error("The versus screen could not be shown");
}

void CoreMetaController::PlayForExport() {
  _tracking.SetInCore(true);
  const AsyncGamePtr game = _asyncGames.CreateNew(std::string(kTrainerBotId), false, std::nullopt);
  // Set before the call below, which turns away a game that is not active.
  game->CurrentState = State::PlayerTurn;
  TryPlayActiveAsyncGame(game);
}

// The way in from the splash scene

bool CoreMetaController::ShouldPlayFromSplash() const {
  return _progression.IsFirstLaunch() || !IsMetaUnlocked();
}

Task<> CoreMetaController::PlayFromSplash() {
  if (_asyncGames.IsEnabled()) {
    // A game left under way goes on, whoever it is against.
    AsyncGamePtr game = LatestActiveGame(_asyncGames.GetAllGames());
    if (!game) game = _asyncGames.GetExistingOrCreateNewGame(std::string(kTrainerBotId));
    // Only this state is changed; a game resumed in any other keeps its turn.
    if (game->CurrentState == State::NewPlayerInitiated) game->CurrentState = State::BotTurn;
    _metaProgression.UpdateLastTimePlayed();
    co_await PlayAsync(ChosenTier(), true, game, false);
  } else {
    // The lowest tier, unpaid, whatever tier the player has chosen before.
    co_await PlayAsync(_preGameSetting.GetPayToPlayTierData(0), false, nullptr, false);
  }
  // Reached after a failed start as well, because PlayAsync does not let exceptions out.
  _loadingScreen.HideLoadingScreen();
}

Task<> CoreMetaController::LoadCoreFromSplash(AsyncGamePtr game) {
  // The game must not be null while asynchronous games are enabled.
  if (_asyncGames.IsEnabled() && game->IsActive()) {
    _metaProgression.UpdateLastTimePlayed();
    co_await PlayAsync(ChosenTier(), true, game, false);
    _loadingScreen.HideLoadingScreen();
  } else {
    // The pre-game popup needs a menu to be closed onto.
    co_await _scopeInitializer.InitializeScope(GetMetaSceneName());
    LoadCoreWithAsyncGame(game);
  }
}

void CoreMetaController::CoreLoadedFromNotification() { _loadingScreen.HideLoadingScreen(); }

// The way out

void CoreMetaController::CoreGameCompleted(const GameResultData& resultData) {
  _tracking.ResetGameModeTiers();
  GameOverScreenData data = _settlement.Settle(resultData);
  data.AvatarSprite = GetPlayerSprite();
  // No wait between the two: the screen's setup pays what the settlement has just saved as won.
  _gameOverScreen.Setup(std::move(data)).AddToFlow().Forget();
}

Task<> CoreMetaController::HandleGameOverScreen(GameOverViewResult result) {
  // A reopened screen has been through here before, so its rewards are not published twice and no
  // second advert is waited for.
  if (!result.WasReopened) {
    _settlement.PublishCollectionMessages(result.PreviousData.Rewards);
    if (_ads) co_await _ads->WaitForInterstitialAfterMatch();
  }
  _settlement.ClearCurrentGame();
  // Until the menu is unlocked there is nowhere else to go, so the home button starts another game
  // too.
  if (!IsMetaUnlocked()) {
    CloseIfOpen(_gameOverScreen);
    ReplayCore();
  } else if (result.PlayAgain) {
    GameOverScreenPlayAgain(result);
  } else {
    // The screen stays up as a cover until the menu's scope is ready.
    co_await BackToMeta();
    CloseIfOpen(_gameOverScreen);
  }
}

// Passes no game, only the last opponent's id, so that the popup offers a new game against the
// same opponent; without a last game the id is empty, as for a random opponent. Closing the popup
// brings the game-over screen back from a copy of its data, since the result itself may be gone by
// then.
void CoreMetaController::GameOverScreenPlayAgain(const GameOverViewResult& result) {
  const AsyncGamePtr lastGame = GetCurrentAsyncGame();
  _asyncTracking.SetGameStartCodeTrackingValue(lastGame ? std::optional(result.PlayAgainStartPoint)
                                                        : std::nullopt);
  // The countdown's rematch opens the pre-game popup under a finger that may be on its way to the
  // game-over screen's buttons.
  LoadCore(
      nullptr, lastGame ? lastGame->OpponentId() : "",
      [this, data = result.PreviousData] { ReOpenGameOverScreen(data); },
      result.PlayAgainStartPoint == AsyncGameStartPoint::RematchAutoGameOverView);
}

void CoreMetaController::ReOpenGameOverScreen(GameOverScreenData previousData) {
  previousData.ReOpen = true;
  _gameOverScreen.Setup(std::move(previousData)).AddToFlow().Forget();
}

// A rematch is against the opponent of the game just finished.
void CoreMetaController::ReplayCore() {
  _metaProgression.UpdateLastTimePlayed();
  // SetupNextGame turns the finished game into a rematch, or creates a new game if there is none.
  PlayAsync(_preGameSetting.GetPayToPlayTierData(0), false, GetCurrentAsyncGame(), false).Forget();
}

Task<> CoreMetaController::BackToMeta() {
  // A call during the trip joins it instead of loading the menu twice; once it has ended, the next
  // call starts a new one.
  if (!_wayHome.IsPending()) _wayHome = LoadMeta();
  return _wayHome;
}

Task<> CoreMetaController::LoadMeta() {
  // Not waited for, so a slow download does not delay the menu.
  _downloads.DownloadBoards().Forget();
  _tracking.SetInCore(false);
  _asyncTracking.ResetAsyncTrackingValues();
  _metaProgression.UpdateLastTimePlayed();
  co_await Delay(kBackToMetaDelay);
  if (_ads) _ads->HideBanner();
  co_await _scopeInitializer.InitializeScope(GetMetaSceneName());
  // Comes after the menu's scope is up. If loading throws, the game is not left and the crash keys
  // keep describing its level.
  _setup.LeaveGame();
  for (const char* key : {"LevelIndex", "LevelName", "LevelPath"})
    CrashReporter::SetCustomKey(key, "");
}

void CoreMetaController::MetaDidLoad() {
  _objectives.UpdateObjective(TessaryQuestObjectiveTypes::Type::log_in);
  _asyncGames.TrackNumGamesGoing();
  // Hands out what HandleGameOverScreen published after the game, now that the menu has
  // initialized.
  _collectionMessages.AllocateCollectionMessages();
}

}  // namespace tessary
