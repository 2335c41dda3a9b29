// Computes the refresh result that a room operation will lead to, so that it shows before the
// server answers. It never changes the result it is given: the affected room becomes a
// copy-on-write MutableRoom, on which the room's engine runs the player's commands.
#pragma once

#include "backend/multiplayer/rooms_records.h"

namespace tessary::multiplayer {

class AsyncPredictionHandler {
 public:
  static constexpr std::string_view LogTag = "OrbellMultiplayer";

  RefreshResult InvokeEngineCommands(const RefreshResult& current, std::int64_t invoker,
                                     const InvokeEngineCommandsParameter& parameter) const;
  RefreshResult InviteToRoom(const RefreshResult& current, std::int64_t invoker,
                             const InviteToRoomParameter& parameter) const;
  RefreshResult DeclineInviteToRoom(const RefreshResult& current,
                                    const DeclineInviteToRoomParameter& parameter) const;
  RefreshResult JoinRoom(const RefreshResult& current, std::int64_t invoker,
                         const JoinRoomParameter& parameter) const;
  RefreshResult LeaveRoom(const RefreshResult& current, std::int64_t invoker,
                          const LeaveRoomParameter& parameter) const;

  static RoomPtr GetRoom(const RefreshResult& result, const std::string& roomId);

 private:
  static std::shared_ptr<MutableRoom> GetRoomAndMakeMutable(RefreshResult& result,
                                                            const std::string& roomId);
  static void InvokeCommands(const std::shared_ptr<MutableRoom>& room, std::int64_t invoker,
                             const std::optional<InvokedCommands>& commands);
  static std::vector<RoomParticipant> FindAndCastRoomParticipants(
      const std::vector<ParticipantPtr>& participants);
};

}  // namespace tessary::multiplayer
