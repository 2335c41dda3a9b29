/*
 * Reads event facts from a room snapshot and helps to fill matchmaking requests and resolve their
 * results. The room functions only look at the snapshot they are given, and a room without a game
 * state gets a defined answer from them instead of an exception.
 */
#include "backend/multiplayer/multiplayer_event_room.h"

#include <fmt/format.h>

namespace tessary::multiplayer {

void AddParameter(ClientParameters& parameters, const std::string& key, std::string value) {
  if (parameters.contains(key))
    throw std::invalid_argument(fmt::format("The client parameter {} is given twice", key));
  parameters.insert_or_assign(key, std::move(value));
}

RoomPtr AssignedRoom(const MatchmakingResult& result) {
  if (result.RoomId.empty()) return nullptr;
  for (const RoomPtr& room : result.UpdatedRooms) {
    if (room->Id() == result.RoomId) return room;
  }
  return nullptr;
}

EventStatus EventStatusOf(const IRoom& room) {
  // Checked before the command stack, since a finished room may still have its end command there
  // and would otherwise count as Ended.
  if (room.Status() == MultiplayerEventNames::Finished) return EventStatus::Finished;
  const GameStatePtr state = room.GameState();
  if (!state) return EventStatus::Ongoing;
  const InvocationPtr ended = CommandInvocationStackExtensions::GetLastInvocationByPredicateOrNull(
      *state->CommandInvocationStack(), [](const ICommandInvocation& invocation) {
        return invocation.Command() == MultiplayerEventNames::EndEvent;
      });
  return ended ? EventStatus::Ended : EventStatus::Ongoing;
}

std::optional<std::string> EventIdOf(const IRoom& room) {
  const GameStatePtr state = room.GameState();
  if (!state) return std::nullopt;
  return state->GameMetadata()->ClientParameters()->Get(
      std::string(MultiplayerEventNames::EventId));
}

}  // namespace tessary::multiplayer
