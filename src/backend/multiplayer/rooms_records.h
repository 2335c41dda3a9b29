// The records in which the rooms API speaks of rooms: the player's rooms and invitations, the
// parameters of its operations and the answer of a matchmaking.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/multiplayer/room.h"
#include "platform/core/data/ordered_map.h"

namespace tessary::multiplayer {

using ClientParameters = OrderedMap<std::string, std::string>;

struct ReceivedInvite {
  ReceivedInvite(RoomPtr room, RoomParticipant inviter)
      : Room(std::move(room)), Inviter(std::move(inviter)) {}
  explicit ReceivedInvite(const orbell::MultiplayerReceivedInvite& record);

  RoomPtr Room;
  RoomParticipant Inviter;
};

struct SentInvite {
  SentInvite(RoomPtr room, RoomParticipant invitee)
      : Room(std::move(room)), Invitee(std::move(invitee)) {}
  explicit SentInvite(const orbell::MultiplayerSentInvite& record);

  RoomPtr Room;
  RoomParticipant Invitee;
};

// Never changed once handed out: every change builds a new one.
class RefreshResult {
 public:
  static constexpr std::string_view LogTag = "OrbellMultiplayer";

  // The empty result that no answer made.
  RefreshResult() = default;
  // The same entries in new lists.
  static RefreshResult CopyOf(const RefreshResult& other);
  // Rooms and invitations without a game state are left out, with a warning.
  explicit RefreshResult(const orbell::MultiplayerRefreshResponse& response);

  std::vector<RoomPtr> Rooms;
  std::vector<multiplayer::ReceivedInvite> ReceivedInvites;
  std::vector<multiplayer::SentInvite> SentInvites;
  bool Default = true;
};
using RefreshResultPtr = std::shared_ptr<const RefreshResult>;

struct RoomTemplateName {
  explicit RoomTemplateName(std::string identifier) : Identifier(std::move(identifier)) {}
  std::string Identifier;
};

struct MatchmakerTemplateName {
  explicit MatchmakerTemplateName(std::string identifier) : Identifier(std::move(identifier)) {}
  std::string Identifier;
};

struct CreateRoomGameInitParameter {
  multiplayer::ClientParameters ClientParameters;
};

struct CreateRoomParameter {
  std::optional<multiplayer::RoomTemplateName> RoomTemplateName;
  std::vector<ParticipantPtr> Invitees;
  std::optional<CreateRoomGameInitParameter> GameInitParameter;
  std::optional<multiplayer::InvokedCommands> InvokedCommands;
  bool MatchAlreadyInvited = false;
};

struct InviteToRoomParameter {
  std::string RoomId;
  std::vector<ParticipantPtr> Invitees;
  std::optional<multiplayer::InvokedCommands> InvokedCommands;
};

struct DeclineInviteToRoomParameter {
  std::string RoomId;
  std::int64_t Inviter = 0;
  std::optional<multiplayer::InvokedCommands> InvokedCommands;
};

struct JoinRoomParameter {
  std::string RoomId;
  std::optional<multiplayer::InvokedCommands> InvokedCommands;
};

struct LeaveRoomParameter {
  std::string RoomId;
  std::optional<multiplayer::InvokedCommands> InvokedCommands;
};

struct InvokeEngineCommandsParameter {
  std::string RoomId;
  std::optional<multiplayer::InvokedCommands> InvokedCommands;
};

struct StartMatchmakingMatchmakerParameters {
  multiplayer::ClientParameters ClientParameters;
  std::optional<multiplayer::InvokedCommands> Commands;
};

struct StartMatchmakingParameters {
  multiplayer::MatchmakerTemplateName MatchmakerTemplateName{""};
  std::optional<StartMatchmakingMatchmakerParameters> MatchmakerParameters;
};

struct MatchmakingResult {
  MatchmakingResult() = default;
  explicit MatchmakingResult(const orbell::MatchmakingResponse& response);

  std::string Status;
  std::string RoomId;
  std::string MatchId;
  std::vector<RoomPtr> UpdatedRooms;
};

}  // namespace tessary::multiplayer
