// The rooms that the rooms API hands out: a read-only view of a server room record that parses its
// game state on first demand, the participants, and the predicted copy of a room.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/multiplayer_records.h"
#include "backend/connector/records/user.h"
#include "backend/multiplayer/game_state.h"
#include "platform/core/time/date_time.h"

namespace tessary::multiplayer {

// A participant as a value. Copies share the metadata map, so a copy equals its original even
// though metadata is compared by pointer. There are no setters for single fields; a change means
// building a new participant.
class RoomParticipant final : public IParticipant {
 public:
  using Metadata = std::map<std::string, std::string>;

  RoomParticipant() = default;
  explicit RoomParticipant(const orbell::MultiplayerRoomParticipant& record);
  explicit RoomParticipant(const orbell::User& user);

  std::int64_t UserId() const override { return _userId; }
  std::int64_t ParticipantId() const override { return _participantId; }
  const std::string& Username() const { return _username; }
  const std::string& UsernameDigitTag() const { return _usernameDigitTag; }
  const std::string& UsernameForTag() const { return _usernameForTag; }
  int AvatarId() const { return _avatarId; }
  const std::string& AvatarUrl() const { return _avatarUrl; }
  const std::string& PublicReadState() const { return _publicReadState; }
  const std::string& PublicWriteState() const { return _publicWriteState; }
  // Compared by identity: separately built participants with metadata are never equal.
  const std::shared_ptr<const Metadata>& MetadataMap() const { return _metadata; }
  std::int64_t ClanId() const { return _clanId; }
  const std::string& ClanName() const { return _clanName; }
  const std::string& ClanPublicDictionary() const { return _clanPublicDictionary; }
  const std::string& ClanStaticDictionary() const { return _clanStaticDictionary; }
  // Set only when the server record listed clan members, so check it before reading.
  const std::optional<std::vector<RoomParticipant>>& ClanMembers() const { return _clanMembers; }
  const std::string& ParticipantType() const { return _participantType; }
  const std::optional<std::string>& Type() const { return _type; }
  bool UrlAvatar() const { return _avatarId == 1; }

  bool operator==(const RoomParticipant& other) const;
  std::int32_t GetHashCode() const;

 private:
  std::int64_t _userId = 0;
  std::string _username, _usernameDigitTag, _usernameForTag;
  int _avatarId = 0;
  std::string _avatarUrl, _publicReadState, _publicWriteState;
  // Const behind the pointer, because copies share the map and a change through one would show in
  // the others.
  std::shared_ptr<const Metadata> _metadata;
  std::int64_t _clanId = 0;
  std::string _clanName, _clanPublicDictionary, _clanStaticDictionary;
  std::optional<std::vector<RoomParticipant>> _clanMembers;
  std::int64_t _participantId = 0;
  std::string _participantType;
  std::optional<std::string> _type;
};
using RoomParticipantPtr = std::shared_ptr<const RoomParticipant>;

// The read side shared by the server's view and the predicted copy. Several getters return
// references into the room, so they hold only as long as the room does, and SetStatus on a
// MutableRoom changes the text behind an earlier Status() result.
class IRoom {
 public:
  virtual ~IRoom() = default;
  virtual const std::string& Id() const = 0;
  virtual const std::string& Type() const = 0;
  virtual const std::string& Status() const = 0;
  virtual const std::string& Visibility() const = 0;
  virtual DateTime LastUpdated() const = 0;
  virtual DateTime Created() const = 0;
  virtual const std::vector<RoomParticipant>& Participants() const = 0;
  virtual const std::vector<RoomParticipant>& ParticipantHistory() const = 0;
  // Returned by value, since MutableRoom builds the list on each call. Keep the result in a
  // variable: iterators taken from two separate calls would belong to two different vectors.
  virtual std::vector<RoomParticipant> AllParticipants() const = 0;
  virtual const std::string& GameId() const = 0;
  virtual const std::string& GameType() const = 0;
  virtual std::optional<std::int64_t> ChatThreadId() const = 0;
  // Reading it may parse the room's state text, and throws DataError if that cannot be read.
  virtual GameStatePtr GameState() const = 0;
  virtual std::int64_t GameStateUpdatedTimestamp() const = 0;
  virtual std::int64_t LatestCommandInvocationTimestamp() const = 0;
};
using RoomPtr = std::shared_ptr<const IRoom>;

// The current participants, then those of the history who are not among them.
std::vector<RoomParticipant> JoinParticipants(const std::vector<RoomParticipant>& current,
                                              const std::vector<RoomParticipant>& history);

// A view over an immutable record. Texts and ids are read from the record itself, while times and
// participants are converted once in the constructor, which throws DataError for a time out of
// range.
class RoomFromOrbellConnector final : public IRoom {
 public:
  explicit RoomFromOrbellConnector(orbell::MultiplayerRoom room);

  const std::string& Id() const override { return _record->Id; }
  const std::string& Type() const override { return _record->Type; }
  const std::string& Status() const override { return _record->RoomStatus; }
  const std::string& Visibility() const override { return _record->Visibility; }
  DateTime LastUpdated() const override { return _lastUpdated; }
  DateTime Created() const override { return _created; }
  const std::vector<RoomParticipant>& Participants() const override { return _participants; }
  const std::vector<RoomParticipant>& ParticipantHistory() const override { return _history; }
  std::vector<RoomParticipant> AllParticipants() const override { return _allParticipants; }
  const std::string& GameId() const override { return _record->GameId; }
  const std::string& GameType() const override { return _record->GameType; }
  std::optional<std::int64_t> ChatThreadId() const override { return _record->ChatThreadId; }
  GameStatePtr GameState() const override;
  std::int64_t GameStateUpdatedTimestamp() const override {
    return _record->GameStateUpdatedTimestamp;
  }
  std::int64_t LatestCommandInvocationTimestamp() const override {
    return _record->LatestCommandInvocationTimestamp;
  }

  // Forgets the loaded state; the view stays usable and loads again on the next read.
  void Dispose() const { _gameStateLoaded = false; }
  const orbell::MultiplayerRoom& Record() const { return *_record; }

 private:
  // Comes first because the members below are initialised from it, in the order of their
  // declaration. The loader holds a second pointer to it when there is a state text.
  std::shared_ptr<const orbell::MultiplayerRoom> _record;
  DateTime _lastUpdated, _created;
  // The order matters: _allParticipants is joined from the two before it, so it has to be declared
  // after them.
  std::vector<RoomParticipant> _participants, _history, _allParticipants;
  std::function<GameStatePtr()> _gameStateLoader;
  // Mutable because GameState() is const and fills it on demand. _gameStateLoaded, not the
  // pointer, tells whether the value counts, so a null state can be remembered as well.
  mutable GameStatePtr _gameState;
  mutable bool _gameStateLoaded = false;
};

// A room copied for prediction; its game state is copy-on-write over the original's.
class MutableRoom final : public IRoom {
 public:
  // Copies the plain fields once, so later changes to the source do not reach them. Reading the
  // source's game state may parse it, so this can throw DataError.
  explicit MutableRoom(const IRoom& room);

  const std::string& Id() const override { return _id; }
  const std::string& Type() const override { return _type; }
  const std::string& Status() const override { return _status; }
  const std::string& Visibility() const override { return _visibility; }
  DateTime LastUpdated() const override { return _lastUpdated; }
  DateTime Created() const override { return _created; }
  const std::vector<RoomParticipant>& Participants() const override { return _participants; }
  const std::vector<RoomParticipant>& ParticipantHistory() const override { return _history; }
  std::vector<RoomParticipant> AllParticipants() const override {
    // Joined anew on each call rather than stored as in RoomFromOrbellConnector; the cost is a
    // search of the current list for each former participant.
    return JoinParticipants(_participants, _history);
  }
  const std::string& GameId() const override { return _gameId; }
  const std::string& GameType() const override { return _gameType; }
  std::optional<std::int64_t> ChatThreadId() const override { return _chatThreadId; }
  // Hands out the live mutable state, not a snapshot: what is written to it afterwards shows
  // through a pointer taken earlier.
  GameStatePtr GameState() const override { return MutableGameState; }
  std::int64_t GameStateUpdatedTimestamp() const override { return _gameStateUpdated; }
  std::int64_t LatestCommandInvocationTimestamp() const override { return _latestInvocation; }

  // Changes the status alone; LastUpdated keeps the time copied from the source room.
  void SetStatus(std::string status) { _status = std::move(status); }

  // Null when the source room had no game state, so check it before following it. The prediction
  // engine reads and writes the state through this pointer.
  std::shared_ptr<MutableMultiplayerGameState> MutableGameState;

 private:
  std::string _id, _type, _status, _visibility;
  DateTime _lastUpdated, _created;
  std::vector<RoomParticipant> _participants, _history;
  std::string _gameId, _gameType;
  std::optional<std::int64_t> _chatThreadId;
  std::int64_t _gameStateUpdated = 0, _latestInvocation = 0;
};

namespace Utils {
// Milliseconds since 1970 in UTC, as the device's clock shows them. Throws DataError for a time out
// of the calendar's range.
DateTime ToDateTime(std::int64_t utcTimestamp);
}  // namespace Utils

namespace RoomUtils {
// The same identity, texts, game state object and participants.
bool IsDeepEqual(const IRoom& room1, const IRoom& room2);
}  // namespace RoomUtils

}  // namespace tessary::multiplayer
