/*
 * Completes a room answer in four steps: both JSON texts are parsed, the held state is wrapped in
 * a mutable one, the answer's changes are written into that, and the flattened result goes back
 * into the answer and into the state cache. The three Merge helpers fill separate parts of the
 * same target. The held room is only read, for its text, hash and timestamp.
 */
#include "backend/multiplayer/state_merge.h"

#include "backend/multiplayer/room_state_json.h"

namespace tessary::multiplayer::MultiplayerGameStateMerge {
namespace {

// The threshold is the held room's latest invocation time, and the comparison is strict: with 500
// held, an invocation at 500 is skipped and one at 501 is added.
void MergeCommandInvocations(std::int64_t threshold, const IMultiplayerGameState& refreshed,
                             MutableMultiplayerGameState& target) {
  // Nothing of the server's was held: the answer brings the whole stack.
  if (threshold == 0) target.ClearCommandInvocationStack();
  for (const InvocationPtr& invocation :
       refreshed.CommandInvocationStack()->GetAllAvailableInvocations()) {
    if (invocation->UtcTimeInMilliSeconds() > threshold)
      target.MutableCommandInvocationStack->AddCommandInvocation(invocation);
  }
}

void MergeStates(const IMultiplayerGameState& refreshed, MutableMultiplayerGameState& target) {
  if (!refreshed.State()->Empty())
    target.MutableState().SetByteArray(refreshed.State()->GetByteArray());
  if (!refreshed.GenericState()->Empty())
    target.MutableGenericState().SetPayload(refreshed.GenericState()->GetPayloadDictionary());
}

void MergeParticipantStates(const IMultiplayerGameState& refreshed,
                            MutableMultiplayerGameState& target) {
  for (const ParticipantStatePtr& state : refreshed.ParticipantStates()->GetAllParticipantState()) {
    // A participant new to the held state takes the server's participant id, a clan's among them.
    MutableParticipantState& merged = target.MutableParticipantStates->GetMutableParticipantState(
        state->UserId(), state->ParticipantId());
    if (!state->State()->Empty()) merged.MutableState->SetByteArray(state->State()->GetByteArray());
    if (!state->GenericState()->Empty())
      merged.MutableGenericState->SetPayload(state->GenericState()->GetPayloadDictionary());
  }
}

}  // namespace

void MergeRoomStates(const orbell::MultiplayerRoom& cached, orbell::MultiplayerRoom& refreshed) {
  // Without text in the answer there is nothing to write, and without held text nothing to merge
  // onto; in both cases the answer stays as it came.
  if (!refreshed.GameState || refreshed.GameState->JsonText.empty()) return;
  if (!cached.GameState || cached.GameState->JsonText.empty()) return;

  const GameStatePtr cachedState = MultiplayerGameStateUtils::Load(
      cached.Id, cached.GameState->Md5Hex, cached.GameState->JsonText);
  const GameStatePtr refreshedState =
      MultiplayerGameStateUtils::ParseGameState(refreshed.GameState->JsonText);

  MutableMultiplayerGameState target(*cachedState);
  MergeCommandInvocations(cached.LatestCommandInvocationTimestamp, *refreshedState, target);
  MergeStates(*refreshedState, target);
  MergeParticipantStates(*refreshedState, target);

  // Resolved into plain members, so that the next merge does not wrap this one.
  const GameStatePtr merged = FlattenGameState(target);
  // The hash stays the one that came with the answer, although the text changes. The merged state
  // is cached under it because a later merge onto this room passes the same id and hash to Load.
  refreshed.GameState->JsonText = TextJsonMultiplayerGameState(*merged).ToJson();
  MultiplayerGameStateUtils::CacheGameState(refreshed.Id, refreshed.GameState->Md5Hex, merged);
}

}  // namespace tessary::multiplayer::MultiplayerGameStateMerge
