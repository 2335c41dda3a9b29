// The nine endpoints of the rooms, and how a room is kept: one row with its whole state, its
// participants and its pending invitations.
#include "server/areas/rooms.h"

#include <fmt/format.h>

#include <list>
#include <memory>
#include <mutex>

#include "backend/connector/errors.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/areas/user_states.h"

namespace tessary::server::rooms {

using namespace orbell;

namespace {

// A room's state is one JSON text in rooms.state, and the columns beside it hold what queries and
// records need without parsing it. A participant's row outlives their stay, with present = 0. The
// key of room_invites allows one pending invitation per player and room, whoever sent it.
// room_recordings names a room without referencing it, so deleting a room leaves its recordings.
// Each statement is IF NOT EXISTS, so the script can run again on a database that already has the
// tables.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS rooms(
    id TEXT PRIMARY KEY, seq BIGINT, template TEXT, game_type TEXT, status TEXT, match_key TEXT,
    capacity BIGINT, created BIGINT, updated BIGINT, version BIGINT, latest_invocation BIGINT,
    state_updated BIGINT, state TEXT);
  CREATE INDEX IF NOT EXISTS rooms_by_match ON rooms(match_key);
  CREATE TABLE IF NOT EXISTS room_keys(id INTEGER PRIMARY KEY AUTOINCREMENT, made BIGINT);
  CREATE TABLE IF NOT EXISTS room_participants(
    room_id TEXT REFERENCES rooms(id) ON DELETE CASCADE,
    user_id BIGINT REFERENCES accounts(id) ON DELETE CASCADE,
    participant_id BIGINT, present BIGINT, joined BIGINT, PRIMARY KEY(room_id, user_id));
  CREATE INDEX IF NOT EXISTS room_participants_by_user ON room_participants(user_id);
  CREATE TABLE IF NOT EXISTS room_invites(
    room_id TEXT REFERENCES rooms(id) ON DELETE CASCADE,
    inviter BIGINT REFERENCES accounts(id) ON DELETE CASCADE,
    invitee BIGINT REFERENCES accounts(id) ON DELETE CASCADE, PRIMARY KEY(room_id, invitee));
  CREATE INDEX IF NOT EXISTS room_invites_by_invitee ON room_invites(invitee);
  CREATE TABLE IF NOT EXISTS room_recordings(
    room_id TEXT, user_id BIGINT REFERENCES accounts(id) ON DELETE CASCADE, namespace TEXT,
    template TEXT, quality BIGINT, rounds BIGINT, invocations TEXT, PRIMARY KEY(room_id, user_id));
  CREATE INDEX IF NOT EXISTS room_recordings_by_quality ON room_recordings(namespace, quality);
  CREATE TABLE IF NOT EXISTS room_requests(
    user_id BIGINT REFERENCES accounts(id) ON DELETE CASCADE, request_id TEXT,
    PRIMARY KEY(user_id, request_id));
)";

// FirstTime looks up the request's id under this name.
constexpr std::string_view kRequestIdTrack = "room_request_id";

// Being noreturn, it lets callers use a looked-up value right after the check, as LoadRoom does
// with its optional.
[[noreturn]] void NotFound(std::string_view what) {
  throw Refusal(ServerError::kEntityNotFound, std::string(what));
}

// The parsed states of the rooms answered last. A shared room's every request reads, parses and
// writes its whole state, and the parse was the largest part of that: the next request of a busy
// room takes the state over from the one before. An entry serves only a request that reads the
// very text it was parsed from, so a state that was never committed, or that another server has
// changed since, is parsed anew.
class ParsedStates {
 public:
  // A function-local static is constructed once, on first use, even when several threads arrive
  // together. All calls of the process share it, hence the mutex.
  static ParsedStates& Shared() {
    static ParsedStates states;
    return states;
  }

  // A writer, which reads the room's latest state, takes the entry over; a reader, whose state
  // may be older, gets a copy and leaves the entry for the room's writers.
  std::optional<JsonObject> Take(const std::string& roomId, const std::string& text, bool writer) {
    // Only this pointer is copied under the lock. The copy of the state itself, which can be
    // large, is made after the lock is released, so it holds up no other request.
    std::shared_ptr<JsonObject> state;
    {
      const std::lock_guard lock(_mutex);
      const auto found = Find(roomId);
      if (found == _entries.end()) return std::nullopt;
      // A writer's text is the latest, so an entry that differs from it is out of date and goes. A
      // reader's own text may be the older one, so it leaves the entry alone.
      if (found->Text != text) {
        if (writer) Forget(found);
        return std::nullopt;
      }
      state = found->State;
      if (writer) Forget(found);
    }
    // Once the entry is gone, nobody takes another share of its state: the last share may be
    // taken over.
    if (state.use_count() == 1) return std::move(*state);
    // Someone else still holds the state, either the list or another reader, so it has to be
    // copied: a shared state is never altered or moved from.
    return *state;
  }

  // The state must be what the text parses to, since Take compares only the text before it hands
  // the state out. Both are taken by value, so a caller can move them in.
  void Keep(const std::string& roomId, std::int64_t version, std::string text, JsonObject state) {
    // An older entry of the room may stay behind here. It does no harm, because its text no longer
    // matches what is read, and the room's next writer drops it.
    if (text.size() > kLargestKept) return;
    const std::lock_guard lock(_mutex);
    if (const auto found = Find(roomId); found != _entries.end()) {
      // A reader that came before the last writer does not push out the newer state.
      if (found->Version >= version) return;
      // Only an entry with a lower version gets this far; an equal one is kept as it is. Removing
      // it first keeps one entry per room and _bytes in step.
      Forget(found);
    }
    // The size has to be added before the text is moved into the entry below.
    _bytes += text.size();
    // The new entry goes in front, and the loop after it drops entries from the back until both
    // limits hold. With five texts of 1 MiB each, 5 MiB is over the 4 MiB limit, so the oldest
    // goes and four stay. The new entry survives this, as kLargestKept is below kMostBytes.
    _entries.push_front(
        {roomId, version, std::move(text), std::make_shared<JsonObject>(std::move(state))});
    while (_entries.size() > kMostKept || _bytes > kMostBytes) Forget(std::prev(_entries.end()));
  }

 private:
  // The embedded server shares the game's memory: a parsed state takes a few times its text.
  static constexpr std::size_t kMostKept = 32;
  // This counts the texts only, not the larger parsed states.
  static constexpr std::size_t kMostBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kLargestKept = 1024 * 1024;

  // Text is the exact text that State was parsed from or written to. State is shared so that a
  // reader can copy it outside the lock while the entry is replaced or dropped.
  struct Entry {
    std::string RoomId;
    std::int64_t Version;
    std::string Text;
    std::shared_ptr<JsonObject> State;
  };

  // The caller must hold _mutex. A linear search is enough for at most kMostKept entries.
  std::list<Entry>::iterator Find(const std::string& roomId) {
    return std::ranges::find(_entries, roomId, &Entry::RoomId);
  }

  // The caller must hold _mutex, and its iterator is invalid afterwards. The size is subtracted
  // first because erasing destroys the text. A reader that already took a share of the state keeps
  // it alive.
  void Forget(std::list<Entry>::iterator entry) {
    _bytes -= entry->Text.size();
    _entries.erase(entry);
  }

  // Guards both the list and the byte count, which have to change together.
  std::mutex _mutex;
  // The order is that of Keep: a reader's Take does not move an entry forward.
  std::list<Entry> _entries;  // The latest first.
  std::size_t _bytes = 0;
};

// The columns are read by position, so their order must match both SELECT lists in FindRoom. The
// writer flag decides whether the cached state is taken over or copied.
Room RoomOf(const Row& row, bool writer) {
  Room room;
  room.Id = row[0].Text();
  room.Template = row[1].Text();
  room.GameType = row[2].Text();
  room.Status = row[3].Text();
  room.MatchKey = row[4].Text();
  room.Capacity = row[5].Int();
  room.Created = row[6].Int();
  room.Updated = row[7].Int();
  room.Version = row[8].Int();
  room.LatestInvocation = row[9].Int();
  room.StateUpdated = row[10].Int();
  std::string text = row[11].Text();
  if (auto parsed = ParsedStates::Shared().Take(room.Id, text, writer)) {
    room.State = std::move(*parsed);
  } else {
    // The parsed state is taken over, not copied: a shared room's state is the largest thing
    // that a room request holds.
    Json state = ParseJson(text);
    // A text that is no JSON object gives a room with an empty State, which KeepParsed then
    // refuses to cache.
    if (!state.is_object()) return room;
    room.State = std::move(state.as_object());
  }
  // While StoredVersion equals Version, StoredState is the written form of State. BareRecordOf
  // then sends it without writing the JSON again, and KeepParsed uses it as the cache's text.
  room.StoredState = std::move(text);
  room.StoredVersion = room.Version;
  return room;
}

}  // namespace

void CreateTables(Database& db) { db.RunScript(kSchema); }

// The time comes from the call and not from the clock, so the stamps that one request sets agree
// with each other.
std::int64_t NowMillis(const Call& call) { return call.Now.ToUnixMilliseconds(); }

// Where the database locks rows, FOR UPDATE holds the room's row until the transaction ends, so
// two requests cannot both start from the same version and overwrite each other's state. The room
// is returned as stored; LoadRoom also advances it.
std::optional<Room> FindRoom(Call& call, const std::string& roomId) {
  const auto rows =
      call.Db.LocksRows()
          ? call.Db.Query(
                "SELECT id, template, game_type, status, match_key, capacity, created, updated, "
                "version, latest_invocation, state_updated, state FROM rooms WHERE id = ? FOR "
                "UPDATE",
                {roomId})
          : call.Db.Query(
                "SELECT id, template, game_type, status, match_key, capacity, created, updated, "
                "version, latest_invocation, state_updated, state FROM rooms WHERE id = ?",
                {roomId});
  if (rows.empty()) return std::nullopt;
  return RoomOf(rows.front(), call.Db.IsWriter());
}

// The engine moves the room on before a handler sees it, so checks such as the one for a finished
// room use the current status. That step may already save the room and raise its version.
Room LoadRoom(Call& call, const std::string& roomId) {
  auto room = FindRoom(call, roomId);
  if (!room) NotFound("There is no such room");
  Advance(call, *room);
  return std::move(*room);
}

// Must be the last use of the room: its state and text are moved into the cache, so any record has
// to be built before. A room changed since its last save is not kept, as its text would not match
// its state.
void KeepParsed(Room& room) {
  // Only a state that is its stored text, as an answer sends it.
  if (room.StoredVersion != room.Version || room.State.empty()) return;
  ParsedStates::Shared().Keep(room.Id, room.Version, std::move(room.StoredState),
                              std::move(room.State));
  // StoredState has been moved away, so the versions must no longer match, or BareRecordOf would
  // send whatever is left of it.
  room.StoredVersion = -1;
  // A moved-from object has no promised content. Emptying it also makes a second KeepParsed return
  // at once.
  room.State = JsonObject();
}

// Every save raises the version, which clients see in the state's hash and the cache timestamp.
// The state is written to JSON once here, and the answer reuses that text. A later change to State
// needs another save, or neither the row nor the answer will show it. Template, game type and
// creation time are not updated, as they are fixed when the room is made.
void SaveRoom(Call& call, Room& room) {
  room.Updated = NowMillis(call);
  ++room.Version;
  room.StoredState = WriteJson(room.State);
  room.StoredVersion = room.Version;
  call.Db.Execute(
      "UPDATE rooms SET status = ?, match_key = ?, capacity = ?, updated = ?, version = ?, "
      "latest_invocation = ?, state_updated = ?, state = ? WHERE id = ?",
      {room.Status, room.MatchKey, room.Capacity, room.Updated, room.Version, room.LatestInvocation,
       room.StateUpdated, room.StoredState, room.Id});
}

namespace {

// Keys come from the store's own counter, so that servers that share a database never hand out
// the same one. Rooms made before the counter was kept took theirs from the largest key in use:
// their ids are stepped over.
constexpr int kMostKeysSteppedOver = 1000;

// Each attempt inserts a row and uses the id the database gave it, so a key is used up even when
// it is stepped over. If room1 to room3 exist and the counter starts at 1, keys 1, 2 and 3 are
// passed and 4 is returned.
std::int64_t NewRoomKey(Call& call) {
  for (int attempt = 0; attempt < kMostKeysSteppedOver; ++attempt) {
    const std::int64_t key =
        call.Db.QueryValue("INSERT INTO room_keys(made) VALUES(?) RETURNING id", {NowMillis(call)})
            .value()
            .Int();
    if (!call.Db.Exists("SELECT 1 FROM rooms WHERE id = ?", {fmt::format("room{}", key)}))
      return key;
  }
  throw Refusal(ServerError::kInternalError, "No free room id was found");
}

}  // namespace

// Inserts the row at once, because participants and invitations reference it and are added before
// the caller's SaveRoom. An empty id becomes "room" and the new key, such as room12 for key 12. A
// given id is used as it is and must be unused, since it is the primary key; a key is drawn for
// seq in both cases.
Room NewRoom(Call& call, std::string templateName, std::string gameType,
             const std::vector<KeyValue>& clientParameters,
             const std::vector<std::pair<std::string, std::string>>& serverParameters,
             std::string id) {
  Room room;
  const std::int64_t seq = NewRoomKey(call);
  room.Id = id.empty() ? fmt::format("room{}", seq) : std::move(id);
  room.Template = std::move(templateName);
  room.GameType = std::move(gameType);
  room.Status = kOpen;
  room.Created = room.Updated = room.StateUpdated = NowMillis(call);
  // If a key comes twice, its last value stays.
  JsonObject client, server;
  for (const KeyValue& pair : clientParameters) client[pair.Key] = pair.Text();
  for (const auto& [key, value] : serverParameters) server[key] = value;
  room.State["gameMetadata"] = JsonObject{{"initializationUtcTimeInMilliseconds", room.Created},
                                          {"serverParameters", std::move(server)},
                                          {"clientParameters", std::move(client)}};
  // Null stands for a state that nobody has set yet; GenericStateOf reads it as an empty object.
  room.State["dictionaryState"] = nullptr;
  room.State["byteState"] = nullptr;
  // The list is cut to the newest entries as it grows, so the total is counted apart from it.
  room.State["commandInvocationStack"] =
      JsonObject{{"totalInvocations", 0}, {"invocations", JsonArray()}};
  room.State["participantStates"] = JsonObject{{"states", JsonArray()}};
  // VALUES names no columns, so the order here must be that of the rooms table in kSchema.
  call.Db.Execute("INSERT INTO rooms VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {room.Id, seq, room.Template, room.GameType, room.Status, room.MatchKey,
                   room.Capacity, room.Created, room.Updated, room.Version, room.LatestInvocation,
                   room.StateUpdated, WriteJson(room.State)});
  return room;
}

namespace {

// Has to accompany each change of a player's row, or ParticipantOf would go on answering from what
// the room object remembers.
void ForgetParticipant(Room& room, std::int64_t userId) {
  std::erase_if(room.KnownParticipants, [&](const auto& known) { return known.first == userId; });
}

}  // namespace

// Remembers the answer in the room object, an absent player included, so that repeated checks
// within one request cost one query.
std::optional<Participant> ParticipantOf(Call& call, Room& room, std::int64_t userId) {
  for (const auto& [user, known] : room.KnownParticipants) {
    if (user == userId) return known;
  }
  auto participant = ParticipantOf(call, room.Id, userId);
  room.KnownParticipants.emplace_back(userId, participant);
  return participant;
}

// Reads the table directly. A player who has left is found too, with Present false; an empty
// result means that they never joined.
std::optional<Participant> ParticipantOf(Call& call, const std::string& roomId,
                                         std::int64_t userId) {
  const auto rows = call.Db.Query(
      "SELECT participant_id, present, joined FROM room_participants WHERE room_id = ? AND "
      "user_id = ?",
      {roomId, userId});
  if (rows.empty()) return std::nullopt;
  const Row& row = rows.front();
  return Participant{userId, row[0].Int(), row[1].Int() != 0, row[2].Int()};
}

// A player who comes back keeps their row: it is marked present again with the new participant id,
// while joined keeps the first time and with it their place in the lists.
void AddParticipant(Call& call, Room& room, std::int64_t userId, std::int64_t participantId) {
  ForgetParticipant(room, userId);
  call.Db.Execute(
      "INSERT INTO room_participants VALUES(?, ?, ?, 1, ?) ON CONFLICT (room_id, user_id) DO "
      "UPDATE "
      "SET present = 1, participant_id = excluded.participant_id",
      {room.Id, userId, participantId, NowMillis(call)});
}

// The row stays, so the player moves to the participant history and HasTakenPart still recognises
// them.
void RemoveParticipant(Call& call, Room& room, std::int64_t userId) {
  ForgetParticipant(room, userId);
  call.Db.Execute("UPDATE room_participants SET present = 0 WHERE room_id = ? AND user_id = ?",
                  {room.Id, userId});
}

namespace {

// Looks at all commands before any of them runs, so that a bad one at the end does not leave the
// earlier ones applied.
void CheckCommands(const std::vector<EngineCommand>& commands) {
  if (commands.size() > kMaxCommands)
    throw Refusal("bad request",
                  fmt::format("At most {} commands go in one request", kMaxCommands));
  for (const EngineCommand& command : commands) {
    if (command.Command.empty()) throw Refusal("bad request", "A command has no name");
    // The two payloads share one limit.
    if (command.Payload.size() + command.GenericPayload.size() > kMaxPayloadBytes)
      throw Refusal("bad request", "A command's payload is too large");
  }
}

}  // namespace

// Changes only the room object; the caller has to save it. The invoker is the player who sent the
// commands, and the participant id is whom they act for. Without commands, StateUpdated stays as
// it was.
void ApplyCommands(Call& call, Room& room, const std::vector<EngineCommand>& commands,
                   std::int64_t invoker, std::int64_t participantId) {
  CheckCommands(commands);
  // The commands run in the order given and on the same room, so each works on what the ones
  // before it left.
  for (const EngineCommand& command : commands)
    RunEngine(call, room, command, invoker, participantId);
  if (!commands.empty()) room.StateUpdated = NowMillis(call);
}

// Takes notes before the engine runs, as it changes the room in place, and compares them
// afterwards. A room that the engine leaves as it was is not written, so merely loading it does
// not raise its version.
void Advance(Call& call, Room& room) {
  const std::int64_t before = room.Version;
  const std::string status = room.Status;
  const std::size_t invocations = InvocationsOf(room).size();
  AdvanceEngine(call, room);
  if (room.Status != status || InvocationsOf(room).size() != invocations || room.Version != before)
    SaveRoom(call, room);
}

// Returns a reference into the state, so a change through it is stored by the next SaveRoom. It
// relies on the layout that NewRoom writes.
JsonObject& ClientParametersOf(Room& room) {
  return room.State["gameMetadata"].as_object()["clientParameters"].as_object();
}

JsonObject& ServerParametersOf(Room& room) {
  return room.State["gameMetadata"].as_object()["serverParameters"].as_object();
}

namespace {

// Unlike the two accessors above, this never adds a missing member, and a gap at any level gives
// an empty result. So does a value that is no string: a number has to be stored as text, as
// CreateRoom does with maxRounds.
std::optional<std::string> ParameterOf(const Room& room, std::string_view group,
                                       std::string_view key) {
  const auto* metadata = room.State.if_contains("gameMetadata");
  if (!metadata || !metadata->is_object()) return std::nullopt;
  const auto* parameters = metadata->as_object().if_contains(group);
  if (!parameters || !parameters->is_object()) return std::nullopt;
  const auto* value = parameters->as_object().if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return std::string(value->as_string());
}

}  // namespace

std::optional<std::string> ClientParameter(const Room& room, std::string_view key) {
  return ParameterOf(room, "clientParameters", key);
}

std::optional<std::string> ServerParameter(const Room& room, std::string_view key) {
  return ParameterOf(room, "serverParameters", key);
}

// The reference points into room.State and is of no use once KeepParsed has moved the state away.
JsonArray& InvocationsOf(Room& room) {
  return room.State["commandInvocationStack"].as_object()["invocations"].as_array();
}

// Finds the player's entry by user id, or adds one with empty states. An entry that exists keeps
// its participant id, whatever is passed. Adding an entry can move the array, so a reference from
// an earlier call must not be used after a call for another player.
JsonObject& ParticipantStateOf(Room& room, std::int64_t userId, std::int64_t participantId) {
  JsonArray& states = room.State["participantStates"].as_object()["states"].as_array();
  for (Json& state : states) {
    if (state.as_object()["userId"].to_number<std::int64_t>() == userId) return state.as_object();
  }
  states.push_back(JsonObject{{"userId", userId},
                              {"participantId", participantId},
                              {"dictionaryState", nullptr},
                              {"byteState", nullptr}});
  return states.back().as_object();
}

// Returns a copy, so changes to it count only once they are handed to SetGenericState.
JsonObject GenericStateOf(const Room& room) {
  const auto* state = room.State.if_contains("dictionaryState");
  return state && state->is_object() ? state->as_object() : JsonObject();
}

void SetGenericState(Room& room, JsonObject state) {
  room.State["dictionaryState"] = std::move(state);
}

// Appends to the room's log of commands in memory; the caller has to save the room.
void AddInvocation(Call& call, Room& room, std::string_view command, const Json& dictionary,
                   const Json& bytes, std::int64_t invoker, std::int64_t participantId) {
  // Clients add what is newer than the time they hold, so no two may share one.
  const std::int64_t time = std::max(NowMillis(call), room.LatestInvocation + 1);
  room.LatestInvocation = time;
  JsonArray& invocations = InvocationsOf(room);
  invocations.push_back(JsonObject{{"command", command},
                                   {"utcTimeInMilliSeconds", time},
                                   {"dictionaryPayload", dictionary},
                                   {"bytePayload", bytes},
                                   {"participantUserId", invoker},
                                   {"participantId", participantId}});
  JsonObject& stack = room.State["commandInvocationStack"].as_object();
  // Both members are there from NewRoom on, so these lookups add nothing to the object and the
  // invocations reference stays valid.
  stack["totalInvocations"] = stack["totalInvocations"].to_number<std::int64_t>() + 1;
  // The oldest go first; the total keeps counting them.
  if (invocations.size() > kMaxInvocationsKept) invocations.erase(invocations.begin());
}

namespace {

// A participant id equal to the user id marks a player on their own; any other id is taken as a
// clan's.
MultiplayerRoomParticipant BareParticipantRecord(std::int64_t userId, std::int64_t participantId,
                                                 std::int64_t timestamp) {
  MultiplayerRoomParticipant record;
  record.UserId = userId;
  record.ParticipantId = participantId;
  record.ParticipantType = participantId == userId ? "user" : "clan";
  if (participantId != userId) record.ClanId = participantId;
  record.Timestamp = timestamp;
  return record;
}

}  // namespace

// If the account is not found, the record keeps only its ids, type and timestamp.
MultiplayerRoomParticipant ParticipantRecordOf(Call& call, std::int64_t userId,
                                               std::int64_t participantId, std::int64_t timestamp) {
  MultiplayerRoomParticipant record = BareParticipantRecord(userId, participantId, timestamp);
  if (const auto user = FindUser(call.Db, userId)) {
    record.Username = user->Username;
    record.UsernameForTag = user->UserNameForTag;
    record.UsernameDigitTag = user->UserNameDigitTag.value_or("");
    record.AvatarId = user->AvatarId2;
    record.AvatarUrl = user->ApplicationAvatarUrl;
    record.PublicReadState = user->PublicClientReadState;
  }
  return record;
}

namespace {

// Who is and who was in the room, with what the answer shows of them.
void AddParticipants(Database& db, const std::string& roomId, MultiplayerRoom& record) {
  // One query for every participant and what the answer shows of them: a shared room holds
  // dozens, and asking for each one apart made the room's answers the server's slowest.
  const auto rows = db.Query(
      "SELECT p.user_id, p.participant_id, p.present, p.joined, a.id, a.username, a.tag_name, "
      "a.tag_digits, a.avatar2, a.avatar_url, s.document FROM room_participants p "
      "LEFT JOIN accounts a ON a.id = p.user_id "
      "LEFT JOIN user_states s ON s.user_id = p.user_id AND s.type = ? AND s.namespace = ? "
      "WHERE p.room_id = ? ORDER BY p.joined, p.user_id",
      {kPublicRead, "", roomId});
  // Cells are read by their position in the SELECT above. Rows come by time of joining, then by
  // user id, and both lists keep that order.
  for (const Row& row : rows) {
    auto entry = BareParticipantRecord(row[0].Int(), row[1].Int(), row[3].Int());
    // This is the account's own id from the LEFT JOIN: null means that there is no such account,
    // and the entry stays bare.
    if (!row[4].IsNull()) {
      entry.Username = row[5].Text();
      entry.UsernameForTag = row[6].Text();
      entry.UsernameDigitTag = row[7].IsNull() ? "" : row[7].Text();
      entry.AvatarId = static_cast<int>(row[8].Int());
      entry.AvatarUrl = row[9].Text();
      entry.PublicReadState = row[10].IsNull() ? "" : row[10].Text();
    }
    (row[2].Int() != 0 ? record.Participants : record.ParticipantHistory)
        .push_back(std::move(entry));
  }
}

// Everything but the participants. It must run before KeepParsed, which empties the room. For
// room7 at version 12 the hash is "room7:12".
MultiplayerRoom BareRecordOf(const Room& room) {
  MultiplayerRoom record;
  record.Id = room.Id;
  record.Type = room.Template;
  record.RoomStatus = room.Status;
  record.Visibility = "private";
  record.LastUpdatedInUtc = room.Updated;
  record.CreatedInUtc = room.Created;
  record.GameId = room.Id;
  record.GameType = room.GameType;
  // The hash names this room's state; the version changes with every change of the room.
  record.GameState = MultiplayerGameState{
      room.StoredVersion == room.Version ? room.StoredState : WriteJson(room.State),
      fmt::format("{}:{}", room.Id, room.Version)};
  record.GameStateUpdatedTimestamp = room.StateUpdated;
  record.LatestCommandInvocationTimestamp = room.LatestInvocation;
  record.CacheKey = room.Id;
  // The version takes the place of a time, so two saves within one millisecond still differ.
  record.CacheTimestamp = std::to_string(room.Version);
  return record;
}

}  // namespace

// Queries the participants at once, within the call's own transaction.
MultiplayerRoom RecordOf(Call& call, const Room& room) {
  MultiplayerRoom record = BareRecordOf(room);
  AddParticipants(call.Db, room.Id, record);
  return record;
}

// For a writer, the record comes back without participants, and a step queued in AfterCommit fills
// them into the JSON answer. That keeps their query out of the writing transaction. The place
// function finds this room's object in the whole answer.
MultiplayerRoom AnswerRecordOf(Call& call, const Room& room,
                               std::function<Json&(Json& answer)> place) {
  if (!call.Db.IsWriter()) return RecordOf(call, room);
  // The step runs after the handler's room is gone, so it holds its own copy of the id.
  call.AfterCommit.push_back([id = room.Id, place = std::move(place)](Database& db, Json& answer) {
    MultiplayerRoom participants;
    AddParticipants(db, id, participants);
    // An otherwise empty record is turned into JSON only to get the two lists in the form the
    // answer uses.
    const Json written = ToJson(participants);
    JsonObject& record = place(answer).as_object();
    for (const std::string_view member : {"participants", "participantHistory"})
      record[member] = written.at(member);
  });
  return BareRecordOf(room);
}

namespace {

// Someone who left still has a row, so finding one is not enough.
bool IsPresent(Call& call, Room& room, std::int64_t userId) {
  const auto participant = ParticipantOf(call, room, userId);
  return participant && participant->Present;
}

void RequireParticipant(Call& call, Room& room) {
  if (!IsPresent(call, room, call.UserId))
    throw Refusal(ServerError::kWrongUser, "Not in that room");
}

// A player stands for themselves. There are no clans here to vouch for another id, and an event
// room keys each one's state by it: another player's id would write that player's state.
std::int64_t ParticipantIdOf(Call& call, std::int64_t requested) {
  // Zero means that the client named nobody. For user 7, both 0 and 7 give 7, and 8 is refused.
  if (requested != 0 && requested != call.UserId)
    throw Refusal(ServerError::kWrongUser, "Players take part only for themselves");
  return call.UserId;
}

// The inviter and players already in the room are passed over silently, while someone who left can
// be invited again. If a player already has an invitation to the room, it stays as it is, with its
// first inviter.
void Invite(Call& call, Room& room, const std::vector<std::int64_t>& invitees) {
  if (invitees.size() > kMaxInvitees) throw Refusal("bad request", "Too many invitees");
  for (const std::int64_t invitee : invitees) {
    if (invitee == call.UserId) continue;
    RequireReachable(call, invitee);
    if (IsPresent(call, room, invitee)) continue;
    call.Db.Execute(
        "INSERT INTO room_invites VALUES(?, ?, ?) ON CONFLICT (room_id, invitee) DO NOTHING",
        {room.Id, call.UserId, invitee});
  }
}

// Closes a request: the record is built first, because KeepParsed then takes the state away. A
// handler must save its changes before this and not touch the room afterwards.
MultiplayerRoomResponse Answer(Call& call, Room& room) {
  MultiplayerRoomResponse response;
  response.Room =
      AnswerRecordOf(call, room, [](Json& answer) -> Json& { return answer.at("room"); });
  KeepParsed(room);
  return response;
}

// The kinds of room that a player may create, and their engines.
struct RoomTemplate {
  std::string_view Name;
  std::string_view GameType;
};
constexpr RoomTemplate kRoomTemplates[] = {
    {"round_based", "round_based"},
};
constexpr int kDefaultMaxRounds = 3;
constexpr int kMostRounds = 50;

// The template and the round count are checked before NewRoom writes anything. The creator becomes
// a participant before the commands run, and the save comes last because the row from NewRoom
// knows nothing of what they changed.
MultiplayerRoomResponse CreateRoom(Call& call, const RequestMultiplayerCreateRoom& request) {
  const auto found =
      std::ranges::find(kRoomTemplates, request.RoomTemplateName, &RoomTemplate::Name);
  if (found == std::end(kRoomTemplates)) NotFound("There is no such room template");
  int maxRounds = kDefaultMaxRounds;
  for (const KeyValue& pair : request.InitEngineParameters.ClientParameters) {
    if (pair.Key != "maxRounds") continue;
    try {
      // Throws both for text that does not start with a number and for one too large for an int;
      // the handler below refuses both alike.
      maxRounds = std::stoi(pair.Text());
    } catch (const std::exception&) {
      throw Refusal("bad request", "maxRounds is not a number");
    }
  }
  if (maxRounds < 1 || maxRounds > kMostRounds)
    throw Refusal("bad request", "maxRounds is out of range");
  // The checked round count goes to the server parameters as text, "3" if the client named none.
  // What the client sent stays unchanged among the client parameters.
  Room room = NewRoom(call, std::string(found->Name), std::string(found->GameType),
                      request.InitEngineParameters.ClientParameters,
                      {{"maxRounds", std::to_string(maxRounds)}});
  AddParticipant(call, room, call.UserId, call.UserId);
  Invite(call, room, request.Invitees);
  ApplyCommands(call, room, request.Commands, call.UserId, call.UserId);
  SaveRoom(call, room);
  return Answer(call, room);
}

// Only a player who is in the room may invite. The room is saved even when no commands came, so
// the version and update time also move for a request that only invites.
MultiplayerRoomResponse InviteToRoom(Call& call, const RequestMultiplayerInviteToRoom& request) {
  Room room = LoadRoom(call, request.RoomId);
  RequireParticipant(call, room);
  Invite(call, room, request.Invitees);
  ApplyCommands(call, room, request.Commands, call.UserId, call.UserId);
  SaveRoom(call, room);
  return Answer(call, room);
}

bool IsInvited(Call& call, const std::string& roomId, std::int64_t userId) {
  return call.Db.Exists("SELECT 1 FROM room_invites WHERE room_id = ? AND invitee = ?",
                        {roomId, userId});
}

// Whether the player is or was in the room, or invoked anything in it (a decline does): the
// room's state is shown to such players only.
bool HasTakenPart(Call& call, Room& room, std::int64_t userId) {
  // A row is enough here, present or not, since those who left may still see the room.
  if (ParticipantOf(call, room, userId)) return true;
  // Players who never joined have no row and can be found only by what they invoked.
  return std::ranges::any_of(InvocationsOf(room), [&](const Json& invocation) {
    const auto* invoker = invocation.as_object().if_contains("participantUserId");
    return invoker && invoker->is_int64() && invoker->as_int64() == userId;
  });
}

// The answer of the first time, once more, for a request that was applied before.
MultiplayerRoomResponse AnswerAgain(Call& call, Room& room) {
  if (!HasTakenPart(call, room, call.UserId))
    throw Refusal(ServerError::kWrongUser, "Not in that room");
  return Answer(call, room);
}

MultiplayerRoomResponse DeclineInvite(Call& call,
                                      const RequestMultiplayerDeclineRoomInvite& request) {
  Room room = LoadRoom(call, request.RoomId);
  // Without a pending invitation this is taken for a repeat of a decline: the room is sent once
  // more, to those who took part, and the commands do not run again.
  if (!IsInvited(call, room.Id, call.UserId)) return AnswerAgain(call, room);
  call.Db.Execute("DELETE FROM room_invites WHERE room_id = ? AND invitee = ?",
                  {room.Id, call.UserId});
  ApplyCommands(call, room, request.Commands, call.UserId, call.UserId);
  SaveRoom(call, room);
  return Answer(call, room);
}

MultiplayerRoomResponse JoinRoom(Call& call, const RequestMultiplayerJoinRoom& request) {
  Room room = LoadRoom(call, request.RoomId);
  // This comes before the check for an invitation, because the first join used that up. A repeated
  // join thus gets the room again, without its commands running twice.
  if (IsPresent(call, room, call.UserId)) return Answer(call, room);
  if (!IsInvited(call, room.Id, call.UserId))
    throw Refusal(ServerError::kWrongUser, "Not invited to that room");
  // Refused before the invitation is deleted.
  if (room.Status == kFinished) throw Refusal("room finished", "That game is over");
  call.Db.Execute("DELETE FROM room_invites WHERE room_id = ? AND invitee = ?",
                  {room.Id, call.UserId});
  // The player is added first, so that the commands run for someone who is already in the room.
  AddParticipant(call, room, call.UserId, call.UserId);
  ApplyCommands(call, room, request.Commands, call.UserId, call.UserId);
  SaveRoom(call, room);
  return Answer(call, room);
}

MultiplayerRoomResponse LeaveRoom(Call& call, const RequestMultiplayerLeaveRoom& request) {
  Room room = LoadRoom(call, request.RoomId);
  if (!IsPresent(call, room, call.UserId)) return AnswerAgain(call, room);
  // The commands go first, while the player still counts as present; removing them earlier would
  // change what the engine finds.
  ApplyCommands(call, room, request.Commands, call.UserId, call.UserId);
  RemoveParticipant(call, room, call.UserId);
  SaveRoom(call, room);
  return Answer(call, room);
}

// False for a request that was applied before, whose answer never arrived. A client sends a
// request again only while it has no answer, and it sends a player's next ones after it: a
// replay comes before a few more of the player's requests at most. So the player's latest
// kRoomRequestsKept are kept, and those before them go, a player's at a time, as their ids
// grow.
bool FirstTime(Call& call) {
  const std::string id = call.Track(kRequestIdTrack);
  // A request without an id cannot be recognised when it comes again, so it always counts as new.
  if (id.empty()) return true;
  // RETURNING gives a row only if one was inserted. If this player's id is there already, nothing
  // comes back, and the request is a repeat.
  const auto kept = call.Db.QueryValue(
      "INSERT INTO room_requests VALUES(?, ?) ON CONFLICT (user_id, request_id) DO NOTHING "
      "RETURNING rowid",
      {call.UserId, id});
  if (!kept) return false;
  // Row ids are shared by all players, so pruning falls to whoever's insert hits a multiple and
  // spares the other requests its cost.
  if (kept->Int() % kRoomRequestsPrunedEvery == 0) {
    // The inner query finds the oldest row to keep. If three were kept, rows 10, 20, 30 and 40
    // would give 20 at offset 2, and only 10 would go. A player with fewer rows gets null there,
    // the comparison is not true, and nothing is deleted.
    call.Db.Execute(
        "DELETE FROM room_requests WHERE user_id = ? AND rowid < (SELECT rowid FROM "
        "room_requests WHERE user_id = ? ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
        {call.UserId, call.UserId, kRoomRequestsKept - 1});
  }
  return true;
}

MultiplayerRoomResponse InvokeEngineCommands(
    Call& call, const RequestMultiplayerInvokeEngineCommands& request) {
  Room room = LoadRoom(call, request.RoomId);
  RequireParticipant(call, room);
  // A repeat gets the room as it is now, and its commands are not applied again. The check comes
  // after RequireParticipant, so a request from outside the room records no id.
  if (!FirstTime(call)) return Answer(call, room);
  // A finished game still takes each player's end-of-game data, and nothing else.
  const bool onlyEndStates = std::ranges::all_of(
      request.Commands,
      [](const EngineCommand& command) { return command.Command == "set_player_end_state"; });
  if (room.Status == kFinished && !onlyEndStates)
    throw Refusal("room finished", "That room is finished");
  // The participant id is checked while the arguments are evaluated, so a refusal comes before any
  // command has run.
  ApplyCommands(call, room, request.Commands, call.UserId,
                ParticipantIdOf(call, request.ParticipantId));
  SaveRoom(call, room);
  return Answer(call, room);
}

// Differs from PeekMatchmaking in the last argument, false here and true there, and in accepting a
// participant id, which must be the player's own.
MatchmakingResponse StartMatchmaking(Call& call, const RequestStartMatchmaking& request) {
  return Matchmake(call, ParticipantIdOf(call, request.ParticipantId),
                   request.MatchmakerTemplateName, request.MatchmakerParameters, false);
}

// A join that brings commands changes the room; one without them changes it only for a player
// who is new to it.
Begins BeginsMatchmaking(const RequestStartMatchmaking& request) {
  // Missing parameters count as no commands.
  return request.MatchmakerParameters && !request.MatchmakerParameters->Commands.empty()
             ? Begins::AsWriter
             : Begins::AsReader;
}

MatchmakingResponse PeekMatchmaking(Call& call, const RequestPeekMatchmaking& request) {
  return Matchmake(call, call.UserId, request.MatchmakerTemplateName, request.MatchmakerParameters,
                   true);
}

// Three lists: rooms the player is in, invitations received and invitations sent, each cut at
// kMaxRoomsListed. Every room goes through LoadRoom, so it is advanced before it is shown, and
// each record is built before KeepParsed empties the room.
MultiplayerRefreshResponse Refresh(Call& call, const RequestMultiplayerRefresh&) {
  MultiplayerRefreshResponse response;
  // When there are more rooms than the limit, those joined first are listed.
  for (const Row& row : call.Db.Query("SELECT room_id FROM room_participants WHERE user_id = ? AND "
                                      "present = 1 ORDER BY joined "
                                      "LIMIT ?",
                                      {call.UserId, kMaxRoomsListed})) {
    Room room = LoadRoom(call, row[0].Text());
    response.Rooms.push_back(RecordOf(call, room));
    KeepParsed(room);
  }
  for (const Row& row : call.Db.Query(
           "SELECT room_id, inviter FROM room_invites WHERE invitee = ? ORDER BY room_id LIMIT ?",
           {call.UserId, kMaxRoomsListed})) {
    Room room = LoadRoom(call, row[0].Text());
    // An invitation's row holds no time, so the room's creation time stands in for it in the
    // inviter's record.
    response.ReceivedInvites.push_back(
        {RecordOf(call, room),
         ParticipantRecordOf(call, row[1].Int(), row[1].Int(), room.Created)});
    KeepParsed(room);
  }
  for (const Row& row : call.Db.Query(
           "SELECT room_id, invitee FROM room_invites WHERE inviter = ? ORDER BY room_id LIMIT ?",
           {call.UserId, kMaxRoomsListed})) {
    // A room comes up once for each player invited to it. KeepParsed after each turn can spare the
    // next one the parse, as the text is still the same.
    Room room = LoadRoom(call, row[0].Text());
    response.SentInvites.push_back(
        {RecordOf(call, room),
         ParticipantRecordOf(call, row[1].Int(), row[1].Int(), room.Created)});
    KeepParsed(room);
  }
  response.CacheKey = "MultiplayerRefreshResponse";
  return response;
}

}  // namespace

}  // namespace tessary::server::rooms

namespace tessary::server {

// The tables are made before the routes, whose handlers query them. StartMatchmaking gets a
// function in place of a fixed mode, because its request decides whether it begins as a writer;
// the last two leave the mode to Route's default.
void AddRooms(Api& api) {
  rooms::CreateTables(api.Db());
  // Those that change a room, which many players share.
  constexpr Begins kWriter = Begins::AsWriter;
  api.Route<orbell::RequestMultiplayerCreateRoom>(rooms::CreateRoom, kWriter);
  api.Route<orbell::RequestMultiplayerInviteToRoom>(rooms::InviteToRoom, kWriter);
  api.Route<orbell::RequestMultiplayerDeclineRoomInvite>(rooms::DeclineInvite, kWriter);
  api.Route<orbell::RequestMultiplayerJoinRoom>(rooms::JoinRoom, kWriter);
  api.Route<orbell::RequestMultiplayerLeaveRoom>(rooms::LeaveRoom, kWriter);
  api.Route<orbell::RequestMultiplayerInvokeEngineCommands>(rooms::InvokeEngineCommands, kWriter);
  api.Route<orbell::RequestStartMatchmaking>(rooms::StartMatchmaking, rooms::BeginsMatchmaking);
  api.Route<orbell::RequestPeekMatchmaking>(rooms::PeekMatchmaking);
  api.Route<orbell::RequestMultiplayerRefresh>(rooms::Refresh);
}

}  // namespace tessary::server
