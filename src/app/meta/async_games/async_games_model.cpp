/*
 * Runs the list of games: creates and schedules them, answers which are playable or whose bot is
 * online, and registers the reminders. Queries of the list go through GetAllGames, which culls the
 * store first, while saves and removals raise OnAsyncGamesUpdated after the store has changed.
 * That event also leads to UpdateAsyncGamesOnNextBotPlay, which waits for the earliest scheduled
 * bot move and raises it again, so the list refreshes itself as moves fall due. The drawn fill
 * rates are shared state that later decides when a bot takes a break.
 */
#include "app/meta/async_games/async_games_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/language/language_system.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "device/notifications/local_notifications_controller.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/random/random.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

using State = AsyncGameModel::State;

DateTime Now() { return TimeUtility::GetCurrentServerTimeAsLocal(); }

template <class Predicate>
AsyncGames Where(AsyncGames games, Predicate keep) {
  std::erase_if(games, [&](const AsyncGamePtr& game) { return !keep(*game); });
  return games;
}

// A key is drawn first, and its term wins if it has text. Otherwise the plain text at the same
// index is used, capped to the last: with 5 keys, 3 texts and index 4 it is texts[2]. With no keys
// a text is picked at random, and with no texts the built-in one serves.
std::string DrawYourTurnText(const AsyncGamesData& config) {
  const auto& keys = config.YourTurnNotificationKeys;
  const auto& texts = config.YourTurnNotifications;
  std::size_t index = 0;
  if (!keys.empty()) {
    index = Random::Shared().Index(keys.size());
    if (const std::string* text = Terms::Current().Find(keys[index]); text && !text->empty())
      return *text;
  }
  if (texts.empty()) return "It’s fun-o’clock! Your turn against {OpponentName}!";
  return keys.empty() ? Random::Shared().Pick(texts) : texts[std::min(index, texts.size() - 1)];
}

}  // namespace

AsyncGamesModel::AsyncGamesModel(AsyncGameModelPersistenceController& store,
                                 OpponentDataApplicationSetting& opponents,
                                 AsyncGamesConfig& config,
                                 device::LocalNotificationsController& notifications,
                                 CoreMetaProgressionUserStateModel& progression,
                                 LanguageSystem& languageSystem,
                                 TessaryQuestObjectiveTrackerSystem& objectiveTracker)
    : _store(store),
      _opponents(opponents),
      _config(config),
      _notifications(notifications),
      _progression(progression),
      _languageSystem(languageSystem),
      _objectiveTracker(objectiveTracker) {
  _notifications.OnWillScheduleNotifications.Subscribe(
      *this, &AsyncGamesModel::RegisterAllBotPlayedLocalNotifications);
  OnAsyncGamesUpdated.Subscribe(*this, &AsyncGamesModel::UpdateAsyncGamesOnNextBotPlay);
  UpdateAsyncGamesOnNextBotPlay();
  // Without these entries a bot that is online now would start as offline, and its going offline
  // before the first query would raise nothing.
  for (const AsyncGamePtr& game : GetAllGames())
    _lastSeenOpponentOnlineStatus[game->OpponentId()] = PlaysSoon(game->OpponentId());
  SetupTrainerBot().Forget();
}

AsyncGames AsyncGamesModel::GetAllGames() {
  _store.CullOldCompletedGames();
  for (const AsyncGamePtr& game : _store.LoadAll()) {
    // The game may outlive this object, so the check tests the handle and otherwise answers
    // offline.
    game->SetBotOnlineCheck([self = Handle<AsyncGamesModel>(this)](const std::string& opponentId) {
      return self && self->IsOnline(opponentId);
    });
  }
  // The caller gets a copy of the list and can go on iterating while further calls cull or save.
  return _store.LoadAll();
}

bool AsyncGamesModel::IsPlayableGame(const AsyncGameModel& game) const {
  return game.CurrentState == State::NewPlayerInitiated || game.CurrentState == State::PlayerTurn ||
         (IsBotTurnState(game) && IsTimeForBotToPlay(game));
}

AsyncGames AsyncGamesModel::GetPlayableGames() {
  AsyncGames games = Where(GetAllGames(), [&](auto& game) { return IsPlayableGame(game); });
  // The clock is read once, so games without a time compare equal and keep their order.
  std::ranges::stable_sort(games, {}, [now = Now()](const AsyncGamePtr& game) {
    return game->TryGetNextBotPlayTime().value_or(now);
  });
  return games;
}

int AsyncGamesModel::GetPlayableGamesCount() { return static_cast<int>(GetPlayableGames().size()); }

int AsyncGamesModel::GetInviteGamesCount() {
  return static_cast<int>(
      std::ranges::count(GetAllGames(), State::NewInvite, &AsyncGameModel::CurrentState));
}

AsyncGamePtr AsyncGamesModel::GetExisting(std::string_view opponentId) {
  const AsyncGames games = GetAllGames();
  const auto found = std::ranges::find(games, opponentId, &AsyncGameModel::OpponentId);
  return found == games.end() ? nullptr : *found;
}

AsyncGamePtr AsyncGamesModel::GetLastCompletedGameWithOpponent(std::string_view opponentId) {
  const AsyncGames completed = Where(GetAllGames(), [&](auto& game) {
    return game.CurrentState == State::GameOver && game.OpponentId() == opponentId;
  });
  // Ids rise with each game created, so the highest is the newest, and a placeholder's -1 loses to
  // a real game.
  return completed.empty() ? nullptr : std::ranges::max(completed, {}, &AsyncGameModel::Id);
}

bool AsyncGamesModel::HasActiveGameWithOpponent(std::string_view opponentId) {
  return std::ranges::any_of(GetAllGames(), [&](const AsyncGamePtr& game) {
    return game->IsActive() && game->OpponentId() == opponentId;
  });
}

std::optional<std::string> AsyncGamesModel::GetPlayTimeProfileName(const AsyncGameModel& game) {
  return GetOpponentData(game.OpponentId())->PlayTimeProfile->Name;
}

// A bot is online if its last finished game left it off lunch or it has a move coming soon. The
// exchange returns the former status, so the event is raised on the change from online to offline
// and repeated offline answers stay silent.
bool AsyncGamesModel::IsOnline(const std::string& opponentId) {
  if (IsBlank(opponentId)) return false;
  const AsyncGamePtr lastGame = GetLastCompletedGameWithOpponent(opponentId);
  const bool isOnline = (lastGame && !lastGame->IsOnLunch()) || PlaysSoon(opponentId);
  // Stored first: a listener may well ask again.
  if (std::exchange(_lastSeenOpponentOnlineStatus[opponentId], isOnline) && !isOnline)
    BotWentOffline.Raise();
  return isOnline;
}

// Just the upper end is tested, so an overdue move counts as soon; a missing time becomes the
// latest date and does not.
bool AsyncGamesModel::PlaysSoon(std::string_view opponentId) {
  const DateTime soon = Now().AddSeconds(_config.Settings().ShowBotAsOnlineIfWillPlayWithinSeconds);
  return std::ranges::any_of(GetAllGames(), [&](const AsyncGamePtr& game) {
    return game->IsActive() && game->OpponentId() == opponentId &&
           game->TryGetNextBotPlayTime().value_or(DateTime::MaxValue()) <= soon;
  });
}

AsyncGamePtr AsyncGamesModel::CreateNew(std::optional<std::string> opponentId, bool isInvite,
                                        std::optional<std::string> language) {
  if (!language) {
    CDebug::LogWarning(
        fmt::format("AsyncGamesModel.CreateNew: Language is null for game {} with opponent {}. "
                    "Will read from LanguageSystem.",
                    GetCurrentGameId(), opponentId.value_or("")));
  }
  const AsyncGamePtr game =
      CreateModel(std::move(opponentId), isInvite, language.value_or(_languageSystem.GetLocale()));
  SaveAsyncGame(*game, false);
  return game;
}

AsyncGamePtr AsyncGamesModel::CreateInvitation(std::optional<std::string> opponentId) {
  const AsyncGamePtr game = CreateModel(opponentId, true, _languageSystem.GetLocale());
  game->IsRematch = opponentId.has_value();
  SaveAsyncGame(*game, false);
  return game;
}

AsyncGamePtr AsyncGamesModel::CreateNewFromExisting(const AsyncGameModel& existingGame) {
  const bool isTrainer = existingGame.OpponentId() == kTrainerBotId;
  return CreateNew(existingGame.OpponentId(), false,
                   isTrainer ? _languageSystem.GetLocale() : existingGame.GetLanguage());
}

// A finished game or a placeholder is returned too, so the caller has to look at the state.
AsyncGamePtr AsyncGamesModel::GetExistingOrCreateNewGame(const std::string& opponentId) {
  const AsyncGamePtr existing = GetExisting(opponentId);
  return existing ? existing : CreateNew(opponentId, false, _languageSystem.GetLocale());
}

// Uses up a game number at once, though the game is not stored until the caller saves it.
AsyncGamePtr AsyncGamesModel::CreateModel(std::optional<std::string> opponentId, bool isInvite,
                                          std::string language) {
  const int gameId = _store.GetIndex();
  _store.IncrementIndex();

  const int trainerGames = _config.Settings().ForcedTrainerBotGames;
  // With the setting at 1, only game 0 of a player with at most 1 played level gets the trainer,
  // and only if no opponent was named.
  if (!opponentId && gameId < trainerGames && _progression.PlayedLevels() <= trainerGames)
    opponentId = kTrainerBotId;
  const OpponentPtr opponent = opponentId ? GetOpponentData(*opponentId) : GetRandomOpponentData();

  const auto game = std::make_shared<AsyncGameModel>();
  game->Init(gameId, std::move(language), Guid::NewGuid().ToString(), opponent->Id, opponent->Name,
             isInvite ? State::NewInvite : State::NewPlayerInitiated);
  DrawFillRates(*opponent->PlayTimeProfile);
  SetNextBotMoveDt(*game, Now());
  return game;
}

OpponentPtr AsyncGamesModel::GetRandomOpponentData() {
  Opponents busy;
  for (const AsyncGamePtr& game : GetAllGames()) {
    if (game->CurrentState != State::GameOver) busy.push_back(GetOpponentData(game->OpponentId()));
  }
  return _opponents.GetRandomOpponent(busy);
}

void AsyncGamesModel::DrawFillRates(const BotPlayTimeProfile& profile) {
  const auto& ranges = profile.TurnsBeforeLunchByFillRate;
  if (std::ranges::all_of(ranges, [](auto range) { return range.Min == 0 && range.Max == 0; }))
    return;
  _currentGameBotFillRates.clear();
  for (const auto& [min, max] : ranges)
    _currentGameBotFillRates.push_back(Random::Shared().Range(min, max));
}

// Only the server's copy of the progress tells a beginner from an old hand on a new device.
Task<> AsyncGamesModel::SetupTrainerBot() {
  // The played levels and the trainer's data are both read below, so both sources have to be
  // ready.
  co_await WaitUntil(
      [this] { return _progression.IsReconciled() && _opponents.SettingsAvailable(); });

  if (GetCurrentGameId() == 0 && !GetExisting(kTrainerBotId) &&
      _progression.PlayedLevels() <= _config.Settings().ForcedTrainerBotGames) {
    const AsyncGamePtr game = CreateModel(std::nullopt, false, _languageSystem.GetLocale());
    game->CurrentState = State::BotTurn;  // The trainer shows how it is done.
    SaveAsyncGame(*game, false);
  }
  // Set last, because a cull would otherwise add a trainer placeholder that GetExisting above
  // takes for a game.
  _store.SetAlwaysReplayableOpponents({GetOpponentData(kTrainerBotId)});
}

void AsyncGamesModel::SaveAsyncGame(AsyncGameModel& game, bool isRematch) {
  // The game must already be owned by a shared_ptr, else shared_from_this throws. Raising comes
  // after storing so that listeners read the new list.
  _store.SaveAsyncGame(game.shared_from_this(), isRematch);
  OnAsyncGamesUpdated.Raise();
}

void AsyncGamesModel::RemoveGames(const AsyncGames& games) {
  _store.RemoveAsyncGames(games);
  OnAsyncGamesUpdated.Raise();
}

int AsyncGamesModel::SecondsUntilBotPlay(const AsyncGameModel& game) const {
  using Limits = std::numeric_limits<int>;
  const std::optional<DateTime> next = game.TryGetNextBotPlayTime();
  if (!next) return Limits::max();
  // Negative when the move is overdue. Clamping in 64 bits keeps a far-off date from wrapping in
  // the cast to int.
  return static_cast<int>(
      std::clamp<std::int64_t>((*next - Now()).WholeSeconds(), Limits::min(), Limits::max()));
}

// The moves before lunch are settled first because the delay is computed from them. The limit on
// lunches is checked last, when this game's new state counts too.
void AsyncGamesModel::SetNextBotMoveDt(AsyncGameModel& game) {
  const auto profile = GetOpponentData(game.OpponentId())->PlayTimeProfile;
  TrySetNewMovesBeforeLunch(game, *profile);
  SetNextBotMoveDt(
      game, Now().AddSeconds(profile->GetNextBotMoveDelayInSeconds(game.BotMovesBeforeLunch)));
  EndLongestLunchIfTooMany();
}

void AsyncGamesModel::SetNextBotMoveDt(AsyncGameModel& game, DateTime nextBotPlayTime) {
  game.SetNextBotPlayTime(nextBotPlayTime);
  ConsumeBotMove(game);
}

// Plans breaks in one of two ways. With fill rates drawn, NumBotWentOffline says how many
// thresholds are spent: with 0.3 and 0.6 at progress 0.5, the first call starts a break and raises
// the count to 1, and the next tests 0.6 alone and gives 2 moves. Without them, a new number of
// moves is drawn once the old one has dropped below zero.
void AsyncGamesModel::TrySetNewMovesBeforeLunch(AsyncGameModel& game,
                                                const BotPlayTimeProfile& profile) {
  if (!_currentGameBotFillRates.empty()) {
    // Each threshold starts one break; between them the bot never runs out of moves.
    bool takesBreak = false;
    for (std::size_t i = game.NumBotWentOffline; i < _currentGameBotFillRates.size(); ++i)
      takesBreak |= _currentGameBotFillRates[i] < game.LevelProgress;
    game.BotMovesBeforeLunch = takesBreak ? 0 : 2;
    if (takesBreak) ++game.NumBotWentOffline;
  } else if (game.BotMovesBeforeLunch < 0) {
    game.BotMovesBeforeLunch = static_cast<int>(Random::Shared().Range(
        std::int64_t{profile.TurnsBeforeLunchMin}, std::int64_t{profile.TurnsBeforeLunchMax} + 1));
    ++game.NumBotWentOffline;
  }
}

void AsyncGamesModel::EndLongestLunchIfTooMany() {
  const AsyncGames atLunch =
      Where(GetAllGames(), [](auto& game) { return IsBotTurnState(game) && game.IsOnLunch(); });
  // One lunch is ended per call, and none within the limit: if 5 are allowed, the sixth ends one.
  // The test for empty also covers a negative limit, where min would have nothing to compare.
  if (atLunch.empty() || std::ssize(atLunch) <= _config.Settings().MaxBotsOnLunch) return;

  const AsyncGamePtr longest = std::ranges::min(atLunch, {}, &AsyncGameModel::GetLastBotMoveTime);
  // The overload without a time would call this method again.
  SetNextBotMoveDt(*longest, Now());
  TrySetNewMovesBeforeLunch(*longest, *GetOpponentData(longest->OpponentId())->PlayTimeProfile);
}

AsyncGames AsyncGamesModel::GamesWaitingForBot() {
  // Games without a time are left out, as GetNextBotPlayTime would pass them off as due now.
  return Where(GetAllGames(), [&](auto& game) {
    return IsBotTurnState(game) && game.TryGetNextBotPlayTime() && !IsTimeForBotToPlay(game);
  });
}

// A single wait serves the whole list: it aims at the earliest move, and when it ends the event
// brings control back here to plan the next. Restarting comes before the early return, so it
// happens even when no game waits.
void AsyncGamesModel::UpdateAsyncGamesOnNextBotPlay() {
  const CancellationToken token = _wakeUp.Restart();
  const AsyncGames waiting = GamesWaitingForBot();
  if (waiting.empty()) return;

  const AsyncGamePtr next = std::ranges::min(waiting, {}, &AsyncGameModel::GetNextBotPlayTime);
  Delay(Seconds(SecondsUntilBotPlay(*next)), token)
      .Then(*this, [this] { OnAsyncGamesUpdated.Raise(); })
      .Forget();
}

void AsyncGamesModel::TrackNumGamesGoing() {
  using enum TessaryQuestObjectiveTypes::Type;
  constexpr std::array kObjectives{two_games_going, three_games_going, four_games_going,
                                   five_games_going};
  const std::size_t going =
      Where(GetAllGames(), [](auto& game) {
        return game.IsActive() || game.CurrentState == State::NewPlayerInitiated;
      }).size();
  // Beyond five games nothing is reported, which keeps the index inside the table. For 3 games the
  // loop updates two_games_going and three_games_going; for 0 or 1 it does not run.
  if (going > kObjectives.size() + 1) return;
  for (std::size_t count = 2; count <= going; ++count)
    _objectiveTracker.UpdateObjective(kObjectives[count - 2]);
}

void AsyncGamesModel::RegisterAllBotPlayedLocalNotifications() {
  if (!IsEnabled()) return;
  for (const AsyncGamePtr& game : GamesWaitingForBot()) {
    // One game's failure costs only its own notification.
    try {
      // The trigger is a span from now, not a date. GetNextBotPlayTime needs no check here, since
      // GamesWaitingForBot lists just games that have a time.
      _notifications.RegisterLocalNotification(
          {.Key = GetNotificationId(*game),
           .Title = "Tessary",
           .Body = ReplaceAll(DrawYourTurnText(_config.Settings()), "{OpponentName}",
                              game->OpponentName),
           .TriggerTime = game->GetNextBotPlayTime() - Now(),
           .Badge = 1,
           .IntentData = ToJsonText(device::AsyncGameNotificationIntentData::For(game->Id))});
    } catch (...) {
      CrashReporter::LogException(std::current_exception());
    }
  }
}

}  // namespace tessary
