/*
 * Turns the model's games into the rows of a scroll list and keeps their display state in step
 * with the clock. UpdateDataList sorts a copy of the games, wraps each in a row and puts a header
 * row wherever the display group changes. A row built on a game starts its watches in the
 * constructor; they ask for a redraw through RequestCellRefresh, and Dispose cancels them.
 * SetModel has to come first, since without a model UpdateDataList leaves the list empty.
 */
#include "app/game/async_games/async_game_cell_data.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "app/meta/async_games/async_games_model.h"
#include "app/shell/opponents/bot_play_time_profile.h"
#include "app/shell/time/time_utility.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

using State = AsyncGameCellData::State;

// The online dot follows the bot's play time, which may come at any moment, so the watch wakes
// at least this often as well as at the bot's next change of hours.
constexpr Seconds kLongestOnlineWatch{30};
constexpr Seconds kShortestOnlineWatch{1};

// Your turn, challenged, their turn, won, lost.
int DisplayOrder(const AsyncGameModel& game) {
  State state = AsyncGameCellData::GetState(game);
  if (state == State::TheirTurn && AsyncGameCellData::IsTimeForBotToPlay(game))
    state = State::YourTurn;
  // The enumerator's number is the sort key, so reordering State reorders the groups: YourTurn is
  // 1, GameOverLost is 5.
  return static_cast<int>(state);
}

State DisplayState(const AsyncGameCellData& row) {
  return row.IsHeader ? State::None : row.GetState();
}

bool DiffersInState(const AsyncGameCellData* previous, const AsyncGameCellData& row) {
  if (!previous) return true;
  // Won and lost games share one header, so a lost game after a won one starts no new group.
  if (previous->IsGameCompleted() && row.IsGameCompleted()) return false;
  return DisplayState(*previous) != DisplayState(row);
}

}  // namespace

AsyncGameCellData::AsyncGameCellData(AsyncGamePtr game, OpponentPtr opponent, bool rematchAvailable,
                                     bool isCurrentlyPlaying, bool resignButtonAllowed,
                                     bool showFlag) {
  if (!game) return;
  AsyncGame = std::move(game);
  OpponentData = std::move(opponent);
  RematchAvailable = rematchAvailable;
  CurrentlyPlaying = isCurrentlyPlaying;
  ResignButtonAllowed = resignButtonAllowed;
  ShowFlag = showFlag;
  _currentState = GetState(*AsyncGame);
  ObserveBotTurn(_botPlayCancellationTokenSource.Restart()).Forget();
  // The online watch reads OpponentData without a check, so it may start only when there is one.
  if (OpponentData)
    RequestCellChangeOnBotOnlineStateChange(_onlineIndicatorCancellationTokenSource.Restart())
        .Forget();
}

void AsyncGameCellData::SetOpponentData(std::string opponentName, Sprite opponentSprite,
                                        std::string locale) {
  OpponentName = std::move(opponentName);
  OpponentSprite = std::move(opponentSprite);
  Locale = std::move(locale);
}

State AsyncGameCellData::GetState() const {
  // _currentState stays TheirTurn when the bot comes due; the answer follows the clock and can
  // differ between two calls.
  return _currentState == State::TheirTurn && IsTimeForBotToPlay() ? State::YourTurn
                                                                   : _currentState;
}

State AsyncGameCellData::GetState(const AsyncGameModel& game) {
  using GameState = AsyncGameModel::State;
  switch (game.CurrentState) {
    case GameState::NewInvite:
      return State::Challenged;
    case GameState::NewPlayerInitiated:
    case GameState::PlayerTurn:
      return State::YourTurn;
    case GameState::BotTurn:
      return IsTimeForBotToPlay(game) ? State::YourTurn : State::TheirTurn;
    case GameState::GameOver:
      // A draw counts as won.
      return game.PlayerScore < game.OpponentScore ? State::GameOverLost : State::GameOverWon;
  }
  CDebug::LogErrorFormat("State {0} does not exist.", static_cast<int>(game.CurrentState));
  return State::None;
}

bool AsyncGameCellData::IsTimeForBotToPlay(const AsyncGameModel& game) {
  return game.IsTimeForBotToPlay();
}

void AsyncGameCellData::Dispose() {
  _onlineIndicatorCancellationTokenSource.Cancel();
  _botPlayCancellationTokenSource.Cancel();
}

Task<> AsyncGameCellData::ObserveBotTurn(CancellationToken token) {
  if (AsyncGame->CurrentState != AsyncGameModel::State::BotTurn) co_return;
  while (!token.IsCancellationRequested()) {
    if (IsTimeForBotToPlay()) {
      // The raise comes last: a listener may rebuild the list and drop this row, so nothing of the
      // row is read afterwards.
      _botPlayCancellationTokenSource.Cancel();
      RequestCellRefresh.Raise();
      co_return;
    }
    const TimeSpan wait =
        AsyncGame->GetNextBotPlayTime() - TimeUtility::GetCurrentServerTimeAsLocal();
    // A play time already past while the bot is not yet due ends the watch; looping on would spin
    // without a pause.
    if (wait <= TimeSpan::Zero()) co_return;
    if (co_await SuppressCancellation(Delay(Seconds(wait), token))) co_return;
  }
}

Task<> AsyncGameCellData::RequestCellChangeOnBotOnlineStateChange(CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    // This wait stands without a profile, or when the difference is not positive, as with 07:00
    // less 23:00. A change 10 minutes off also gives 30 seconds, one 12 seconds off gives 12, and
    // one 0.2 seconds off gives 1.
    Seconds wait = kLongestOnlineWatch;
    if (const auto& profile = OpponentData->PlayTimeProfile) {
      const TimeSpan change = profile->GetNextStateChangeTime() -
                              TimeUtility::GetCurrentServerTimeAsLocal().TimeOfDay();
      if (change > TimeSpan::Zero())
        wait = std::clamp(Seconds(change), kShortestOnlineWatch, kLongestOnlineWatch);
    }
    if (co_await SuppressCancellation(Delay(wait, token))) co_return;
    // A listener may rebuild the list and dispose this row. The token is the coroutine's own copy
    // and is cancelled by then, so the loop ends before it reads OpponentData again.
    RequestCellRefresh.Raise();
  }
}

// The state is not compared: two rows of one game with equal scores are equal even if one reads as
// their turn and the other as the player's.
bool AsyncGameCellData::operator==(const AsyncGameCellData& other) const {
  if (this == &other) return true;
  if (IsHeader != other.IsHeader || HeaderStr != other.HeaderStr) return false;
  if (!AsyncGame) return !other.AsyncGame;
  if (!other.AsyncGame) return false;
  const AsyncGameModel &a = *AsyncGame, &b = *other.AsyncGame;
  return a.Id == b.Id && a.GameCreationTime == b.GameCreationTime &&
         a.PlayerScore == b.PlayerScore && a.OpponentScore == b.OpponentScore &&
         a.OpponentName == b.OpponentName && ShowFlag == other.ShowFlag;
}

std::size_t AsyncGameCellData::Hash() const {
  // Takes in the same fields as operator==; a field added here alone would make equal rows hash
  // apart. The first step gives 391 for a game row and 392 for a header.
  std::size_t hash = 17;
  const auto add = [&hash](std::size_t value) { hash = hash * 23 + value; };
  add(IsHeader ? 1 : 0);
  add(std::hash<std::string>()(HeaderStr));
  if (!AsyncGame) return hash;
  add(static_cast<std::size_t>(AsyncGame->Id));
  add(std::hash<std::string>()(AsyncGame->GameCreationTime));
  add(static_cast<std::size_t>(AsyncGame->PlayerScore));
  add(static_cast<std::size_t>(AsyncGame->OpponentScore));
  add(std::hash<std::string>()(AsyncGame->OpponentName));
  add(ShowFlag ? 1 : 0);
  return hash;
}

void AsyncGameScrollListDataBase::SetModel(AsyncGamesModel& model,
                                           const puzzle::CoreInput* coreInput) {
  // Neither pointer is owned, so both objects must outlive their use here. UpdateDataList reads
  // them, so they are set first.
  _model = &model;
  _coreInput = coreInput;
  _cellDataList.clear();
  UpdateDataList();
}

std::string AsyncGameScrollListDataBase::GetHeaderText(State state) {
  switch (state) {
    case State::YourTurn:
      return Terms::Current().Translate("async_games_cell_header_your_turn");
    case State::Challenged:
      return Terms::Current().Translate("async_games_cell_header_challenges");
    case State::TheirTurn:
      return Terms::Current().Translate("async_games_cell_header_their_turn");
    case State::GameOverWon:
    case State::GameOverLost:
      return Terms::Current().Translate("async_games_cell_header_completed_games");
    case State::None:
      break;
  }
  return "na";
}

void AsyncGameScrollListDataBase::UpdateDataList() {
  // A cell view may still share a row, so clearing the list alone would not be sure to stop its
  // watches.
  for (const AsyncGameCellPtr& row : _cellDataList) row->Dispose();
  _cellDataList.clear();
  if (!_model) return;

  // With a limit of 3, counts 0 to 2 get the start row and 3 does not. The template's PlayerTurn
  // makes the row read as YourTurn.
  if (_model->GetLocalPlayerTurnOrChallengeCount() < _model->NewGameCellMaxNumActionableGames()) {
    auto templateGame = std::make_shared<AsyncGameModel>();
    templateGame->Init(AsyncGameModel::State::PlayerTurn);
    auto& row = *_cellDataList.emplace_back(
        std::make_shared<AsyncGameCellData>(templateGame, nullptr, false, false, false));
    row.IsCoreStartGameCell = true;
  }

  // A copy: the model's own order is not the list's business.
  AsyncGames games = _model->GetAllGames();
  // The sorts are stable, so the last decides the groups and the earlier ones the order inside
  // them. Take B (your turn, 9:00), A (their turn, 10:00) and C (your turn, 11:00): by time they
  // run C, A, B, then by state C, B, A. Reversing puts the model's later games first among equal
  // times.
  std::ranges::reverse(games);
  std::ranges::stable_sort(games, std::greater<>(), [](const AsyncGamePtr& game) {
    return game->GetLastBotMoveTimeOrCreationTime();
  });
  std::ranges::stable_sort(games, {}, [](const AsyncGamePtr& game) { return DisplayOrder(*game); });

  const AsyncGamesData& config = _model->Config().Settings();
  const AsyncGamePtr playing = GetCurrentPlayingGame();
  const AsyncGameCellData* previous = nullptr;
  for (const AsyncGamePtr& game : games) {
    const OpponentPtr opponent = _model->GetOpponentData(game->OpponentId());
    auto row = std::make_shared<AsyncGameCellData>(
        game, opponent, !_model->HasActiveGameWithOpponent(game->OpponentId()),
        playing && playing->Id == game->Id, config.ShowResignButtonForActiveGames);
    if (opponent)
      row->SetOpponentData(opponent->Name, opponent->AvatarSprite, game->GetLanguage());
    else
      row->SetOpponentData(game->OpponentName, {}, game->GetLanguage());
    if (DiffersInState(previous, *row))
      _cellDataList.push_back(std::make_shared<AsyncGameCellData>(GetHeaderText(row->GetState())));
    // Taken before the move empties row. The object itself stays in place when the vector grows,
    // so the pointer holds.
    previous = row.get();
    _cellDataList.push_back(std::move(row));
  }
}

AsyncGamePtr AsyncGameScrollListDataBase::GetCurrentPlayingGame() const {
  return _coreInput ? _coreInput->AsyncGame : nullptr;
}

}  // namespace tessary
