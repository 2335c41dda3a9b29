#include "backend/connector/records/multiplayer_records.h"

#include <fmt/format.h>
#include <boost/container_hash/hash.hpp>
#include <tuple>
#include "backend/connector/cache/orbell_cache.h"
#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void MultiplayerRoomParticipant::Describe(Fields& f) {
  Wire{f}("userId", UserId)("username", Username)("usernameForTag", UsernameForTag);
  Wire{f}("usernameDigitTag", UsernameDigitTag)("avatarId", AvatarId)("avatarUrl", AvatarUrl);
  Wire{f}("publicReadState", PublicReadState)("publicWriteState", PublicWriteState);
  Wire{f}("metadata", Metadata)("clanId", ClanId)("clanName", ClanName);
  Wire{f}("clanPublicDictionary", ClanPublicDictionary);
  Wire{f}("clanStaticDictionary", ClanStaticDictionary);
  Wire{f}("clanMembers", ClanMembers, kSingleOrArray)("participantId", ParticipantId);
  Wire{f}("participantType", ParticipantType)("timestamp", Timestamp);
}

void MultiplayerGameState::Describe(Fields& f) { Wire{f}("json", JsonText)("md5Hex", Md5Hex); }

void MultiplayerRoom::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("id", Id)("type", Type)("roomStatus", RoomStatus)("visibility", Visibility);
  Wire{f}("lastUpdatedInUtc", LastUpdatedInUtc)("createdInUtc", CreatedInUtc);
  Wire{f}("participants", Participants, kSingleOrArray);
  Wire{f}("participantHistory", ParticipantHistory, kSingleOrArray)("gameId", GameId);
  Wire{f}("gameType", GameType)("gameState", GameState);
  Wire{f}("gameStateUpdatedTimestamp", GameStateUpdatedTimestamp);
  Wire{f}("latestCommandInvocationTimestamp", LatestCommandInvocationTimestamp);
  Wire{f}("chatThreadId", ChatThreadId);
}

void MultiplayerReceivedInvite::Describe(Fields& f) { Wire{f}("room", Room)("inviter", Inviter); }

void MultiplayerSentInvite::Describe(Fields& f) { Wire{f}("room", Room)("invitee", Invitee); }

void Match::Describe(Fields& f) {
  Wire{f}("id", Id)("status", Status)("matchmakerName", MatchmakerName);
}

void MatchmakingResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("roomId", RoomId)("matchId", MatchId)("updatedMatches", UpdatedMatches, kSingleOrArray);
  Wire{f}("updatedRooms", UpdatedRooms, kSingleOrArray);
}

void MultiplayerRoomResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("room", Room);
}

void MultiplayerRefreshResponse::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("rooms", Rooms, kSingleOrArray)("receivedInvites", ReceivedInvites, kSingleOrArray);
  Wire{f}("sentInvites", SentInvites, kSingleOrArray);
}

void EngineCommand::Describe(Fields& f) {
  Wire{f}("dictionaryPayload", GenericPayload)("bytePayload", Payload)("command", Command);
}

void MatchmakerParameters::Describe(Fields& f) {
  Wire{f}("clientParameters", ClientParameters)("commands", Commands, kNullIfEmpty);
}

void InitEngineParameters::Describe(Fields& f) {
  Wire{f}("clientParameters", ClientParameters, kNullIfEmpty);
}

void UserIdTimeStampPair::Describe(Fields& f) { Wire{f}("userId", UserId)("timestamp", Timestamp); }

void GameDataCacheTimestamps::Describe(Fields& f) {
  Wire{f}("gameStateUpdatedTimestamp", GameStateUpdatedTimestamp);
  Wire{f}("latestCommandInvocationTimestamp", LatestCommandInvocationTimestamp);
}

void RoomCacheEntryMultiplayerRequest::Describe(Fields& f) {
  CachedResponse::Describe(f);
  Wire{f}("roomId", RoomId)("cachedParticipants", CachedParticipants);
  Wire{f}("gameDataCacheTimestamps", GameDataCacheTimestamps);
}

void RequestStartMatchmaking::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("participantId", ParticipantId)("matchmakerTemplateName", MatchmakerTemplateName);
  Wire{f}("matchmakerParameters", MatchmakerParameters);
}

void RequestPeekMatchmaking::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("matchmakerTemplateName", MatchmakerTemplateName);
  Wire{f}("matchmakerParameters", MatchmakerParameters);
}

void RequestMultiplayerRefresh::Describe(Fields& f) {
  CacheableRequest::Describe(f);
  Wire{f}("roomCacheEntries", RoomCacheEntries)("clanIds", ClanIds, kNullIfEmpty);
}

void RequestMultiplayerInvokeEngineCommands::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("participantId", ParticipantId)("userId", UserId)("roomId", RoomId);
  Wire{f}("commands", Commands)("roomCacheEntry", RoomCacheEntry);
}

void RequestMultiplayerCreateRoom::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("roomTemplateName", RoomTemplateName)("invitees", Invitees, kNullIfEmpty);
  Wire{f}("initEngineParameters", InitEngineParameters)("commands", Commands, kNullIfEmpty);
  Wire{f}("matchAlreadyInvited", MatchAlreadyInvited);
}

void RequestMultiplayerInviteToRoom::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("roomId", RoomId)("invitees", Invitees)("commands", Commands, kNullIfEmpty);
}

void RequestMultiplayerDeclineRoomInvite::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("roomId", RoomId)("inviterUserId", InviterUserId)("commands", Commands, kNullIfEmpty);
}

void RequestMultiplayerJoinRoom::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("roomId", RoomId)("commands", Commands, kNullIfEmpty);
}

void RequestMultiplayerLeaveRoom::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("roomId", RoomId)("commands", Commands, kNullIfEmpty);
}

namespace {

auto UserOf(const MultiplayerRoomParticipant& p) {
  return std::tie(p.UserId, p.Username, p.UsernameForTag, p.UsernameDigitTag, p.AvatarId,
                  p.AvatarUrl, p.PublicReadState, p.PublicWriteState);
}

template <class Holder, class RoomOf>
void CacheRooms(std::vector<Holder>& holders, OrbellCache& cache, RoomOf roomOf) {
  std::vector<Holder> kept;
  for (Holder& holder : holders) {
    MultiplayerRoom& room = std::invoke(roomOf, holder);
    auto current = cache.DoCache(room);
    if (!current) continue;
    room = std::move(*current);
    kept.push_back(std::move(holder));
  }
  holders = std::move(kept);
}

}  // namespace

bool MultiplayerRoomParticipant::operator==(const MultiplayerRoomParticipant& other) const {
  return UserOf(*this) == UserOf(other) && Metadata == other.Metadata;
}

std::size_t MultiplayerRoomParticipant::Hash() const { return boost::hash_value(UserOf(*this)); }

void MultiplayerRefreshResponse::ExtraCache(OrbellCache& cache) {
  CacheRooms(Rooms, cache, std::identity());
  CacheRooms(ReceivedInvites, cache, &MultiplayerReceivedInvite::Room);
  CacheRooms(SentInvites, cache, &MultiplayerSentInvite::Room);
}

std::vector<MultiplayerRoom> MultiplayerRefreshResponse::GetAllRooms() const {
  std::vector<MultiplayerRoom> all = Rooms;
  for (const auto& invite : SentInvites) all.push_back(invite.Room);
  for (const auto& invite : ReceivedInvites) all.push_back(invite.Room);
  return all;
}

std::string MultiplayerRoomParticipant::ToString() const {
  return fmt::format("[MultiplayerRoomParticipant] userId:{0} userName:{1} clanId:{2} clanName:{3}",
                     UserId, Username, ClanId, ClanName);
}

std::string MultiplayerGameState::ToString() const {
  return fmt::format("[MultiplayerGameState] json:{0} md5Hex:{1}", JsonText, Md5Hex);
}

std::string MultiplayerRoom::ToString() const {
  return fmt::format(
      "[MultiplayerRoom] id:{0} type:{1} roomStatus:{2} participants:{3}, gameState:{4}", Id, Type,
      RoomStatus, Participants.empty() ? "NULL" : std::to_string(Participants.size()),
      GameState ? GameState->ToString() : "NULL");
}

std::string MultiplayerReceivedInvite::ToString() const {
  return fmt::format("[MultiplayerReceivedInvite] inviter:{0}, room:{1}", Inviter.ToString(),
                     Room.ToString());
}

std::string MultiplayerSentInvite::ToString() const {
  return fmt::format("[MultiplayerSentInvite] invitee:{0} room:{1} ", Invitee.ToString(),
                     Room.ToString());
}

std::string UserIdTimeStampPair::ToString() const {
  return fmt::format("userId: {}, timestamp: {}", UserId, Timestamp);
}

}  // namespace tessary::orbell
