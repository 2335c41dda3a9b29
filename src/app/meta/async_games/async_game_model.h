// One turn-based game against a bot that moves on its own timetable. The list of games and the
// puzzle share the record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/data/fields.h"

namespace tessary {

struct AsyncGameModel {
  enum class State { NewInvite, NewPlayerInitiated, PlayerTurn, BotTurn, GameOver };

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
  // The times are local, as "MM/dd/yyyy HH:mm:ss"; any other text counts as absent.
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

  const std::string& OpponentId() const {
    return OpponentIdentifier ? *OpponentIdentifier : OpponentName;
  }
  void SetPlayerMadeMove(bool localPlayer);
  void SetGameOver();
  void SetBotOnlineCheck(std::function<bool(const std::string&)> check) {
    _isBotOnline = std::move(check);
  }
  bool IsOnline() const;
  void Describe(Fields& f);

 private:
  std::function<bool(const std::string&)> _isBotOnline;
};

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
