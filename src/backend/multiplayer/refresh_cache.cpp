/*
 * Turns a refresh answer into a small form for the cache and back, and fills gaps in a new answer
 * from the one already held. Serialize reduces each room to its stripped form; Deserialize looks
 * the full room up again by that form's cache identifier, so it depends on the room entries still
 * being in the cache. The merge works in place on the new answer, matching rooms by id and then
 * joining participants and game states.
 */
#include "backend/multiplayer/refresh_cache.h"

#include "backend/multiplayer/multiplayer_methods.h"
#include "backend/multiplayer/state_merge.h"

namespace tessary::multiplayer {

using orbell::MultiplayerRefreshResponse;
using orbell::MultiplayerRoom;

namespace {

MultiplayerRoom Stripped(const MultiplayerRoom& room) {
  return MultiplayerMethods::StripRoom(room);
}

}  // namespace

MultiplayerRefreshResponse MultiplayerRefreshResponseCacheSerializer::Serialize(
    const MultiplayerRefreshResponse& response, orbell::OrbellCache&) {
  MultiplayerRefreshResponse stored;
  for (const auto& room : response.Rooms) stored.Rooms.push_back(Stripped(room));
  for (const auto& invite : response.SentInvites)
    stored.SentInvites.push_back({Stripped(invite.Room), invite.Invitee});
  for (const auto& invite : response.ReceivedInvites)
    stored.ReceivedInvites.push_back({Stripped(invite.Room), invite.Inviter});
  return stored;
}

// A room that the cache no longer yields is left out, together with its invite, and the rest is
// still returned. With three stored rooms and one missing, the answer has two; with none found it
// is empty, not nullopt.
std::optional<MultiplayerRefreshResponse> MultiplayerRefreshResponseCacheSerializer::Deserialize(
    const MultiplayerRefreshResponse& stored, orbell::OrbellCache& cache) {
  MultiplayerRefreshResponse response;
  for (const auto& room : stored.Rooms) {
    if (auto full = RebuildRoomFromCache(room, cache)) response.Rooms.push_back(std::move(*full));
  }
  for (const auto& invite : stored.SentInvites) {
    if (auto full = RebuildRoomFromCache(invite.Room, cache))
      response.SentInvites.push_back({std::move(*full), invite.Invitee});
  }
  for (const auto& invite : stored.ReceivedInvites) {
    if (auto full = RebuildRoomFromCache(invite.Room, cache))
      response.ReceivedInvites.push_back({std::move(*full), invite.Inviter});
  }
  return response;
}

std::optional<MultiplayerRoom> MultiplayerRefreshResponseCacheSerializer::RebuildRoomFromCache(
    const MultiplayerRoom& stripped, orbell::OrbellCache& cache) {
  return cache.GetCacheEntry<MultiplayerRoom>(stripped.CacheIdentifier());
}

namespace RoomParticipantMergeHelper {

MultiplayerRefreshResponse& MergeLocallyCachedPlayersIntoResult(
    MultiplayerRefreshResponse& locallyCached, MultiplayerRefreshResponse& newResponse) {
  std::vector<MultiplayerRoom> held = locallyCached.GetAllRooms();
  const auto merge = [&](MultiplayerRoom& room) {
    const auto twin =
        std::ranges::find_if(held, [&](const MultiplayerRoom& h) { return h.Id == room.Id; });
    // A room that the client does not hold stays as the server sent it.
    if (twin == held.end()) return;
    MergeRoomParticipants(*twin, room);
    MultiplayerGameStateMerge::MergeRoomStates(*twin, room);
  };
  for (auto& room : newResponse.Rooms) merge(room);
  for (auto& invite : newResponse.SentInvites) merge(invite.Room);
  for (auto& invite : newResponse.ReceivedInvites) merge(invite.Room);
  return newResponse;
}

void MergeRoomParticipants(MultiplayerRoom& cachedRoom, MultiplayerRoom& refreshedRoomToMergeTo) {
  std::vector<orbell::MultiplayerRoomParticipant> noted;
  for (const auto& participant : cachedRoom.Participants) {
    const auto same = [&](const orbell::MultiplayerRoomParticipant& p) {
      return p.UserId == participant.UserId;
    };
    // Both lists are checked, so someone the server has moved to the history is not brought back
    // as current. Held users 1, 2 and 3 against participant 1 and history 2 add only 3.
    if (std::ranges::none_of(refreshedRoomToMergeTo.Participants, same) &&
        std::ranges::none_of(refreshedRoomToMergeTo.ParticipantHistory, same))
      noted.push_back(participant);
  }
  refreshedRoomToMergeTo.Participants.insert(refreshedRoomToMergeTo.Participants.end(),
                                             noted.begin(), noted.end());
}

}  // namespace RoomParticipantMergeHelper

}  // namespace tessary::multiplayer
