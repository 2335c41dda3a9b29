/*
 * Converts the connector's answer records into the records of the rooms API, wrapping each room in
 * a shared RoomFromOrbellConnector. A refresh answer is filtered on the way: its three lists are
 * walked in turn, and an entry whose room has no game state is logged and dropped. A matchmaking
 * answer is taken over whole, with its status and ids.
 */
#include "backend/multiplayer/rooms_records.h"

#include <fmt/format.h>

#include "foundation/logging/core_logger.h"

namespace tessary::multiplayer {

ReceivedInvite::ReceivedInvite(const orbell::MultiplayerReceivedInvite& record)
    : Room(std::make_shared<RoomFromOrbellConnector>(record.Room)), Inviter(record.Inviter) {}

SentInvite::SentInvite(const orbell::MultiplayerSentInvite& record)
    : Room(std::make_shared<RoomFromOrbellConnector>(record.Room)), Invitee(record.Invitee) {}

// The lists are new, but their RoomPtr entries still point to the same rooms. Default is cleared,
// so even a copy of the empty result no longer counts as one.
RefreshResult RefreshResult::CopyOf(const RefreshResult& other) {
  RefreshResult copy = other;
  copy.Default = false;
  return copy;
}

namespace {

bool HasGameState(const orbell::MultiplayerRoom& room) { return room.GameState.has_value(); }

void WarnEmpty(const auto& record) {
  CoreLogger::LogWarning(fmt::format("Empty gameState: {0}", record.ToString()),
                         RefreshResult::LogTag);
}

}  // namespace

RefreshResult::RefreshResult(const orbell::MultiplayerRefreshResponse& response) : Default(false) {
  for (const auto& room : response.Rooms) {
    if (!HasGameState(room)) {
      WarnEmpty(room);
      continue;
    }
    Rooms.push_back(std::make_shared<RoomFromOrbellConnector>(room));
  }
  for (const auto& invite : response.ReceivedInvites) {
    // The state is looked up on the invitation's room, while the warning prints the whole
    // invitation.
    if (!HasGameState(invite.Room)) {
      WarnEmpty(invite);
      continue;
    }
    ReceivedInvites.emplace_back(invite);
  }
  for (const auto& invite : response.SentInvites) {
    if (!HasGameState(invite.Room)) {
      WarnEmpty(invite);
      continue;
    }
    SentInvites.emplace_back(invite);
  }
}

MatchmakingResult::MatchmakingResult(const orbell::MatchmakingResponse& response)
    : Status(response.Status), RoomId(response.RoomId), MatchId(response.MatchId) {
  for (const auto& room : response.UpdatedRooms)
    UpdatedRooms.push_back(std::make_shared<RoomFromOrbellConnector>(room));
}

}  // namespace tessary::multiplayer
