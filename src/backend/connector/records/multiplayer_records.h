// Matchmaking and multiplayer rooms. Times are epoch milliseconds; a participant id is a user's or
// a clan's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/cached_response.h"

namespace tessary::orbell {

struct MultiplayerRoomParticipant {
  std::int64_t UserId = 0;
  std::string Username;
  std::string UsernameForTag;
  std::string UsernameDigitTag;
  int AvatarId = 0;
  std::string AvatarUrl;
  std::string PublicReadState;
  std::string PublicWriteState;
  std::vector<KeyValue> Metadata;
  std::int64_t ClanId = 0;
  std::string ClanName;
  std::string ClanPublicDictionary;
  std::string ClanStaticDictionary;
  std::vector<MultiplayerRoomParticipant> ClanMembers;
  std::int64_t ParticipantId = 0;
  std::string ParticipantType;
  std::int64_t Timestamp = 0;

  // Compares the user and the metadata; not the clan, the participant id or the time.
  bool operator==(const MultiplayerRoomParticipant& other) const;
  std::size_t Hash() const;
  std::string ToString() const;
  void Describe(Fields& f);
};

struct MultiplayerGameState {
  std::string JsonText;
  std::string Md5Hex;

  std::string ToString() const;
  void Describe(Fields& f);
};

struct MultiplayerRoom : CachedResponse {
  std::string Id;
  std::string Type;
  std::string RoomStatus;
  std::string Visibility;
  std::int64_t LastUpdatedInUtc = 0;
  std::int64_t CreatedInUtc = 0;
  std::vector<MultiplayerRoomParticipant> Participants;
  std::vector<MultiplayerRoomParticipant> ParticipantHistory;
  std::string GameId;
  std::string GameType;
  std::optional<MultiplayerGameState> GameState;
  std::int64_t GameStateUpdatedTimestamp = 0;
  std::int64_t LatestCommandInvocationTimestamp = 0;
  std::optional<std::int64_t> ChatThreadId;

  std::string CacheIdentifier() const { return Id; }
  std::string ToString() const;
  void Describe(Fields& f);
};

struct MultiplayerReceivedInvite {
  MultiplayerRoom Room;
  MultiplayerRoomParticipant Inviter;

  std::string ToString() const;
  void Describe(Fields& f);
};

struct MultiplayerSentInvite {
  MultiplayerRoom Room;
  MultiplayerRoomParticipant Invitee;

  std::string ToString() const;
  void Describe(Fields& f);
};

struct Match {
  std::string Id;
  std::string Status;
  std::string MatchmakerName;
  void Describe(Fields& f);
};

struct MatchmakingResponse : Response {
  std::string RoomId;
  std::string MatchId;
  std::vector<Match> UpdatedMatches;
  std::vector<MultiplayerRoom> UpdatedRooms;
  void Describe(Fields& f);
};

struct MultiplayerRoomResponse : Response {
  std::optional<MultiplayerRoom> Room;
  void Describe(Fields& f);
};

struct MultiplayerRefreshResponse : CachedResponse {
  std::vector<MultiplayerRoom> Rooms;
  std::vector<MultiplayerReceivedInvite> ReceivedInvites;
  std::vector<MultiplayerSentInvite> SentInvites;

  std::string CacheIdentifier() const { return "MultiplayerRefreshResponse"; }
  // Caches each room by itself. A confirmed room whose held copy is gone is left out.
  void ExtraCache(OrbellCache& cache);
  // The player's rooms, then those of the sent and of the received invitations.
  std::vector<MultiplayerRoom> GetAllRooms() const;
  void Describe(Fields& f);
};

struct EngineCommand {
  std::string GenericPayload;  // JSON
  std::string Payload;         // base64
  std::string Command;
  void Describe(Fields& f);
};

struct MatchmakerParameters {
  std::vector<KeyValue> ClientParameters;
  std::vector<EngineCommand> Commands;
  void Describe(Fields& f);
};

struct InitEngineParameters {
  std::vector<KeyValue> ClientParameters;
  void Describe(Fields& f);
};

struct UserIdTimeStampPair {
  std::int64_t UserId = 0;
  std::int64_t Timestamp = 0;

  std::string ToString() const;
  void Describe(Fields& f);
};

struct GameDataCacheTimestamps {
  std::int64_t GameStateUpdatedTimestamp = 0;
  std::int64_t LatestCommandInvocationTimestamp = 0;
  void Describe(Fields& f);
};

// What the client holds of a room, so that the server sends only what changed.
struct RoomCacheEntryMultiplayerRequest : CachedResponse {
  std::string RoomId;
  std::vector<UserIdTimeStampPair> CachedParticipants;
  orbell::GameDataCacheTimestamps GameDataCacheTimestamps;

  std::string CacheIdentifier() const { return RoomId; }
  void Describe(Fields& f);
};

struct RequestStartMatchmaking : Request<MatchmakingResponse> {
  static constexpr APIAttribute kApi{.Uri = "multiplayer/startMatchmaking",
                                     .QueueId = "multiplayer",
                                     .Persisted = true,
                                     .AllowDuplicate = false};
  std::int64_t ParticipantId = 0;
  std::string MatchmakerTemplateName;
  std::optional<orbell::MatchmakerParameters> MatchmakerParameters;
  void Describe(Fields& f);
};

struct RequestPeekMatchmaking : Request<MatchmakingResponse> {
  static constexpr APIAttribute kApi{.Uri = "multiplayer/peekMatchmaking",
                                     .QueueId = "multiplayer",
                                     .Persisted = true,
                                     .AllowDuplicate = false};
  std::string MatchmakerTemplateName;
  std::optional<orbell::MatchmakerParameters> MatchmakerParameters;
  void Describe(Fields& f);
};

struct RequestMultiplayerRefresh : CacheableRequest<MultiplayerRefreshResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "multiplayer/refresh", .QueueId = "multiplayer", .AllowDuplicate = false};
  std::vector<RoomCacheEntryMultiplayerRequest> RoomCacheEntries;
  std::vector<std::int64_t> ClanIds;
  void Describe(Fields& f);
};

struct RequestMultiplayerInvokeEngineCommands : Request<MultiplayerRoomResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "multiplayer/invokeEngineCommands", .QueueId = "multiplayer", .Persisted = true};
  std::int64_t ParticipantId = 0;
  std::int64_t UserId = 0;
  std::string RoomId;
  std::vector<EngineCommand> Commands;
  std::optional<RoomCacheEntryMultiplayerRequest> RoomCacheEntry;
  void Describe(Fields& f);
};

struct RequestMultiplayerCreateRoom : Request<MultiplayerRoomResponse> {
  static constexpr APIAttribute kApi{.Uri = "multiplayer/createRoom",
                                     .QueueId = "multiplayer",
                                     .Persisted = true,
                                     .AllowDuplicate = false};
  std::string RoomTemplateName;
  std::vector<std::int64_t> Invitees;
  orbell::InitEngineParameters InitEngineParameters;
  std::vector<EngineCommand> Commands;
  bool MatchAlreadyInvited = false;
  void Describe(Fields& f);
};

struct RequestMultiplayerInviteToRoom : Request<MultiplayerRoomResponse> {
  static constexpr APIAttribute kApi{.Uri = "multiplayer/inviteToRoom",
                                     .QueueId = "multiplayer",
                                     .Persisted = true,
                                     .AllowDuplicate = false};
  std::string RoomId;
  std::vector<std::int64_t> Invitees;
  std::vector<EngineCommand> Commands;
  void Describe(Fields& f);
};

struct RequestMultiplayerDeclineRoomInvite : Request<MultiplayerRoomResponse> {
  static constexpr APIAttribute kApi{.Uri = "multiplayer/declineRoomInvite",
                                     .QueueId = "multiplayer",
                                     .Persisted = true,
                                     .AllowDuplicate = false};
  std::string RoomId;
  std::int64_t InviterUserId = 0;
  std::vector<EngineCommand> Commands;
  void Describe(Fields& f);
};

struct RequestMultiplayerJoinRoom : Request<MultiplayerRoomResponse> {
  static constexpr APIAttribute kApi{.Uri = "multiplayer/joinRoom",
                                     .QueueId = "multiplayer",
                                     .Persisted = true,
                                     .AllowDuplicate = false};
  std::string RoomId;
  std::vector<EngineCommand> Commands;
  void Describe(Fields& f);
};

struct RequestMultiplayerLeaveRoom : Request<MultiplayerRoomResponse> {
  static constexpr APIAttribute kApi{.Uri = "multiplayer/leaveRoom",
                                     .QueueId = "multiplayer",
                                     .Persisted = true,
                                     .AllowDuplicate = false};
  std::string RoomId;
  std::vector<EngineCommand> Commands;
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
