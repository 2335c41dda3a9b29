/*
 * Gathers the games and settings into the tab's view and turns its clicks into game starts. The
 * constructor draws once and then subscribes; later changes to the games pass through
 * UpdateViewWithDelay, which leads back to UpdateView. That method copies the settings into
 * members, sets up the view and, if the grid is on, has GetAsyncGameCellData sort, filter and wrap
 * the games into rows with headers between them. The rows of the last rebuild are kept so that the
 * next one, or Dispose, can unsubscribe and dispose them. The play button, a card and the list all
 * end in CoreMetaController.
 */
#include "menu/async_meta/async_meta_controller.h"

#include <algorithm>
#include <functional>
#include <set>

#include "app/game/async_games/async_games_navigation_layer_controller.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/game/pre_game/pre_game_settings.h"
#include "app/meta/async_games/async_game_start_point.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/meta/tracking/game_tracking.h"
#include "menu/async_meta/async_hud.h"
#include "menu/async_meta/async_meta_games_view.h"
#include "menu/async_meta/async_meta_games_view_controller.h"
#include "menu/async_meta/async_meta_view.h"
#include "menu/like_us/like_us_controller.h"
#include "platform/core/async/waits.h"

namespace tessary::menu {
namespace {

using State = AsyncGameCellData::State;
namespace Display = AsyncMetaGamesDisplayHelper;

// Compared with opponent ids. The grid's view has the same constant, and the two must stay equal:
// finished games against this opponent show the flag of the current language there, which is why
// ShowFlag leaves their own language out of its count.
constexpr std::string_view kTrainerBot = "TrainerBot";

// Your turn, challenged, their turn, won, lost; a bot whose move is due makes it the player's.
int DisplayOrder(const AsyncGameModel& game) {
  State state = AsyncGameCellData::GetState(game);
  if (state == State::TheirTurn && AsyncGameCellData::IsTimeForBotToPlay(game))
    state = State::YourTurn;
  // The enumerator's number is the sort key, so reordering State reorders the tab.
  return static_cast<int>(state);
}

// Flags tell the games apart only where they are in more than one language.
bool ShowFlag(const AsyncGames& games) {
  // A set counts each language once, and games without a language are not counted. Two English
  // games and a French one give 2 and show flags; three English ones give 1 and show none.
  std::set<std::string> languages;
  for (const AsyncGamePtr& game : games) {
    if (game->OpponentId() == kTrainerBot && game->CurrentState == AsyncGameModel::State::GameOver)
      continue;
    if (std::string language = game->GetLanguage(); !language.empty())
      languages.insert(std::move(language));
  }
  return languages.size() > 1;
}

bool DiffersInState(const AsyncGameCellData* previous, const AsyncGameCellData& row) {
  // The first game has no predecessor and so always gets a header.
  if (!previous) return true;
  // Won and lost games share one header, so a lost game after a won one must not start a second.
  if (previous->IsGameCompleted() && row.IsGameCompleted()) return false;
  return previous->GetState() != row.GetState();
}

}  // namespace

AsyncMetaController::AsyncMetaController(
    AsyncMetaView& view, AsyncMetaGamesViewController& metaGamesViewController,
    AsyncPlayButtonModel& playButtonModel,
    const PreGameApplicationSetting& preGameApplicationSetting,
    CoreMetaController& coreMetaController, LikeUsOnSocialController& likeUs,
    WelcomeBackController& /*welcomeBack*/,
    AsyncGamesNavigationLayerController& asyncGamesController, AsyncGamesModel& asyncGamesModel,
    AsyncGamesConfig& asyncGamesConfig, PlayerLevelProgressionModel& playerLevelProgressionModel,
    MetaProgressionUserStateModel& metaProgressionUserStateModel,
    IAsyncGameTracking& trackingController)
    : _view(view),
      _metaGamesViewController(metaGamesViewController),
      _playButtonModel(playButtonModel),
      _coreMetaController(coreMetaController),
      _asyncGamesController(asyncGamesController),
      _trackingController(trackingController),
      _preGameApplicationSetting(preGameApplicationSetting),
      _asyncGamesModel(asyncGamesModel),
      _asyncGamesConfig(asyncGamesConfig),
      _playerLevelProgressionModel(playerLevelProgressionModel),
      _metaProgressionUserStateModel(metaProgressionUserStateModel) {
  // The first drawing is immediate; only later changes to the games wait for kUpdateDelay.
  UpdateView();
  // The welcome-back gift offers itself as its controller is made, which the scope does first.
  likeUs.UpdateLikeUsOnFacebookState();
  view.PlayButtonClicked.Subscribe(*this, &AsyncMetaController::PlayButtonClicked);
  view.AsyncActiveGamesButtonClicked.Subscribe(
      *this, [this] { AsyncActiveGamesButtonClicked().Forget(); });
  asyncGamesModel.OnAsyncGamesUpdated.Subscribe(*this, &AsyncMetaController::OnAsyncGamesUpdated);
  metaGamesViewController.AsyncGameSelected.Subscribe(*this,
                                                      &AsyncMetaController::LoadCoreWithGame);
}

void AsyncMetaController::UpdateView() {
  // A call may still come after Dispose, or once the view is gone; it ends before it counts as a
  // rebuild.
  if (_disposed || !_view) return;
  ++_rebuilds;
  // Noted for PlayButtonClicked, so that a click follows the same choice as the label drawn here.
  _continueActiveGame = _preGameApplicationSetting.Settings().ContinueActiveGamesWithPlayButton &&
                        !_asyncGamesModel.GetAllGames().empty();
  const AsyncGamesData& settings = _asyncGamesConfig.Settings();
  _showAsyncGames = settings.ShowAsyncGamesInMetaScrollView;
  _limitDisplayedGamesPerHeaderMobile =
      _showAsyncGames ? settings.DisplayedAsyncGamesPerHeaderMobile : 0;
  _limitDisplayedGamesPerHeaderTablet =
      _showAsyncGames ? settings.DisplayedAsyncGamesPerHeaderTablet : 0;
  _view->Setup({.PlayButtonModel = _playButtonModel,
                .PlayerLevelProgression = _playerLevelProgressionModel,
                .AsyncGames = _asyncGamesModel,
                .MetaProgression = _metaProgressionUserStateModel,
                .ContinueActiveGame = _continueActiveGame,
                .ShowActiveGamesInScrollView = _showAsyncGames,
                .LimitDisplayedGamesPerHeaderMobile = _limitDisplayedGamesPerHeaderMobile,
                .LimitDisplayedGamesPerHeaderTablet = _limitDisplayedGamesPerHeaderTablet});
  SetUpActiveGames();
}

// Restart cancels the wait of the call before, so only the last change of a burst reaches
// UpdateView. Changes at 0, 300 and 500 ms lead to one rebuild, at about 1100 ms.
Task<> AsyncMetaController::UpdateViewWithDelay() {
  const CancellationToken token = _delayWhenAsyncGamesUpdatedCancellationTokenSource.Restart();
  // A cancelled wait leaves here without touching the controller again, which matters when Dispose
  // was what cancelled it.
  if (co_await SuppressCancellation(Delay(kUpdateDelay, token))) co_return;
  _delayWhenAsyncGamesUpdatedCancellationTokenSource.Cancel();
  UpdateView();
}

void AsyncMetaController::SetUpActiveGames() {
  if (_showAsyncGames) ShowActiveGames();
}

void AsyncMetaController::ShowActiveGames() {
  // The rows are built before the grid is looked up, so the old ones are released even if there is
  // no grid to take the new.
  const std::vector<AsyncGameCellPtr> rows = GetAsyncGameCellData();
  if (AsyncMetaGamesView* grid = _view ? _view->GamesView() : nullptr)
    grid->UpdateAsyncGameViews(&rows);
}

void AsyncMetaController::ForgetRows() {
  for (const AsyncGameCellPtr& row : _prevCellDataArray) {
    row->RequestCellRefresh.Unsubscribe(*this);
    row->Dispose();
  }
  _prevCellDataArray.clear();
}

std::vector<AsyncGameCellPtr> AsyncMetaController::GetAsyncGameCellData() {
  // The old rows go first; otherwise their refresh requests would still rebuild the tab after new
  // rows had replaced them.
  ForgetRows();

  // A copy: the model's own order is not the tab's business.
  AsyncGames games = _asyncGamesModel.GetAllGames();
  // Two stable sorts, the lesser key first: by time, newest first, then by state. Their turn at
  // 12:00 and your turn at 10:00 and 11:00 become 12, 11, 10 and then your turn 11, your turn 10,
  // their turn 12. An unstable second sort could lose the order by time.
  std::ranges::stable_sort(games, std::greater<>(), [](const AsyncGamePtr& game) {
    return game->GetLastBotMoveTimeOrCreationTime();
  });
  std::ranges::stable_sort(games, {}, [](const AsyncGamePtr& game) { return DisplayOrder(*game); });
  games = Display::FilterAndLimitGames(games, _showAsyncGames, _limitDisplayedGamesPerHeaderMobile,
                                       _limitDisplayedGamesPerHeaderTablet);
  // Asked after the filter, so a language found only in games that were cut off does not bring up
  // the flags.
  const bool showFlag = ShowFlag(games);

  std::vector<AsyncGameCellPtr> rows;
  // The new-game row leads the list while fewer games than the maximum wait for the player: with a
  // maximum of 3, two waiting games leave room for it and three do not.
  if (_asyncGamesModel.GetLocalPlayerTurnOrChallengeCount() <
      _asyncGamesModel.NewGameCellMaxNumActionableGames()) {
    auto templateGame = std::make_shared<AsyncGameModel>();
    templateGame->Init(AsyncGameModel::State::PlayerTurn);
    auto& row = *rows.emplace_back(
        std::make_shared<AsyncGameCellData>(templateGame, nullptr, false, false, false));
    row.IsCoreStartGameCell = true;
  }

  const bool resignAllowed = _asyncGamesConfig.Settings().ShowResignButtonForActiveGames;
  const AsyncGameCellData* previous = nullptr;
  for (const AsyncGamePtr& game : games) {
    const OpponentPtr opponent = _asyncGamesModel.GetOpponentData(game->OpponentId());
    // No game is being played while the menu is up.
    auto row = std::make_shared<AsyncGameCellData>(
        game, opponent, _asyncGamesModel.RematchAvailableWithOpponent(game->OpponentId()), false,
        resignAllowed, showFlag);
    // An opponent the model does not know is drawn with the name stored in the game and without an
    // avatar.
    if (opponent)
      row->SetOpponentData(opponent->Name, opponent->AvatarSprite, game->GetLanguage());
    else
      row->SetOpponentData(game->OpponentName, {}, game->GetLanguage());
    if (DiffersInState(previous, *row))
      rows.push_back(std::make_shared<AsyncGameCellData>(Display::GetHeaderText(row->GetState())));
    // Goes straight to UpdateView, without the delay, and so replaces the whole set of rows and
    // not just the one that asked.
    row->RequestCellRefresh.Subscribe(*this, &AsyncMetaController::UpdateView);
    // The raw pointer stays valid after the move below, since the vector then holds the same
    // object.
    previous = row.get();
    rows.push_back(std::move(row));
  }
  // Caller and controller share the row objects. The next call disposes them, so the returned list
  // describes only the latest rebuild.
  _prevCellDataArray = rows;
  return rows;
}

void AsyncMetaController::PlayButtonClicked() {
  // The flag was set if there were games of any kind at the last rebuild, so the playable ones are
  // asked for now; with none, the click starts a new game.
  const AsyncGames playable = _asyncGamesModel.GetPlayableGames();
  if (_continueActiveGame && !playable.empty()) {
    _coreMetaController.LoadCoreWithAsyncGame(playable.front());
    return;
  }
  _trackingController.SetGameStartCodeTrackingValue(AsyncGameStartPoint::NewGameButtonHomeView);
  _coreMetaController.LoadCoreWithRandomOpponent();
}

Task<> AsyncMetaController::AsyncActiveGamesButtonClicked() {
  const AsyncGamesListResult result =
      co_await _asyncGamesController.Setup().AddToFlow<AsyncGamesListResult>();
  // Without a game: a new one.
  if (result) _coreMetaController.LoadCoreWithAsyncGame(result->AsyncGame);
}

void AsyncMetaController::LoadCoreWithGame(const AsyncGamePtr& game) {
  _coreMetaController.LoadCoreWithAsyncGame(game);
}

void AsyncMetaController::Dispose() {
  // Runs once, although both the owner of the disposable and the destructor may call it.
  if (std::exchange(_disposed, true)) return;
  // Ends a pending rebuild before the subscriptions and rows it would use are taken down.
  _delayWhenAsyncGamesUpdatedCancellationTokenSource.Cancel();
  if (_view) {
    _view->PlayButtonClicked.Unsubscribe(*this);
    _view->AsyncActiveGamesButtonClicked.Unsubscribe(*this);
  }
  _asyncGamesModel.OnAsyncGamesUpdated.Unsubscribe(*this);
  _metaGamesViewController.AsyncGameSelected.Unsubscribe(*this);
  ForgetRows();
}

}  // namespace tessary::menu
