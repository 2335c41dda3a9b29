/*
 * Answers questions about one room from the snapshot in _room, mostly by searching its command
 * stack for the last or the matching invocations. No derived value is stored, so the answers
 * change as soon as _room is replaced, either by the TakeSnapshot methods here or by the answer to
 * a call in the header's template. A room without a game state reads as one with an empty stack,
 * in round 0 and without client parameters. The rules for resignations and timeouts are borrowed
 * from the live engine, so the room and the prediction agree on them.
 */
#include "backend/multiplayer/round_based_room.h"

#include "backend/multiplayer/round_based_engines.h"

namespace tessary::multiplayer {

namespace Cmd = RoundBasedCommandNames;
using namespace CommandInvocationStackExtensions;

RoundBasedRoomBase::RoundBasedRoomBase(IMultiplayerMethods& multiplayerMethods, RoomPtr room)
    : _multiplayerMethods(multiplayerMethods), _room(std::move(room)) {
  // The other methods use _room without a null check and rely on this one.
  if (!_room) throw std::invalid_argument("A round-based room needs a room");
}

namespace {

// An empty stack stands in for a missing game state, so callers can search the result directly.
StackPtr StackOf(const IRoom& room) {
  const GameStatePtr state = room.GameState();
  return state ? state->CommandInvocationStack() : std::make_shared<ListCommandInvocationStack>();
}

}  // namespace

std::int64_t RoundBasedRoomBase::GetChatThreadId() const {
  // HasChatThread tells beforehand whether this would throw.
  if (!_room->ChatThreadId()) throw std::logic_error("The room has no chat thread");
  return *_room->ChatThreadId();
}

// True when a participant other than this player exists; unlike GetOpponent it does not throw for
// a room where the player is alone.
bool RoundBasedRoomBase::HasOpponent() const {
  return std::ranges::any_of(_room->AllParticipants(),
                             [&](const RoomParticipant& p) { return p.UserId() != Self(); });
}

// Has three outcomes: nothing in a client-bot room, the one other participant, or an exception.
// For player 7, participants 7 and 9 give 9; 7 alone, or three participants, throw.
std::optional<RoomParticipant> RoundBasedRoomBase::GetOpponent() const {
  if (IsClientBotRoom()) return std::nullopt;
  const auto all = _room->AllParticipants();
  if (all.size() > 2) throw std::logic_error("can't find opponent");
  for (const RoomParticipant& participant : all) {
    if (participant.UserId() != Self()) return participant;
  }
  throw std::logic_error("can't find opponent");
}

// Gives 0 for a client-bot room, so the methods built on it look up user 0 there. The exceptions
// of GetOpponent pass through.
std::int64_t RoundBasedRoomBase::OpponentId() const {
  const auto opponent = GetOpponent();
  return opponent ? opponent->UserId() : 0;
}

bool RoundBasedRoomBase::IsClientBotRoom() const {
  // The presence of the parameter decides, whatever its value.
  return GetClientParameter(std::string(ClientBotParameter)).has_value();
}

std::optional<std::string> RoundBasedRoomBase::GetClientParameter(const std::string& key) const {
  const GameStatePtr state = _room->GameState();
  if (!state) return std::nullopt;
  return state->GameMetadata()->ClientParameters()->Get(key);
}

int RoundBasedRoomBase::GetCurrentRoundIndex() const {
  const GameStatePtr state = _room->GameState();
  // An empty state means that no round has been recorded yet; a filled one must hold a
  // RoundBasedDictionaryState.
  if (!state || state->GenericState()->Empty()) return 0;
  return state->GenericState()->GetPayload<RoundBasedDictionaryState>().CurrentRoundIndex;
}

// Keeps the order in which the stack lists the invocations. GetStatus relies on the number of
// entries, and GetRoundsForUserId on their payloads.
std::vector<InvocationPtr> RoundBasedRoomBase::SubmittedRounds(std::int64_t userId) const {
  std::vector<InvocationPtr> rounds;
  for (const InvocationPtr& invocation : StackOf(*_room)->GetAllAvailableInvocations()) {
    if (invocation->Command() == Cmd::SubmitRound && invocation->InvokerUserId() == userId)
      rounds.push_back(invocation);
  }
  return rounds;
}

// The last end state the player set wins, and earlier ones are not merged in. An empty map can
// mean either that none was set or that an empty one was.
std::map<std::string, std::string> RoundBasedRoomBase::GetPlayerEndState(
    std::int64_t userId) const {
  const InvocationPtr found = GetLastInvocationByPredicateOrNull(
      *StackOf(*_room), [&](const ICommandInvocation& invocation) {
        return invocation.Command() == Cmd::SetPlayerEndState &&
               invocation.InvokerUserId() == userId;
      });
  if (!found) return {};
  return PayLoadExtensions::GetPayload<std::map<std::string, std::string>>(*found->Payload());
}

// Meant for a room still running. Without a game state or a readable payload the deadline is 0 and
// the result is the start of 1970; 60000 would give one minute after it.
DateTime RoundBasedRoomBase::GetTimeoutTime() const {
  if (_room->Status() == FinishedStatus)
    throw std::logic_error("GetTimeoutTime() was called when room was finished");
  const GameStatePtr state = _room->GameState();
  const std::int64_t timeoutAt = state ? state->GenericState()
                                             ->GetPayloadOrNull<RoundBasedDictionaryState>()
                                             .value_or(RoundBasedDictionaryState())
                                             .TimeoutAt
                                       : 0;
  try {
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(timeoutAt));
  } catch (const std::exception&) {
    // The room's state comes from outside: a deadline that no clock can show is damaged data.
    throw DataError(fmt::format("A timeout {} milliseconds after 1970 is not a time", timeoutAt));
  }
}

DateTime RoundBasedRoomBase::GetFinishedTime() const {
  if (_room->Status() != FinishedStatus)
    throw std::logic_error("GetFinishedTime() was not called when room was finished");
  // The room has no finishing time of its own here, so its last update stands for it.
  return _room->LastUpdated();
}

// Before the end, compares the number of rounds this player submitted with the zero-based current
// index. At index 1, two submissions cover rounds 0 and 1, and 2 > 1 means waiting; with one
// submission round 1 is still to be played.
RoundStatus RoundBasedRoomBase::GetStatus() const {
  if (_room->Status() == FinishedStatus) {
    // Has to come before the count of participants, or a recorded room with a single participant
    // would read as Declined.
    if (IsRecordedGame()) return RoundStatus::Finished;
    return _room->Participants().size() < 2 ? RoundStatus::Declined : RoundStatus::Finished;
  }
  return static_cast<int>(SubmittedRounds(Self()).size()) > GetCurrentRoundIndex()
             ? RoundStatus::WaitingForOpponent
             : RoundStatus::NextRoundPlayable;
}

bool RoundBasedRoomBase::HasPlayerJoinedGame(std::int64_t userId) const {
  return std::ranges::any_of(StackOf(*_room)->GetAllAvailableInvocations(),
                             [&](const InvocationPtr& i) {
                               return i->Command() == Cmd::JoinGame && i->InvokerUserId() == userId;
                             });
}

// The latest resignation or timeout of the player decides. Declines are not looked at: someone who
// declined without joining shows as None.
PlayerStatus RoundBasedRoomBase::GetPlayerStatus(std::int64_t userId) const {
  // A recorded room skips the test for a join command, so a player without one is Active there and
  // not None.
  if (!IsRecordedGame() && !HasPlayerJoinedGame(userId)) return PlayerStatus::None;
  const InvocationPtr found = GetLastInvocationByPredicateOrNull(
      *StackOf(*_room), [&](const ICommandInvocation& invocation) {
        return RoundBasedPredictionMultiplayerEngine::IsResignForUser(invocation, userId) ||
               RoundBasedPredictionMultiplayerEngine::IsTimeoutForUser(invocation, userId);
      });
  if (!found) return PlayerStatus::Active;
  return found->Command() == Cmd::Resign ? PlayerStatus::Resigned : PlayerStatus::TimedOut;
}

PlayerStatus RoundBasedRoomBase::GetOpponentPlayerStatus() const {
  return GetPlayerStatus(OpponentId());
}

// A participant who has not joined counts as timed out too. One active or resigned player makes
// the result false, and a list without participants makes it true.
bool RoundBasedRoomBase::AllPlayersTimedOut() const {
  return std::ranges::all_of(_room->AllParticipants(), [&](const RoomParticipant& participant) {
    const PlayerStatus status = GetPlayerStatus(participant.UserId());
    return status == PlayerStatus::TimedOut || status == PlayerStatus::None;
  });
}

// Reads the last ranking_updates command alone; entries of earlier ones are not added.
std::vector<orbell::RankingUpdate> RoundBasedRoomBase::GetUpdatedRankings(
    std::int64_t userId) const {
  std::vector<orbell::RankingUpdate> rankings;
  const InvocationPtr found = GetLastInvocationByPredicateOrNull(
      *StackOf(*_room), [](const ICommandInvocation& invocation) {
        return invocation.Command() == Cmd::RankingUpdates;
      });
  if (!found) return rankings;
  const auto payload = found->GenericPayload()->GetPayloadOrNull<RankingUpdatePayload>();
  if (!payload) return rankings;
  for (const orbell::RankingUpdate& update : payload->UpdatedRankings) {
    // Owner ids are text, hence the conversion of userId. The owner type is compared too, so that
    // another kind of owner with the same id is not taken for the user.
    if (update.OwnerType == UserOwnerType && update.OwnerId == std::to_string(userId))
      rankings.push_back(update);
  }
  return rankings;
}

std::vector<orbell::RankingUpdate> RoundBasedRoomBase::GetOpponentUpdatedRankings() const {
  const auto opponent = GetOpponent();
  return opponent ? GetUpdatedRankings(opponent->UserId()) : std::vector<orbell::RankingUpdate>();
}

// Goes by the snapshot held here, which can lag behind the server.
void RoundBasedRoomBase::ValidateNotFinished() const {
  if (GetStatus() == RoundStatus::Finished)
    throw std::logic_error("room is finished, can't call this method");
}

// Differs from the moves in RoundBasedRoom: it does not check for a finished room, takes no
// callback and leaves _room as it was.
void RoundBasedRoomBase::SetMyEndState(const std::map<std::string, std::string>& state) {
  _multiplayerMethods.InvokeEngineCommands(
      {.RoomId = Id(),
       .InvokedCommands = InvokedCommands{Invoked(RoundBasedCommands::SetPlayerEndState(state))}},
      {});
}

bool RoundBasedRoomBase::Equals(const RoundBasedRoomBase* other) const {
  if (!other) return false;
  if (other == this) return true;
  // typeid on the dereferenced objects compares their run-time classes, so two different room
  // classes with equal snapshots are unequal.
  if (typeid(*other) != typeid(*this)) return false;
  return RoomUtils::IsDeepEqual(*_room, *other->_room);
}

// When the refresh result has no room with this id, the former snapshot stays. The pointer is
// shared and not a deep copy.
void RoundBasedRoomBase::TakeSnapshotFromRooms() {
  for (const RoomPtr& room : _multiplayerMethods.CurrentRefreshResult().Rooms) {
    if (room->Id() == Id()) {
      _room = room;
      return;
    }
  }
}

// Used after joining, where the room is looked for among the received invitations and not among
// the rooms.
void RoundBasedRoomBase::TakeSnapshotFromReceivedInvites() {
  for (const ReceivedInvite& invite : _multiplayerMethods.CurrentRefreshResult().ReceivedInvites) {
    if (invite.Room->Id() == Id()) {
      _room = invite.Room;
      return;
    }
  }
}

// Finds the latest invitation to this player from someone the player has not declined. If 5
// invited 9, 9 declined 5 and then 6 invited 9, the result is 6.
std::int64_t RoundBasedRoomBase::FindInviter() const {
  const StackPtr stack = StackOf(*_room);
  const std::int64_t self = Self();
  const InvocationPtr invitation = GetLastInvocationByPredicate(
      *stack,
      [&](const ICommandInvocation& invocation) {
        if (invocation.Command() != Cmd::InviteToGame) return false;
        const auto invitees =
            invocation.GenericPayload()->GetPayloadOrNull<InviteToGameDictionaryPayload>();
        if (!invitees || std::ranges::find(invitees->Invitees, self) == invitees->Invitees.end())
          return false;
        // The position of a decline is not compared with that of the invitation, so one decline
        // rules out every invitation from that inviter.
        return std::ranges::none_of(
            stack->GetAllAvailableInvocations(), [&](const InvocationPtr& decline) {
              return decline->Command() == Cmd::DeclineGame && decline->InvokerUserId() == self &&
                     decline->GenericPayload()
                             ->GetPayloadOrNull<DeclineGameDictionaryPayload>()
                             .value_or(DeclineGameDictionaryPayload())
                             .Inviter == invocation.InvokerUserId();
            });
      },
      "an invitation of this player that was not declined");
  // Dereferenced without a null check, so the search above must stay the variant that does not
  // return null.
  return invitation->InvokerUserId();
}

}  // namespace tessary::multiplayer
