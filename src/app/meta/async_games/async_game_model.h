// One turn-based game against a bot that moves on its own timetable. The list of games and the
// puzzle share the record. Its times are the server's clock in the device's zone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary {

// What is stored of a game.
struct AsyncGameRecord {
  enum class State { NewInvite, NewPlayerInitiated, PlayerTurn, BotTurn, GameOver };

  // -1 for the placeholder that offers a rematch against the trainer.
  int Id = 0;
  std::string Language;
  std::string TrackingGameId;
  int TrackingRound = 0;
  std::optional<std::string> OpponentIdentifier;
  State CurrentState = State::NewInvite;
  int PlayerScore = 0;
  int OpponentScore = 0;
  std::string OpponentName;
  bool IsRegistered = false;
  // The times are "MM/dd/yyyy HH:mm:ss"; any other text counts as absent.
  std::string NextBotPlayTime;
  int BotMovesBeforeLunch = 0;
  std::string GameCreationTime;
  std::string GameCompletionTime;
  std::string LocalUserPlayedTime;
  std::string OpponentPlayedTime;
  // The share of the board that is revealed.
  float LevelProgress = 0;
  int NumBotWentOffline = 0;
  int RematchInvitationsSent = 0;
  bool IsRematch = false;

  bool operator==(const AsyncGameRecord&) const = default;
  void Describe(Fields& f);
};

struct AsyncGameModel : AsyncGameRecord, std::enable_shared_from_this<AsyncGameModel> {
  static std::optional<DateTime> GetTime(std::string_view text);

  void Init(int gameId, std::string language, std::string trackingGameId, std::string opponentId,
            std::string opponentName, State currentState);
  void Init(State state);
  void Register() { IsRegistered = true; }
  void SetPlayerMadeMove(bool localPlayer);
  void SetGameOver();

  std::string GetLanguage() const { return Language.empty() ? "en_US" : Language; }
  const std::string& OpponentId() const {
    return OpponentIdentifier ? *OpponentIdentifier : OpponentName;
  }
  // It has been opened, and is not over.
  bool IsActive() const {
    return CurrentState == State::PlayerTurn || CurrentState == State::BotTurn;
  }
  bool IsOnLunch() const { return BotMovesBeforeLunch < 1; }

  std::optional<DateTime> TryGetNextBotPlayTime() const { return GetTime(NextBotPlayTime); }
  // Now, when there is none.
  DateTime GetNextBotPlayTime() const;
  void SetNextBotPlayTime(DateTime time) { NextBotPlayTime = time.ToString(); }
  bool IsTimeForBotToPlay() const;
  bool WithinTimeSpanOfBotPlayTime(TimeSpan timeSpan) const;

  std::optional<DateTime> GetGameCreationTime() const { return GetTime(GameCreationTime); }
  std::optional<DateTime> GetGameCompletionTime() const { return GetTime(GameCompletionTime); }
  // The bot's last move, else the creation.
  std::optional<DateTime> GetBotMove() const;
  // These give the earliest date when there is none.
  DateTime GetLastBotMoveTime() const { return GetTime(OpponentPlayedTime).value_or(DateTime()); }
  // A time written as the earliest date counts as none.
  DateTime GetLastBotMoveTimeOrCreationTime() const;

  void SetBotOnlineCheck(std::function<bool(const std::string&)> check) {
    _isBotOnline = std::move(check);
  }
  bool IsOnline() const;

 private:
  std::function<bool(const std::string&)> _isBotOnline;
};

using AsyncGamePtr = std::shared_ptr<AsyncGameModel>;
using AsyncGames = std::vector<AsyncGamePtr>;

// What a running game needs of the list of games.
class IAsyncGames {
 public:
  virtual ~IAsyncGames() = default;
  virtual bool IsEnabled() const = 0;
  // The largest integer when no move is scheduled.
  virtual int SecondsUntilBotPlay(const AsyncGameModel& game) const = 0;
  virtual void SetNextBotMoveDt(AsyncGameModel& game) = 0;
  virtual void SaveAsyncGame(AsyncGameModel& game, bool isRematch) = 0;
  // The name of the opponent's play-time profile, if there is one.
  virtual std::optional<std::string> GetPlayTimeProfileName(const AsyncGameModel& game) = 0;
};

}  // namespace tessary
