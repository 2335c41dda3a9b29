/*
 * Builds the client's views of server rooms and participants and compares them. A
 * RoomFromOrbellConnector converts times and participants at once but puts off the game state,
 * which its loader fetches through MultiplayerGameStateUtils on the first read. A MutableRoom
 * copies another room, which forces that read, and lays a mutable state over the result. Equality
 * of participants and rooms rests partly on shared pointers, so it matters whether two objects
 * come from the same source.
 */
#include "backend/multiplayer/room.h"

#include <fmt/format.h>

#include "backend/connector/support/utils.h"
#include "backend/multiplayer/room_state_json.h"
#include "platform/core/data/data_error.h"

namespace tessary::multiplayer {

RoomParticipant::RoomParticipant(const orbell::MultiplayerRoomParticipant& record)
    : _userId(record.UserId),
      _username(record.Username),
      _usernameDigitTag(record.UsernameDigitTag),
      _usernameForTag(record.UsernameForTag),
      _avatarId(record.AvatarId),
      _avatarUrl(record.AvatarUrl),
      _publicReadState(record.PublicReadState),
      _publicWriteState(record.PublicWriteState),
      _clanId(record.ClanId),
      _clanName(record.ClanName),
      _clanPublicDictionary(record.ClanPublicDictionary),
      _clanStaticDictionary(record.ClanStaticDictionary),
      _participantId(record.ParticipantId),
      _participantType(record.ParticipantType) {
  // Left null without metadata, so two such participants can compare equal; an empty map of their
  // own would make them differ, since == compares the pointer.
  if (!record.Metadata.empty()) {
    auto metadata = std::make_shared<Metadata>();
    // A key listed twice keeps its last value.
    for (const auto& pair : record.Metadata) (*metadata)[pair.Key] = pair.Text();
    _metadata = std::move(metadata);
  }
  if (!record.ClanMembers.empty()) {
    _clanMembers.emplace();
    for (const auto& member : record.ClanMembers) _clanMembers->emplace_back(member);
  }
}

// Metadata, clan and participant fields keep their defaults, so the participant id is 0 here, and
// a missing digit tag becomes an empty text.
RoomParticipant::RoomParticipant(const orbell::User& user)
    : _userId(user.UserId),
      _username(user.Username),
      _usernameDigitTag(user.UserNameDigitTag.value_or("")),
      _usernameForTag(user.UserNameForTag),
      _avatarId(user.AvatarId2),
      _avatarUrl(user.ApplicationAvatarUrl),
      _publicReadState(user.PublicClientReadState),
      _publicWriteState(user.PublicClientReadWriteState) {}

// Participant id, participant type and clan members take no part, so participants that differ in
// these alone are equal. GetHashCode must not use a field that is left out here, or equal
// participants would get different hashes.
bool RoomParticipant::operator==(const RoomParticipant& other) const {
  if (this == &other) return true;
  return _userId == other._userId && _username == other._username &&
         _usernameForTag == other._usernameForTag && _usernameDigitTag == other._usernameDigitTag &&
         _avatarId == other._avatarId && _avatarUrl == other._avatarUrl &&
         _publicReadState == other._publicReadState &&
         _publicWriteState == other._publicWriteState && _metadata == other._metadata &&
         _clanId == other._clanId && _clanName == other._clanName &&
         _clanPublicDictionary == other._clanPublicDictionary &&
         _clanStaticDictionary == other._clanStaticDictionary;
}

std::int32_t RoomParticipant::GetHashCode() const {
  const auto hashOf = [](const auto& value) {
    return static_cast<std::uint32_t>(std::hash<std::decay_t<decltype(value)>>()(value));
  };
  // The arithmetic is unsigned, where overflow wraps instead of being undefined as it is for
  // signed numbers. From 2, a member hash of 3 gives 2 * 397 ^ 3 = 794 ^ 3 = 793.
  std::uint32_t hash = hashOf(_userId);
  for (const std::uint32_t member :
       {hashOf(_username), hashOf(_usernameForTag), hashOf(_usernameDigitTag), hashOf(_avatarId),
        hashOf(_avatarUrl), hashOf(_publicReadState), hashOf(_publicWriteState),
        _metadata ? hashOf(_metadata.get()) : 0u, hashOf(_clanId), hashOf(_clanName),
        hashOf(_clanPublicDictionary), hashOf(_clanStaticDictionary)})
    hash = (hash * 397u) ^ member;
  return static_cast<std::int32_t>(hash);
}

std::vector<RoomParticipant> JoinParticipants(const std::vector<RoomParticipant>& current,
                                              const std::vector<RoomParticipant>& history) {
  std::vector<RoomParticipant> all = current;
  for (const RoomParticipant& former : history) {
    // Former participants are checked against the current ones, not against each other: current 1,
    // 2 and history 2, 3, 3 give 1, 2, 3, 3.
    const bool present = std::ranges::any_of(
        current, [&](const RoomParticipant& p) { return p.UserId() == former.UserId(); });
    if (!present) all.push_back(former);
  }
  return all;
}

namespace {

std::vector<RoomParticipant> ParticipantsOf(
    const std::vector<orbell::MultiplayerRoomParticipant>& records) {
  return {records.begin(), records.end()};
}

}  // namespace

RoomFromOrbellConnector::RoomFromOrbellConnector(orbell::MultiplayerRoom room)
    : _record(std::make_shared<const orbell::MultiplayerRoom>(std::move(room))),
      _lastUpdated(Utils::ToDateTime(_record->LastUpdatedInUtc)),
      _created(Utils::ToDateTime(_record->CreatedInUtc)),
      _participants(ParticipantsOf(_record->Participants)),
      _history(ParticipantsOf(_record->ParticipantHistory)),
      _allParticipants(JoinParticipants(_participants, _history)) {
  if (_record->GameState && !_record->GameState->JsonText.empty()) {
    // The lambda keeps the record alive and does not capture this, so it stays valid when the view
    // is copied.
    _gameStateLoader = [record = _record] {
      return MultiplayerGameStateUtils::Load(record->Id, record->GameState->Md5Hex,
                                             record->GameState->JsonText);
    };
  } else {
    _gameStateLoader = [] { return GameStatePtr(); };
  }
}

GameStatePtr RoomFromOrbellConnector::GameState() const {
  if (!_gameStateLoaded) {
    _gameState = _gameStateLoader();
    // Set after the loader returns, so a parse that throws is tried again on the next read. A flag
    // is needed beside the pointer because null is a valid result, for a room without a state.
    _gameStateLoaded = true;
  }
  return _gameState;
}

MutableRoom::MutableRoom(const IRoom& room)
    : _id(room.Id()),
      _type(room.Type()),
      _status(room.Status()),
      _visibility(room.Visibility()),
      _lastUpdated(room.LastUpdated()),
      _created(room.Created()),
      _participants(room.Participants()),
      _history(room.ParticipantHistory()),
      _gameId(room.GameId()),
      _gameType(room.GameType()),
      _chatThreadId(room.ChatThreadId()),
      _gameStateUpdated(room.GameStateUpdatedTimestamp()),
      _latestInvocation(room.LatestCommandInvocationTimestamp()) {
  const GameStatePtr source = room.GameState();
  if (source) MutableGameState = std::make_shared<MutableMultiplayerGameState>(*source);
}

DateTime Utils::ToDateTime(std::int64_t utcTimestamp) {
  try {
    return orbell::Utils::ToWallClock(utcTimestamp);
  } catch (const std::exception&) {
    // The server's times come from outside: one that no clock can show is damaged data.
    throw DataError(fmt::format("{} milliseconds after 1970 is not a time", utcTimestamp));
  }
}

bool RoomUtils::IsDeepEqual(const IRoom& room1, const IRoom& room2) {
  if (&room1 == &room2) return true;
  if (room1.Id() != room2.Id() || room1.Type() != room2.Type() ||
      room1.Status() != room2.Status() || room1.Visibility() != room2.Visibility() ||
      room1.GameId() != room2.GameId() || room1.GameType() != room2.GameType())
    return false;
  // Compares the pointers, not the contents: two views of one room match when both got their state
  // from the same cache entry, while a MutableRoom with a state never equals its source. It comes
  // after the texts because reading a state may parse it.
  if (room1.GameState() != room2.GameState()) return false;
  return room1.Participants() == room2.Participants() &&
         room1.ParticipantHistory() == room2.ParticipantHistory();
}

}  // namespace tessary::multiplayer
