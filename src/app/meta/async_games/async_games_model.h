// The player's games against bots: makes them, decides when each bot moves and whether it shows as
// online, and answers the lists' questions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/meta/async_games/async_game_persistence.h"
#include "app/meta/async_games/async_games_config.h"

namespace tessary {
namespace device {
class LocalNotificationsController;
}

class TessaryQuestObjectiveTrackerSystem;

class AsyncGamesModel final : public IAsyncGames, public Owner {
 public:
  AsyncGamesModel(AsyncGameModelPersistenceController& store,
                  OpponentDataApplicationSetting& opponents, AsyncGamesConfig& config,
                  device::LocalNotificationsController& notifications,
                  CoreMetaProgressionUserStateModel& progression, LanguageSystem& languageSystem,
                  TessaryQuestObjectiveTrackerSystem& objectiveTracker);

  bool IsEnabled() const override { return _config.Settings().Enabled; }
  AsyncGamesConfig& Config() const { return _config; }
  int NewGameCellMaxNumActionableGames() const {
    return _config.Settings().NewGameCellMaxNumActionableGames;
  }
  // The id that the next game will get.
  int GetCurrentGameId() const { return _store.GetIndex(); }
  static std::string GetNotificationId(const AsyncGameModel& game) {
    return std::to_string(game.Id);
  }

  // The running games, then the finished ones.
  AsyncGames GetAllGames();
  // Those in which the player can move now, the longest waiting first. Invitations are not.
  AsyncGames GetPlayableGames();
  bool IsPlayableGame(const AsyncGameModel& game) const;
  int GetPlayableGamesCount();
  int GetInviteGamesCount();
  int GetLocalPlayerTurnOrChallengeCount() {
    return GetPlayableGamesCount() + GetInviteGamesCount();
  }

  // Null when there is none.
  AsyncGamePtr GetExisting(std::string_view opponentId);
  AsyncGamePtr GetLastCompletedGameWithOpponent(std::string_view opponentId);
  bool HasActiveGameWithOpponent(std::string_view opponentId);
  bool RematchAvailableWithOpponent(std::string_view opponentId) {
    return !HasActiveGameWithOpponent(opponentId);
  }
  OpponentPtr GetOpponentData(std::string_view opponentId) const {
    return _opponents.GetOpponentById(opponentId);
  }
  std::optional<std::string> GetPlayTimeProfileName(const AsyncGameModel& game) override;
  // May raise BotWentOffline.
  bool IsOnline(const std::string& opponentId);

  // Without an opponent: the trainer for the first games, then a bot that is not busy with the
  // player.
  AsyncGamePtr CreateNew(std::optional<std::string> opponentId, bool isInvite,
                         std::optional<std::string> language);
  AsyncGamePtr CreateInvitation(std::optional<std::string> opponentId);
  AsyncGamePtr CreateNewFromExisting(const AsyncGameModel& existingGame);
  AsyncGamePtr GetExistingOrCreateNewGame(const std::string& opponentId);
  void SaveAsyncGame(AsyncGameModel& game, bool isRematch) override;
  void RemoveGame(const AsyncGamePtr& game) { RemoveGames({game}); }
  void RemoveGames(const AsyncGames& games);

  static bool IsBotTurnState(const AsyncGameModel& game) {
    return game.CurrentState == AsyncGameModel::State::BotTurn;
  }
  int SecondsUntilBotPlay(const AsyncGameModel& game) const override;
  bool IsTimeForBotToPlay(const AsyncGameModel& game) const {
    return SecondsUntilBotPlay(game) < 1;
  }
  // By the opponent's profile, lunch breaks included.
  void SetNextBotMoveDt(AsyncGameModel& game) override;
  static void SetNextBotMoveDt(AsyncGameModel& game, DateTime nextBotPlayTime);
  static void ConsumeBotMove(AsyncGameModel& game) { --game.BotMovesBeforeLunch; }

  // Reports to the quests how many games are under way.
  void TrackNumGamesGoing();

  // A game was saved or removed, or a bot's move has come due.
  Event<> OnAsyncGamesUpdated;
  Event<> BotWentOffline;

 private:
  AsyncGamePtr CreateModel(std::optional<std::string> opponentId, bool isInvite,
                           std::string language);
  OpponentPtr GetRandomOpponentData();
  void DrawFillRates(const BotPlayTimeProfile& profile);
  Task<> SetupTrainerBot();

  void TrySetNewMovesBeforeLunch(AsyncGameModel& game, const BotPlayTimeProfile& profile);
  void EndLongestLunchIfTooMany();
  // Those whose bot has a move scheduled that is not due yet.
  AsyncGames GamesWaitingForBot();
  void UpdateAsyncGamesOnNextBotPlay();
  bool PlaysSoon(std::string_view opponentId);
  void RegisterAllBotPlayedLocalNotifications();

  AsyncGameModelPersistenceController& _store;
  OpponentDataApplicationSetting& _opponents;
  AsyncGamesConfig& _config;
  device::LocalNotificationsController& _notifications;
  CoreMetaProgressionUserStateModel& _progression;
  LanguageSystem& _languageSystem;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;

  CancellationSource _wakeUp;
  // Drawn for the latest game whose bot has such ranges, and applied to every game.
  std::vector<float> _currentGameBotFillRates;
  std::map<std::string, bool> _lastSeenOpponentOnlineStatus;
};

}  // namespace tessary
