// The rooms that players share. The server runs each room's engine and is the authority on it:
// a room's state is kept whole, as the JSON text that clients read, and every answer carries it
// whole with all participants. Invocation times rise strictly within a room.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/connector/records/multiplayer_records.h"
#include "platform/core/data/json.h"
#include "server/core/api.h"

namespace tessary::server::rooms {

inline constexpr std::string_view kFinished = "finished";
inline constexpr std::string_view kOpen = "open";
inline constexpr std::size_t kMaxCommands = 20;
inline constexpr std::size_t kMaxPayloadBytes = 64 * 1024;
inline constexpr std::size_t kMaxInvitees = 20;
inline constexpr int kMaxRoomsListed = 100;
inline constexpr std::size_t kMaxInvocationsKept = 500;
// The ids of a player's latest engine requests that are kept, so that a request sent again is
// applied once; the older ones are let go once in so many new ones of all players.
inline constexpr std::int64_t kRoomRequestsKept = 500;
inline constexpr std::int64_t kRoomRequestsPrunedEvery = 50;

struct Participant {
  std::int64_t UserId = 0;
  std::int64_t ParticipantId = 0;
  bool Present = true;
  std::int64_t Timestamp = 0;
};

// One room as the engines change it.
struct Room {
  std::string Id;
  std::string Template;
  std::string GameType;
  std::string Status;
  std::string MatchKey;
  std::int64_t Capacity = 0;
  std::int64_t Created = 0;
  std::int64_t Updated = 0;
  std::int64_t Version = 0;
  std::int64_t LatestInvocation = 0;
  std::int64_t StateUpdated = 0;
  JsonObject State;
  // The state's text as last read or written and the version it belongs to, so that an answer
  // of an unchanged room sends it as it stands rather than writing the whole state again.
  std::string StoredState;
  std::int64_t StoredVersion = -1;
  // The participants that this request has looked up, absent ones too, so that a request reads
  // each one once. Adding or removing one forgets it.
  std::vector<std::pair<std::int64_t, std::optional<Participant>>> KnownParticipants;
};

void CreateTables(Database& db);

// Throws a Refusal for a room that does not exist.
Room LoadRoom(Call& call, const std::string& roomId);
std::optional<Room> FindRoom(Call& call, const std::string& roomId);
void SaveRoom(Call& call, Room& room);
// Once a room's answer is made: lets a later request of the room that reads the same state take
// this one's parsed state over rather than parse it again. The room is left without it.
void KeepParsed(Room& room);
// A new room of that game type, without participants; under `id` when one is given.
Room NewRoom(Call& call, std::string templateName, std::string gameType,
             const std::vector<orbell::KeyValue>& clientParameters,
             const std::vector<std::pair<std::string, std::string>>& serverParameters,
             std::string id = {});

std::optional<Participant> ParticipantOf(Call& call, const std::string& roomId,
                                         std::int64_t userId);
// The same, read once per request and room.
std::optional<Participant> ParticipantOf(Call& call, Room& room, std::int64_t userId);
void AddParticipant(Call& call, Room& room, std::int64_t userId, std::int64_t participantId);
void RemoveParticipant(Call& call, Room& room, std::int64_t userId);

// Checks the commands' number and size, then runs them through the room's engine in order.
void ApplyCommands(Call& call, Room& room, const std::vector<orbell::EngineCommand>& commands,
                   std::int64_t invoker, std::int64_t participantId);
// What falls due with time, such as a missed round.
void Advance(Call& call, Room& room);

// The record that clients receive: the whole state and all participants.
orbell::MultiplayerRoom RecordOf(Call& call, const Room& room);
// The same, for the answer of a request: where the request changes the room, the participants
// are read once it is committed, into the record that `place` finds in the answer's JSON.
orbell::MultiplayerRoom AnswerRecordOf(Call& call, const Room& room,
                                       std::function<Json&(Json& answer)> place);
orbell::MultiplayerRoomParticipant ParticipantRecordOf(Call& call, std::int64_t userId,
                                                       std::int64_t participantId,
                                                       std::int64_t timestamp);

// The state's members.
JsonObject& ClientParametersOf(Room& room);
JsonObject& ServerParametersOf(Room& room);
std::optional<std::string> ClientParameter(const Room& room, std::string_view key);
std::optional<std::string> ServerParameter(const Room& room, std::string_view key);
JsonArray& InvocationsOf(Room& room);
// The participant state of that user, made when absent.
JsonObject& ParticipantStateOf(Room& room, std::int64_t userId, std::int64_t participantId);
JsonObject GenericStateOf(const Room& room);
void SetGenericState(Room& room, JsonObject state);
// Adds an invocation whose time is later than every earlier one of the room.
void AddInvocation(Call& call, Room& room, std::string_view command, const Json& dictionary,
                   const Json& bytes, std::int64_t invoker, std::int64_t participantId);
std::int64_t NowMillis(const Call& call);

// Engines, by game type: each applies one command.
void RunEngine(Call& call, Room& room, const orbell::EngineCommand& command, std::int64_t invoker,
               std::int64_t participantId);
void AdvanceEngine(Call& call, Room& room);
// A finished round-based game leaves a recording of each player who gave its quality.
void KeepRecordings(Call& call, const Room& room);

// Matchmaking; the answer lists the assigned room.
orbell::MatchmakingResponse Matchmake(Call& call, std::int64_t participantId,
                                      const std::string& templateName,
                                      const std::optional<orbell::MatchmakerParameters>& parameters,
                                      bool peek);

}  // namespace tessary::server::rooms
