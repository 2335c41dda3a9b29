/*
 * Predicts the outcome of room operations on a copy of the current refresh result. To run
 * commands, GetRoomAndMakeMutable puts one shared MutableRoom in place of the room in the copy's
 * lists, and InvokeCommands lets an engine work on it, so the changes show wherever that room is
 * listed. Declining and leaving only remove entries and run no engine. A room id that is not found
 * is no error: the copy comes back unchanged.
 */
#include "backend/multiplayer/async_prediction_handler.h"

#include "backend/multiplayer/prediction_engine.h"
#include "foundation/logging/core_logger.h"

namespace tessary::multiplayer {
namespace {

void Note(std::string_view line) { CoreLogger::Log(line, AsyncPredictionHandler::LogTag); }

}  // namespace

// Searches joined rooms first, then sent and received invites; the first match wins, and nullptr
// means that the id is in none of them.
RoomPtr AsyncPredictionHandler::GetRoom(const RefreshResult& result, const std::string& roomId) {
  for (const RoomPtr& room : result.Rooms) {
    if (room->Id() == roomId) return room;
  }
  for (const SentInvite& invite : result.SentInvites) {
    if (invite.Room->Id() == roomId) return invite.Room;
  }
  for (const ReceivedInvite& invite : result.ReceivedInvites) {
    if (invite.Room->Id() == roomId) return invite.Room;
  }
  return nullptr;
}

std::shared_ptr<MutableRoom> AsyncPredictionHandler::GetRoomAndMakeMutable(
    RefreshResult& result, const std::string& roomId) {
  const RoomPtr room = GetRoom(result, roomId);
  if (!room) return nullptr;
  auto mutableRoom = std::make_shared<MutableRoom>(*room);
  for (RoomPtr& held : result.Rooms) {
    if (held->Id() == roomId) {
      // The lists must share this one object. With separate copies, the engine's changes would
      // show in one list and not in the others.
      held = mutableRoom;
      break;
    }
  }
  for (SentInvite& invite : result.SentInvites) {
    // No break here, unlike above: several invites can point to the same room, one for each
    // invitee.
    if (invite.Room->Id() == roomId) invite = SentInvite(mutableRoom, invite.Invitee);
  }
  for (ReceivedInvite& invite : result.ReceivedInvites) {
    if (invite.Room->Id() == roomId) invite = ReceivedInvite(mutableRoom, invite.Inviter);
  }
  return mutableRoom;
}

void AsyncPredictionHandler::InvokeCommands(const std::shared_ptr<MutableRoom>& room,
                                            std::int64_t invoker,
                                            const std::optional<InvokedCommands>& commands) {
  auto engine = PredictionMultiplayerEngine::CreateEngine(room->GameType());
  // The engine is set up with the room even when there are no commands; only the loop is left out.
  engine->InitEngine(room);
  if (!commands) return;
  // One engine takes all the commands in list order. Each must hold a request, since it is
  // dereferenced here.
  for (const AsyncInvokedCommand& command : *commands) {
    const IEngineCommandRequest& request = *command.EngineCommandRequest;
    engine->InvokeCommand({.Command = request.Command(),
                           .GenericPayload = request.GenericPayload(),
                           .Payload = request.Payload(),
                           .InvokerUserId = invoker});
  }
}

std::vector<RoomParticipant> AsyncPredictionHandler::FindAndCastRoomParticipants(
    const std::vector<ParticipantPtr>& participants) {
  std::vector<RoomParticipant> found;
  for (const ParticipantPtr& participant : participants) {
    // The cast gives null for other kinds of participant and for null pointers, so both are left
    // out and the result may be empty.
    if (const auto* room = dynamic_cast<const RoomParticipant*>(participant.get()))
      found.push_back(*room);
  }
  return found;
}

RefreshResult AsyncPredictionHandler::InvokeEngineCommands(
    const RefreshResult& current, std::int64_t invoker,
    const InvokeEngineCommandsParameter& parameter) const {
  RefreshResult result = RefreshResult::CopyOf(current);
  if (const auto room = GetRoomAndMakeMutable(result, parameter.RoomId)) {
    InvokeCommands(room, invoker, parameter.InvokedCommands);
    Note("made prediction on InvokeEngineCommands");
  }
  return result;
}

RefreshResult AsyncPredictionHandler::InviteToRoom(const RefreshResult& current,
                                                   std::int64_t invoker,
                                                   const InviteToRoomParameter& parameter) const {
  RefreshResult result = RefreshResult::CopyOf(current);
  const auto room = GetRoomAndMakeMutable(result, parameter.RoomId);
  if (!room) return result;
  for (const RoomParticipant& invitee : FindAndCastRoomParticipants(parameter.Invitees)) {
    // Looks at the growing list, so it also catches repeats within the call: invitees 7, 7 and 9
    // add two invites, not three.
    const bool invited = std::ranges::any_of(result.SentInvites, [&](const SentInvite& sent) {
      return sent.Invitee.UserId() == invitee.UserId() && sent.Room->Id() == room->Id();
    });
    if (!invited) result.SentInvites.emplace_back(room, invitee);
  }
  InvokeCommands(room, invoker, parameter.InvokedCommands);
  Note("made prediction on InviteToRoom");
  return result;
}

RefreshResult AsyncPredictionHandler::DeclineInviteToRoom(
    const RefreshResult& current, const DeclineInviteToRoomParameter& parameter) const {
  RefreshResult result = RefreshResult::CopyOf(current);
  // Room and inviter must both match, so an invite to the same room from somebody else stays. At
  // most one entry is removed.
  const auto found =
      std::ranges::find_if(result.ReceivedInvites, [&](const ReceivedInvite& invite) {
        return invite.Room->Id() == parameter.RoomId &&
               invite.Inviter.UserId() == parameter.Inviter;
      });
  if (found != result.ReceivedInvites.end()) result.ReceivedInvites.erase(found);
  Note("made prediction on DeclineInviteToRoom");
  return result;
}

RefreshResult AsyncPredictionHandler::JoinRoom(const RefreshResult& current, std::int64_t invoker,
                                               const JoinRoomParameter& parameter) const {
  RefreshResult result = RefreshResult::CopyOf(current);
  // Has to come before the invites are erased: a room the player was only invited to is found
  // through them. The pointer then keeps it alive.
  const auto room = GetRoomAndMakeMutable(result, parameter.RoomId);
  if (!room) return result;
  std::erase_if(result.ReceivedInvites, [&](const ReceivedInvite& invite) {
    return invite.Room->Id() == parameter.RoomId;
  });
  const auto held = std::ranges::find_if(
      result.Rooms, [&](const RoomPtr& candidate) { return candidate->Id() == parameter.RoomId; });
  // Removing and appending leaves the room listed once, at the end: joining A in A, B gives B, A,
  // and joining C gives A, B, C.
  if (held != result.Rooms.end()) result.Rooms.erase(held);
  result.Rooms.push_back(room);
  InvokeCommands(room, invoker, parameter.InvokedCommands);
  Note("made prediction on JoinRoom");
  return result;
}

// The invoker is unnamed because no command is run. Invites to the room stay, and the note is
// logged only if a room was removed.
RefreshResult AsyncPredictionHandler::LeaveRoom(const RefreshResult& current, std::int64_t,
                                                const LeaveRoomParameter& parameter) const {
  RefreshResult result = RefreshResult::CopyOf(current);
  const auto held = std::ranges::find_if(
      result.Rooms, [&](const RoomPtr& candidate) { return candidate->Id() == parameter.RoomId; });
  if (held != result.Rooms.end()) {
    result.Rooms.erase(held);
    Note("made prediction on LeaveRoom");
  }
  return result;
}

}  // namespace tessary::multiplayer
