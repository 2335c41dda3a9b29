// The client's rules of round-based rooms, live and against a recording, and of event rooms: as
// far as the client needs them to show its own moves at once.
#pragma once

#include "backend/multiplayer/prediction_engine.h"
#include "backend/multiplayer/round_based_commands.h"

namespace tessary::multiplayer {

class RoundBasedPredictionMultiplayerEngine : public PredictionMultiplayerEngine {
 public:
  void SubmitRound(PredictionCommandContext& context) { CheckIfRoundsEnded(context); }
  void Resign(PredictionCommandContext& context) { CheckIfRoundsEnded(context); }
  void CheckIfRoundsEnded(PredictionCommandContext& context);

  static std::vector<std::int64_t> GetAllPlayers(const ICommandInvocationStack& stack);
  static std::vector<std::int64_t> GetAllActivePlayers(const ICommandInvocationStack& stack);
  static bool IsPlayerActive(const ICommandInvocationStack& stack, std::int64_t userId);
  static bool IsAllPlayersDoneWithRound(const ICommandInvocationStack& stack,
                                        const std::vector<std::int64_t>& players, int roundIndex);
  static bool IsTimeoutForUser(const ICommandInvocation& invocation, std::int64_t userId);
  static bool IsResignForUser(const ICommandInvocation& invocation, std::int64_t userId);
  static bool IsDeclineForUser(const ICommandInvocation& invocation, std::int64_t userId);
  static bool HasSubmittedRound(const ICommandInvocation& invocation, std::int64_t userId,
                                int roundIndex);

  RoundBasedDictionaryState GetDictionaryState() const;
  // The server parameter "maxRounds"; throws when it is missing or not a number.
  int GetMaxRounds() const;
  void EndGame();

 protected:
  void DeclareHandlers(HandlerTable& table) const override;
};

class RoundBasedRecordedPredictionMultiplayerEngine : public PredictionMultiplayerEngine {
 public:
  void SubmitRound(PredictionCommandContext& context);
  void Resign(PredictionCommandContext& context);
  bool DidGameEnd(PredictionCommandContext& context) const;
  int GetMaxRounds() const;
  void EndGame();

 protected:
  void DeclareHandlers(HandlerTable& table) const override;
};

class MultiplayerEventPredictionMultiplayerEngine : public PredictionMultiplayerEngine {
 public:
  // The invoker's state becomes the command's bytes; the command is not kept on the stack.
  void UpdateParticipantState(PredictionCommandContext& context);

 protected:
  void DeclareHandlers(HandlerTable& table) const override;
};

// Parses a decimal 32-bit number, or throws.
int ParseInt32(const std::string& text);

}  // namespace tessary::multiplayer
