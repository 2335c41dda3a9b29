/*
 * Predicts what round-based moves do to a room, from its command stack and generic state. In a
 * live room both handlers lead to CheckIfRoundsEnded, which gathers the players from joins and
 * invitations, drops those who resigned, declined or timed out, and then waits, advances the round
 * or finishes the room. In a recorded room a submission advances the round without waiting for
 * anyone, and a resignation finishes at once. Event rooms share none of this: their handler
 * replaces the invoker's participant state. The round limit comes from a server parameter.
 */
#include "backend/multiplayer/round_based_engines.h"

#include <fmt/format.h>
#include <charconv>

namespace tessary::multiplayer {

namespace Cmd = RoundBasedCommandNames;

namespace {

constexpr std::string_view kFinished = "finished";
constexpr std::string_view kMaxRounds = "maxRounds";

bool InvokedBy(const ICommandInvocation& invocation, std::int64_t userId) {
  return invocation.InvokerUserId() == userId;
}

// Where no payload can be had, callers get a default-made T, with zeros or an empty list, and need
// no null check of their own.
template <class T>
T GenericOf(const ICommandInvocation& invocation) {
  return invocation.GenericPayload()->GetPayloadOrNull<T>().value_or(T());
}

}  // namespace

int ParseInt32(const std::string& text) {
  int value = 0;
  // from_chars skips no spaces, takes no leading plus and stops at the first character it can't
  // use. For "12a" it yields 12 without an error, so the comparison of end is what refuses the
  // text; "2147483648" is refused through the error code.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument(fmt::format("\"{}\" is not a 32-bit number", text));
  return value;
}

bool RoundBasedPredictionMultiplayerEngine::IsResignForUser(const ICommandInvocation& invocation,
                                                            std::int64_t userId) {
  return invocation.Command() == Cmd::Resign && InvokedBy(invocation, userId);
}

bool RoundBasedPredictionMultiplayerEngine::IsDeclineForUser(const ICommandInvocation& invocation,
                                                             std::int64_t userId) {
  return invocation.Command() == Cmd::DeclineGame && InvokedBy(invocation, userId);
}

// The player is read from the payload, so the timeout counts against the named user whoever
// invoked the command.
bool RoundBasedPredictionMultiplayerEngine::IsTimeoutForUser(const ICommandInvocation& invocation,
                                                             std::int64_t userId) {
  return invocation.Command() == Cmd::TimeoutRoundPlayer &&
         GenericOf<TimeoutRoundPlayerDictionaryPayload>(invocation).UserId == userId;
}

// A later round counts as well: a submission for round 3 also shows that the player is done with
// round 2.
bool RoundBasedPredictionMultiplayerEngine::HasSubmittedRound(const ICommandInvocation& invocation,
                                                              std::int64_t userId, int roundIndex) {
  return invocation.Command() == Cmd::SubmitRound && InvokedBy(invocation, userId) &&
         GenericOf<SubmitRoundDictionaryPayload>(invocation).RoundIndex >= roundIndex;
}

// Lists those who joined first and then those invited, each once. If 7 joined and invited 8 and 7,
// the result is 7, 8. An inviter who has not joined is not added for the invitation alone.
std::vector<std::int64_t> RoundBasedPredictionMultiplayerEngine::GetAllPlayers(
    const ICommandInvocationStack& stack) {
  std::vector<std::int64_t> players;
  const auto add = [&](std::int64_t id) {
    if (std::ranges::find(players, id) == players.end()) players.push_back(id);
  };
  const auto all = stack.GetAllAvailableInvocations();
  for (const InvocationPtr& invocation : all) {
    if (invocation->Command() == Cmd::JoinGame) add(invocation->InvokerUserId());
  }
  for (const InvocationPtr& invocation : all) {
    if (invocation->Command() != Cmd::InviteToGame) continue;
    for (const std::int64_t id : GenericOf<InviteToGameDictionaryPayload>(*invocation).Invitees)
      add(id);
  }
  return players;
}

// Looks at the whole stack regardless of order, so joining again after a resignation, decline or
// timeout does not make a player active.
bool RoundBasedPredictionMultiplayerEngine::IsPlayerActive(const ICommandInvocationStack& stack,
                                                           std::int64_t userId) {
  return std::ranges::none_of(
      stack.GetAllAvailableInvocations(), [&](const InvocationPtr& invocation) {
        return IsResignForUser(*invocation, userId) || IsDeclineForUser(*invocation, userId) ||
               IsTimeoutForUser(*invocation, userId);
      });
}

std::vector<std::int64_t> RoundBasedPredictionMultiplayerEngine::GetAllActivePlayers(
    const ICommandInvocationStack& stack) {
  std::vector<std::int64_t> active;
  for (const std::int64_t player : GetAllPlayers(stack)) {
    if (IsPlayerActive(stack, player)) active.push_back(player);
  }
  return active;
}

bool RoundBasedPredictionMultiplayerEngine::IsAllPlayersDoneWithRound(
    const ICommandInvocationStack& stack, const std::vector<std::int64_t>& players,
    int roundIndex) {
  const auto all = stack.GetAllAvailableInvocations();
  // True for an empty list of players; CheckIfRoundsEnded returns before this call when fewer than
  // two are active.
  return std::ranges::all_of(players, [&](std::int64_t player) {
    return std::ranges::any_of(all, [&](const InvocationPtr& invocation) {
      return HasSubmittedRound(*invocation, player, roundIndex);
    });
  });
}

// A room without a readable state counts as being in round 0 with no deadline set.
RoundBasedDictionaryState RoundBasedPredictionMultiplayerEngine::GetDictionaryState() const {
  return GetGameState().GenericState()->GetPayloadOrNull<RoundBasedDictionaryState>().value_or(
      RoundBasedDictionaryState());
}

int RoundBasedPredictionMultiplayerEngine::GetMaxRounds() const {
  // A missing parameter becomes empty text, which ParseInt32 refuses with an exception, so no
  // default limit can slip in.
  return ParseInt32(GetServerParameter(std::string(kMaxRounds)).value_or(""));
}

void RoundBasedPredictionMultiplayerEngine::EndGame() {
  GetRoomAdapter().SetRoomStatus(std::string(kFinished));
}

void RoundBasedPredictionMultiplayerEngine::CheckIfRoundsEnded(PredictionCommandContext& context) {
  const ICommandInvocationStack& stack = context.GetPredictedInvocationStack();
  const std::vector<std::int64_t> active = GetAllActivePlayers(stack);
  // Comes before the look at the rounds: when one of two players resigns, the room finishes even
  // though the current round is still open.
  if (active.size() <= 1) return EndGame();
  // This is a copy, so a change takes effect through PutGenericState.
  RoundBasedDictionaryState state = GetDictionaryState();
  if (!IsAllPlayersDoneWithRound(stack, active, state.CurrentRoundIndex)) return;
  // With three rounds, index 1 moves on to 2 as 2 < 3; at index 2 the test 3 < 3 fails and the
  // game ends with the index left at 2.
  if (state.CurrentRoundIndex + 1 < GetMaxRounds()) {
    ++state.CurrentRoundIndex;
    PutGenericState(state);
    return;
  }
  EndGame();
}

// Submitting and resigning are the moves bound here; the names must be those the builders in
// RoundBasedCommands use.
void RoundBasedPredictionMultiplayerEngine::DeclareHandlers(HandlerTable& table) const {
  Handle(table, std::string(Cmd::SubmitRound), &RoundBasedPredictionMultiplayerEngine::SubmitRound);
  Handle(table, std::string(Cmd::Resign), &RoundBasedPredictionMultiplayerEngine::Resign);
}

// Moves on by one per submission, whatever round index the command carries, as there is no live
// opponent to wait for.
void RoundBasedRecordedPredictionMultiplayerEngine::SubmitRound(PredictionCommandContext& context) {
  RoundBasedDictionaryState state =
      GetGameState().GenericState()->GetPayloadOrNull<RoundBasedDictionaryState>().value_or(
          RoundBasedDictionaryState());
  ++state.CurrentRoundIndex;
  PutGenericState(state);
  // DidGameEnd reads the index back from the game state, so the raised index has to be stored
  // first. With three rounds, the third submission stores 3, and 3 >= 3 ends the game.
  if (DidGameEnd(context)) EndGame();
}

void RoundBasedRecordedPredictionMultiplayerEngine::Resign(PredictionCommandContext&) { EndGame(); }

// Uses GetPayload without a fallback, so a state must be present; SubmitRound has just stored one
// when it calls this.
bool RoundBasedRecordedPredictionMultiplayerEngine::DidGameEnd(PredictionCommandContext&) const {
  return GetGameState().GenericState()->GetPayload<RoundBasedDictionaryState>().CurrentRoundIndex >=
         GetMaxRounds();
}

int RoundBasedRecordedPredictionMultiplayerEngine::GetMaxRounds() const {
  return ParseInt32(GetServerParameter(std::string(kMaxRounds)).value_or(""));
}

void RoundBasedRecordedPredictionMultiplayerEngine::EndGame() {
  GetRoomAdapter().SetRoomStatus(std::string(kFinished));
}

void RoundBasedRecordedPredictionMultiplayerEngine::DeclareHandlers(HandlerTable& table) const {
  Handle(table, std::string(Cmd::SubmitRound),
         &RoundBasedRecordedPredictionMultiplayerEngine::SubmitRound);
  Handle(table, std::string(Cmd::Resign), &RoundBasedRecordedPredictionMultiplayerEngine::Resign);
}

void MultiplayerEventPredictionMultiplayerEngine::UpdateParticipantState(
    PredictionCommandContext& context) {
  // The participant is taken from the context and not from the bytes, so the command acts on its
  // own invoker.
  MutableParticipantState& state = MutableParticipant(context.GetInvokerUserId());
  const auto& bytes = context.GetPayload();
  // A new payload object replaces the former state as a whole; nothing is merged. Empty input
  // gives an empty payload without asking for its byte array.
  state.MutableState = bytes->Empty() ? std::make_shared<ByteArrayPayload>()
                                      : std::make_shared<ByteArrayPayload>(bytes->GetByteArray());
  context.SetPersistingCommandInvocation(false);
}

void MultiplayerEventPredictionMultiplayerEngine::DeclareHandlers(HandlerTable& table) const {
  Handle(table, "update_participant_state",
         &MultiplayerEventPredictionMultiplayerEngine::UpdateParticipantState);
}

}  // namespace tessary::multiplayer
