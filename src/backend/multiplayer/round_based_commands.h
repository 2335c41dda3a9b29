// The vocabulary of round-based rooms: two players (or one against a recording) play the same
// numbered rounds, and everything that happens is an engine command on the room's stack.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/connector/records/leaderboard_records.h"
#include "backend/multiplayer/game_state.h"

namespace tessary::multiplayer {

namespace RoundBasedCommandNames {
// The engines and the room compare these strings exactly with the command of a stacked invocation,
// so a changed value no longer matches commands already on a stack.
inline constexpr std::string_view JoinGame = "join_game";
inline constexpr std::string_view InviteToGame = "invite_to_game";
inline constexpr std::string_view DeclineGame = "decline_game";
inline constexpr std::string_view SubmitRound = "submit_round";
inline constexpr std::string_view SubmitQuality = "submit_quality";
inline constexpr std::string_view DoNotRecord = "do_not_record";
inline constexpr std::string_view SetInitialState = "set_initial_state";
inline constexpr std::string_view SetPlayerEndState = "set_player_end_state";
// Counts against the player who invokes it, unlike timeout_round_player, which names its player in
// the payload.
inline constexpr std::string_view Resign = "resign";
inline constexpr std::string_view TimeoutRoundPlayer = "timeout_round_player";
inline constexpr std::string_view RankingUpdates = "ranking_updates";
}  // namespace RoundBasedCommandNames

struct InviteToGameDictionaryPayload {
  // An invited user counts as a player of a live room even before joining, so an unanswered
  // invitation keeps the game open.
  std::vector<std::int64_t> Invitees;
  void Describe(Fields& f) { f("Invitees", Invitees); }
};

struct DeclineGameDictionaryPayload {
  // The user whose invitation is refused, not the one refusing; FindInviter compares it with the
  // invoker of the invitation.
  std::int64_t Inviter = 0;
  bool operator==(const DeclineGameDictionaryPayload&) const = default;
  void Describe(Fields& f) { f("Inviter", Inviter); }
};

struct SubmitRoundDictionaryPayload {
  // Zero-based, like CurrentRoundIndex in the room's state.
  int RoundIndex = 0;
  double Score = 0;
  // Not-a-number equals not-a-number.
  bool operator==(const SubmitRoundDictionaryPayload& other) const;
  void Describe(Fields& f) { f("RoundIndex", RoundIndex)("Score", Score); }
};

struct TimeoutRoundPlayerDictionaryPayload {
  int RoundIndex = 0;
  // The player who ran out of time; the engine goes by this field and not by the invoker of the
  // command.
  std::int64_t UserId = 0;
  void Describe(Fields& f) { f("RoundIndex", RoundIndex)("UserId", UserId); }
};

struct RankingUpdatePayload {
  std::vector<orbell::RankingUpdate> UpdatedRankings;
  void Describe(Fields& f) { f("UpdatedRankings", UpdatedRankings); }
};

// The room's generic state, set by the server's engine and advanced by prediction.
struct RoundBasedDictionaryState {
  // Milliseconds since the Unix epoch; 0, the default, therefore reads as the start of 1970.
  std::int64_t TimeoutAt = 0;
  // The live engine stops at maxRounds - 1, while the recorded one counts up to maxRounds: with
  // three rounds they finish at 2 and 3.
  int CurrentRoundIndex = 0;
  void Describe(Fields& f) { f("TimeoutAt", TimeoutAt)("CurrentRoundIndex", CurrentRoundIndex); }
};

// What a player asks of a recorded opponent's game.
struct RecordingQualityPayload {
  std::int64_t desiredQuality = 0;
  std::int64_t maxQualityDeviation = 0;

  // The order of the arguments matters, as both are plain 64-bit numbers and the compiler won't
  // notice a swap.
  static RecordingQualityPayload Create(std::int64_t desiredQuality,
                                        std::int64_t maxQualityDeviation) {
    return {desiredQuality, maxQualityDeviation};
  }
  // {"desiredQuality":D,"maxQualityDeviation":M}
  std::string ToText() const;
  // These strings become the keys of the JSON text, so 50 with a deviation of 10 gives
  // {"desiredQuality":50,"maxQualityDeviation":10}.
  void Describe(Fields& f) {
    f("desiredQuality", desiredQuality)("maxQualityDeviation", maxQualityDeviation);
  }
};

// Every round payload gives its score.
class IRoundBasedRound {
 public:
  virtual ~IRoundBasedRound() = default;
  // The room copies this value into the submit command, beside the round's own payload.
  virtual double GetScore() const = 0;
};

namespace RoundBasedCommands {

std::shared_ptr<CommonEngineCommandRequest> NewCommand(std::string_view name);

// The player's state goes into the plain payload, since its type is known to the game and not to
// the engines.
template <class TPlayerState>
CommandRequestPtr CreateJoinCommand(const TPlayerState& playerState) {
  auto command = NewCommand(RoundBasedCommandNames::JoinGame);
  PayLoadExtensions::SetPayload(*command->Payload(), playerState);
  return command;
}

// Fills both slots of the request. The game's round goes into the plain payload, and the index and
// score into the generic one, where the engine can read them without knowing TRoundPayload.
template <class TRoundPayload>
CommandRequestPtr CreateSubmitRoundCommand(int roundIndex, double score,
                                           const TRoundPayload& roundPayload) {
  auto command = NewCommand(RoundBasedCommandNames::SubmitRound);
  PayLoadExtensions::SetPayload(*command->Payload(), roundPayload);
  command->GenericPayload()->SetPayload(
      SubmitRoundDictionaryPayload{.RoundIndex = roundIndex, .Score = score});
  return command;
}

CommandRequestPtr CreateSubmitGameQualityCommand(int gameQuality);
CommandRequestPtr CreateDeclineCommand(std::int64_t inviter);
CommandRequestPtr CreateInviteCommand(std::vector<std::int64_t> invitees);

// Works for whatever state type PayLoadExtensions can write; the generic slot stays unset.
template <class TState>
CommandRequestPtr SetInitialState(const TState& state) {
  auto command = NewCommand(RoundBasedCommandNames::SetInitialState);
  PayLoadExtensions::SetPayload(*command->Payload(), state);
  return command;
}

CommandRequestPtr SetPlayerEndState(const std::map<std::string, std::string>& state);
CommandRequestPtr ResignCommand();
CommandRequestPtr CreateDoNotRecordCommand();

}  // namespace RoundBasedCommands

}  // namespace tessary::multiplayer
