// The one road to the game server's rooms: matchmaking, creating, inviting, joining, leaving,
// engine commands and the refresh of the player's rooms and invitations. Every operation returns
// at once and answers through its callback, which may be left out.
#pragma once

#include <cstdint>
#include <optional>

#include "backend/multiplayer/orbell_result.h"
#include "backend/multiplayer/rooms_records.h"

namespace tessary::multiplayer {

class IMultiplayerMethods {
 public:
  virtual ~IMultiplayerMethods() = default;

  virtual const RefreshResult& CurrentRefreshResult() const = 0;
  virtual void OnLogout() = 0;
  // The clan takes part in place of the player when one is given.
  virtual void StartMatchmaking(const StartMatchmakingParameters& parameters,
                                std::optional<std::int64_t> clanId,
                                ResultCallback<MatchmakingResult> callback) = 0;
  virtual void PeekMatchmaking(const StartMatchmakingParameters& parameters,
                               ResultCallback<MatchmakingResult> callback) = 0;
  virtual void CreateRoom(const CreateRoomParameter& parameter,
                          ResultCallback<RoomPtr> callback) = 0;
  virtual void InviteToRoom(const InviteToRoomParameter& parameter,
                            ResultCallback<RoomPtr> callback) = 0;
  virtual void DeclineInviteToRoom(const DeclineInviteToRoomParameter& parameter,
                                   ResultCallback<RoomPtr> callback) = 0;
  virtual void JoinRoom(const JoinRoomParameter& parameter, ResultCallback<RoomPtr> callback) = 0;
  virtual void LeaveRoom(const LeaveRoomParameter& parameter, ResultCallback<RoomPtr> callback) = 0;
  virtual void InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                                    std::optional<std::int64_t> clanId,
                                    ResultCallback<RoomPtr> callback) = 0;
  virtual void Refresh(ResultCallback<RefreshResultPtr> callback) = 0;
  // 0 while nobody is logged in.
  virtual std::int64_t GetSelfUserId() const = 0;

  void StartMatchmaking(const StartMatchmakingParameters& parameters,
                        ResultCallback<MatchmakingResult> callback) {
    StartMatchmaking(parameters, std::nullopt, std::move(callback));
  }
  void InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                            ResultCallback<RoomPtr> callback) {
    InvokeEngineCommands(parameter, std::nullopt, std::move(callback));
  }
};

}  // namespace tessary::multiplayer
