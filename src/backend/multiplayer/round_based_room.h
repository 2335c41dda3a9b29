// One round-based game room as the game sees it: the rounds of each player, the opponent, the
// statuses and deadlines and the rating changes, read from the rooms API's snapshot; and the
// player's moves, sent as engine commands. Room objects are made with std::make_shared.
//
//   class DuelRoom : public RoundBasedRoom<DuelPlayer, DuelRound, DuelRoom> { using ...; };
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/multiplayer/i_multiplayer_methods.h"
#include "backend/multiplayer/round_based_commands.h"

namespace tessary::multiplayer {

// Holds its own copy of a decoded payload, so it stays valid after the room takes a new snapshot.
template <class TRoundPayload>
class Round {
 public:
  explicit Round(TRoundPayload roundPayload) : _roundPayload(std::move(roundPayload)) {}
  const TRoundPayload& RoundPayload() const { return _roundPayload; }

 private:
  TRoundPayload _roundPayload;
};

enum class RoundStatus : int {
  NextRoundPlayable = 0,
  // This player has submitted the current round and it has not moved on yet.
  WaitingForOpponent = 1,
  Finished = 2,
  // A finished live room with fewer than two participants; a recorded one reads as Finished.
  Declined = 3
};
// None is for a live room's player without a join command, such as an invitee who has not
// answered.
enum class PlayerStatus : int { Active = 0, Resigned = 1, TimedOut = 2, None = 3 };

// What does not depend on the game's types.
class RoundBasedRoomBase {
 public:
  // Must equal the status the engines set in EndGame, or a predicted end would not be seen as one.
  static constexpr std::string_view FinishedStatus = "finished";
  static constexpr std::string_view RecordedGameType = "recorded_round_based";
  static constexpr std::string_view ClientBotParameter = "isClientBotRoom";
  static constexpr std::string_view UserOwnerType = "user";

  RoundBasedRoomBase(IMultiplayerMethods& multiplayerMethods, RoomPtr room);
  virtual ~RoundBasedRoomBase() = default;

  const std::string& Id() const { return _room->Id(); }
  const std::string& GetRoomId() const { return _room->Id(); }
  // Refers to the member itself, so it shows the new snapshot after a move; copy the pointer to
  // keep the old one.
  const RoomPtr& Snapshot() const { return _room; }
  std::int64_t GetChatThreadId() const;
  bool HasChatThread() const { return _room->ChatThreadId().has_value(); }
  bool HasOpponent() const;
  // None in a client-bot room.
  std::optional<RoomParticipant> GetOpponent() const;
  bool IsClientBotRoom() const;
  std::optional<std::string> GetClientParameter(const std::string& key) const;
  // Changes how GetStatus and GetPlayerStatus judge a room, since a recorded game does not need a
  // second participant or a join command.
  bool IsRecordedGame() const { return _room->GameType() == RecordedGameType; }
  int GetCurrentRoundIndex() const;
  std::map<std::string, std::string> GetPlayerEndState(std::int64_t userId) const;
  std::map<std::string, std::string> GetMyEndState() const { return GetPlayerEndState(Self()); }
  DateTime GetLastUpdated() const { return _room->LastUpdated(); }
  DateTime GetCreatedTime() const { return _room->Created(); }
  DateTime GetTimeoutTime() const;
  DateTime GetFinishedTime() const;
  RoundStatus GetStatus() const;
  bool HasPlayerJoinedGame(std::int64_t userId) const;
  PlayerStatus GetPlayerStatus(std::int64_t userId) const;
  PlayerStatus GetMyPlayerStatus() const { return GetPlayerStatus(Self()); }
  PlayerStatus GetOpponentPlayerStatus() const;
  bool AllPlayersTimedOut() const;
  std::vector<orbell::RankingUpdate> GetUpdatedRankings(std::int64_t userId) const;
  std::vector<orbell::RankingUpdate> GetMyUpdatedRankings() const {
    return GetUpdatedRankings(Self());
  }
  std::vector<orbell::RankingUpdate> GetOpponentUpdatedRankings() const;
  void ValidateNotFinished() const;
  void SetMyEndState(const std::map<std::string, std::string>& state);

  // Same concrete class and deeply equal snapshots.
  bool Equals(const RoundBasedRoomBase* other) const;

 protected:
  std::int64_t Self() const { return _multiplayerMethods.GetSelfUserId(); }
  // 0 in a client-bot room; otherwise it throws when there is no single opponent.
  std::int64_t OpponentId() const;
  std::vector<InvocationPtr> SubmittedRounds(std::int64_t userId) const;
  std::shared_ptr<const ParticipantStatesPtr::element_type> States() const;
  // After a call: the rooms API's own copy of this room, which shows what it predicted.
  void TakeSnapshotFromRooms();
  void TakeSnapshotFromReceivedInvites();
  // Must run before the decline is sent, as that decline would rule out the invitation it looks
  // for.
  std::int64_t FindInviter() const;
  std::vector<CommandRequestPtr> SubmitRoundCommands(double score, const Bytes& payload) const;

  // Not owned: the object must outlive the room and also the calls whose answers are pending.
  IMultiplayerMethods& _multiplayerMethods;
  // Kept non-null by the constructor and by the checks in Answer; replaced as a whole when a newer
  // snapshot arrives.
  RoomPtr _room;
};

// TSelf is the game's own class derived from this one, so that callbacks receive that class
// without a cast. It has to inherit from this very instantiation, because Me casts statically.
template <class TPlayerState, class TRoundPayload, class TSelf>
class RoundBasedRoom
    : public RoundBasedRoomBase,
      public std::enable_shared_from_this<RoundBasedRoom<TPlayerState, TRoundPayload, TSelf>> {
 public:
  using Callback = ResultCallback<std::shared_ptr<TSelf>>;
  using RoundBasedRoomBase::RoundBasedRoomBase;

  // Decodes the payloads anew at each call, in stack order. A payload that can't be read as
  // TRoundPayload is not skipped here.
  std::vector<Round<TRoundPayload>> GetRoundsForUserId(std::int64_t userId) const {
    std::vector<Round<TRoundPayload>> rounds;
    for (const InvocationPtr& round : SubmittedRounds(userId))
      rounds.emplace_back(PayLoadExtensions::GetPayload<TRoundPayload>(*round->Payload()));
    return rounds;
  }
  std::vector<Round<TRoundPayload>> GetMyRounds() const { return GetRoundsForUserId(Self()); }
  std::vector<Round<TRoundPayload>> GetOpponentRounds() const {
    return GetRoundsForUserId(OpponentId());
  }

  // Gives nothing when the room has no game state, the user has no participant state or that state
  // is empty; callers can't tell these cases apart.
  std::optional<TPlayerState> GetPlayerPayload(std::int64_t userId) const {
    const GameStatePtr state = _room->GameState();
    if (!state) return std::nullopt;
    const ParticipantStatePtr participant = state->ParticipantStates()->GetParticipantState(userId);
    if (!participant || participant->State()->Empty()) return std::nullopt;
    return PayLoadExtensions::GetPayload<TPlayerState>(*participant->State());
  }
  std::optional<TPlayerState> GetMyPlayerPayload() const { return GetPlayerPayload(Self()); }
  std::optional<TPlayerState> GetOpponentPlayerPayload() const {
    return GetPlayerPayload(OpponentId());
  }

  void AcceptInvite(const TPlayerState& playerState, Callback callback = {}) {
    ValidateNotFinished();
    Join({RoundBasedCommands::CreateJoinCommand(playerState)}, std::move(callback));
  }
  void AcceptInviteAndPlayRound(const TPlayerState& playerState, const TRoundPayload& round,
                                Callback callback = {}) {
    ValidateNotFinished();
    // The join comes before the submission in the list. The round index is fixed at 0, since the
    // invited player opens with the first round.
    Join({RoundBasedCommands::CreateJoinCommand(playerState),
          RoundBasedCommands::CreateSubmitRoundCommand(0, round.GetScore(), round)},
         std::move(callback));
  }
  void DeclineInvite(Callback callback = {}) {
    ValidateNotFinished();
    // The same id goes into the request and into the command's payload, where FindInviter later
    // compares it with the invoker of the invitation.
    const std::int64_t inviter = FindInviter();
    _multiplayerMethods.DeclineInviteToRoom(
        {.RoomId = Id(),
         .Inviter = inviter,
         .InvokedCommands =
             InvokedCommands{Invoked(RoundBasedCommands::CreateDeclineCommand(inviter))}},
        Answer(std::move(callback)));
  }
  void PlayRound(const TRoundPayload& round, Callback callback = {}) {
    ValidateNotFinished();
    // The index comes from the snapshot at the time of the call, so a second call before the round
    // advances submits the same index again.
    Invoke({RoundBasedCommands::CreateSubmitRoundCommand(GetCurrentRoundIndex(), round.GetScore(),
                                                         round)},
           std::move(callback));
  }
  // Puts up to three commands into one request.
  void PlayRoundAndSubmitFinalGameQuality(const TRoundPayload& round, int gameQuality,
                                          bool shouldSkipRecording = false,
                                          Callback callback = {}) {
    ValidateNotFinished();
    std::vector<CommandRequestPtr> commands;
    if (shouldSkipRecording) commands.push_back(RoundBasedCommands::CreateDoNotRecordCommand());
    commands.push_back(RoundBasedCommands::CreateSubmitGameQualityCommand(gameQuality));
    // Goes last because this submission can finish the room, and the quality and the wish not to
    // be recorded should be on their way before that.
    commands.push_back(RoundBasedCommands::CreateSubmitRoundCommand(GetCurrentRoundIndex(),
                                                                    round.GetScore(), round));
    Invoke(std::move(commands), std::move(callback));
  }
  void Resign(Callback callback = {}) {
    ValidateNotFinished();
    Invoke({RoundBasedCommands::ResignCommand()}, std::move(callback));
  }
  void LeaveRoom(Callback callback = {}) {
    // The opposite condition to the other moves: a running game has to be ended, for example by
    // Resign, before the room can be left.
    if (_room->Status() != FinishedStatus)
      throw std::logic_error("can not leave room if the room is not finished");
    _multiplayerMethods.LeaveRoom({.RoomId = Id()}, Answer(std::move(callback)));
  }

 private:
  // Needs a std::shared_ptr that already owns the room; otherwise shared_from_this throws
  // std::bad_weak_ptr. For the same reason no move can be made from a constructor.
  std::shared_ptr<TSelf> Me() { return std::static_pointer_cast<TSelf>(this->shared_from_this()); }

  // Keeps the order of the commands, on which the callers above rely.
  static InvokedCommands ToInvoked(const std::vector<CommandRequestPtr>& commands) {
    InvokedCommands invoked;
    for (const auto& command : commands) invoked.push_back(Invoked(command));
    return invoked;
  }
  void Join(const std::vector<CommandRequestPtr>& commands, Callback callback) {
    _multiplayerMethods.JoinRoom({.RoomId = Id(), .InvokedCommands = ToInvoked(commands)},
                                 Answer(std::move(callback)));
    // Runs right after the request is handed over, without waiting for the answer, which replaces
    // the snapshot again when it succeeds.
    TakeSnapshotFromReceivedInvites();
  }
  void Invoke(const std::vector<CommandRequestPtr>& commands, Callback callback) {
    _multiplayerMethods.InvokeEngineCommands(
        {.RoomId = Id(), .InvokedCommands = ToInvoked(commands)}, Answer(std::move(callback)));
    // Picks up what the rooms API predicted for the move, so that GetStatus and
    // GetCurrentRoundIndex can reflect it before the server answers.
    TakeSnapshotFromRooms();
  }
  ResultCallback<RoomPtr> Answer(Callback callback) {
    // The captured self keeps the room object alive until the answer has been dealt with, even if
    // the game has dropped its own pointer.
    return [self = Me(), callback = std::move(callback)](OrbellResult<RoomPtr> answer) {
      // An error or an empty result leaves the present snapshot in place. The replacement comes
      // before the callback, so that the callback already sees the new state.
      if (!answer.HasError() && answer.Result()) self->_room = answer.Result();
      // The callback may be empty, as it is by default. It receives this same room object in place
      // of the raw RoomPtr.
      if (callback) callback(answer.Select([&](const RoomPtr&) { return self; }));
    };
  }
};

}  // namespace tessary::multiplayer
