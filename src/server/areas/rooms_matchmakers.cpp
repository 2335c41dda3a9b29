// The matchmakers, which put a player into a room: one room per happening instance, language and
// namespace; event and league rooms filled up to their size; two players of one pool; and a
// recorded game of about the quality asked for.
#include <fmt/format.h>

#include <charconv>

#include "backend/connector/errors.h"
#include "backend/connector/records/happenings_records.h"
#include "platform/core/text/bytes.h"
#include "server/areas/happening_schedules.h"
#include "server/areas/rooms.h"

namespace tessary::server::rooms {

using namespace orbell;

namespace {

constexpr std::size_t kHappeningRoomSize = 50;
constexpr std::int64_t kLargestEvent = 100;
constexpr std::size_t kMostTemplates = 10;
constexpr int kRecordingsSearched = 50;

using Parameters = std::vector<KeyValue>;

std::optional<std::string> Find(const Parameters& parameters, std::string_view key) {
  for (const KeyValue& pair : parameters) {
    if (pair.Key == key) return pair.Text();
  }
  return std::nullopt;
}

std::string Require(const Parameters& parameters, std::string_view key) {
  auto value = Find(parameters, key);
  if (!value || value->empty())
    throw Refusal("bad request", fmt::format("The matchmaker needs {}", key));
  return *value;
}

std::int64_t NumberOf(std::string_view text, std::string_view what) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw Refusal("bad request", fmt::format("{} is not a number", what));
  return value;
}

MatchmakingResponse Assigned(Call& call, Room& room) {
  MatchmakingResponse response;
  response.Status = "done";
  response.RoomId = room.Id;
  response.MatchId = room.Id;
  response.UpdatedRooms.push_back(AnswerRecordOf(
      call, room, [](Json& answer) -> Json& { return answer.at("updatedRooms").at(0); }));
  KeepParsed(room);
  return response;
}

MatchmakingResponse NoRoom(std::string_view status) {
  MatchmakingResponse response;
  response.Status = std::string(status);
  return response;
}

// A room of that key that the participant is in, else one with room for more.
std::optional<Room> RoomToJoin(Call& call, const std::string& key, std::int64_t participantId,
                               std::size_t capacity, bool& member) {
  // The player's own room, or that of the clan they play for.
  const auto mine = call.Db.Query(
      "SELECT r.id, p.user_id FROM rooms r JOIN room_participants p ON p.room_id = r.id WHERE "
      "r.match_key = ? AND (p.user_id = ? OR p.participant_id = ?) AND p.present = 1 AND r.status "
      "<> ? "
      "ORDER BY r.seq, p.user_id LIMIT 50",
      {key, call.UserId, participantId, kFinished});
  if (!mine.empty()) {
    member = std::ranges::any_of(mine, [&](const Row& row) { return row[1].Int() == call.UserId; });
    return LoadRoom(call, mine.front()[0].Text());
  }
  // Two newcomers must not both find no room with places and each open one: they take turns, and
  // under row locks each statement after the lock reads what the one before committed.
  if (call.Db.LocksRows()) call.Db.Query("SELECT pg_advisory_xact_lock(13, hashtext(?))", {key});
  const auto open = call.Db.QueryValue(
      "SELECT r.id FROM rooms r WHERE r.match_key = ? AND r.status <> ? AND (SELECT COUNT(*) FROM "
      "room_participants p WHERE p.room_id = r.id AND p.present = 1) < ? ORDER BY r.seq LIMIT 1",
      {key, kFinished, static_cast<std::int64_t>(capacity)});
  if (!open) return std::nullopt;
  Room room = LoadRoom(call, open->Text());
  // Counted before the room was locked: another may have taken the last place since. The next
  // try reads one snapshot and decides anew.
  if (call.Db.LocksRows() &&
      call.Db.QueryValue("SELECT COUNT(*) FROM room_participants WHERE room_id = ? AND present = 1",
                         {room.Id})
              .value()
              .Int() >= static_cast<std::int64_t>(capacity))
    throw DatabaseBusy("The room filled while it was chosen");
  return room;
}

// The times of a happening instance, "<happening>-<index>", from the happenings' schedules.

void SetEventTimes(Call& call, Room& room, const std::string& instanceId) {
  JsonObject times{
      {"startedEventAtUtc", NowMillis(call)}, {"willEndEventAtUtc", 0}, {"willFinishAtUtc", 0}};
  const auto dash = instanceId.rfind('-');
  if (dash != std::string::npos) {
    try {
      const std::int64_t happening =
          NumberOf(std::string_view(instanceId).substr(0, dash), "happening");
      const std::int64_t index = NumberOf(std::string_view(instanceId).substr(dash + 1), "index");
      for (const HappeningSchedule& schedule : *HappeningSchedules(call)) {
        if (schedule.First.HappeningId != happening) continue;
        const std::int64_t start = schedule.First.StartTimeUtcEpochMs + index * schedule.PeriodMs;
        times["startedEventAtUtc"] = start;
        times["willEndEventAtUtc"] = start + schedule.First.MsDuration;
        times["willFinishAtUtc"] =
            start + schedule.First.MsDuration + schedule.First.MsRewardClaimDuration;
      }
    } catch (const Refusal&) {
      // An id of another form names no schedule; the room then runs until it is ended.
    }
  }
  SetGenericState(room, std::move(times));
}

MatchmakingResponse Join(Call& call, const std::string& key, std::string_view gameType,
                         std::int64_t participantId, std::size_t capacity,
                         const MatchmakerParameters& parameters, Parameters clientParameters,
                         const std::string& instanceId, bool peek) {
  bool member = false;
  std::optional<Room> room = RoomToJoin(call, key, participantId, capacity, member);
  if (peek) return room ? Assigned(call, *room) : NoRoom("done");
  // A newcomer changes the room, or opens one: what a reader found of the rooms with places may
  // be taken by another newcomer meanwhile, so it begins again as a writer.
  if (!member && !call.Db.IsWriter()) throw DatabaseBusy("A newcomer joins as a writer");
  if (!room) {
    // A game event's first room takes the instance's id, by which the game looks for it.
    const bool named =
        gameType == "happenings" && !instanceId.empty() && !FindRoom(call, instanceId);
    room = NewRoom(call, std::string(gameType), std::string(gameType), clientParameters, {},
                   named ? instanceId : std::string());
    room->MatchKey = key;
    room->Capacity = static_cast<std::int64_t>(capacity);
    SetEventTimes(call, *room, instanceId);
  }
  // A member that comes back with nothing to do changes nothing, and the room stays as it is.
  if (member && parameters.Commands.empty()) return Assigned(call, *room);
  if (!member) AddParticipant(call, *room, call.UserId, participantId);
  ApplyCommands(call, *room, parameters.Commands, call.UserId, participantId);
  SaveRoom(call, *room);
  return Assigned(call, *room);
}

// Whether the instance, "<happening>-<index>", is of a happening whose type names a competition.
bool IsCompetition(Call& call, const std::string& instanceId) {
  const auto dash = instanceId.rfind('-');
  if (dash == std::string::npos) return false;
  try {
    const std::int64_t happening =
        NumberOf(std::string_view(instanceId).substr(0, dash), "happening");
    for (const HappeningSchedule& schedule : *HappeningSchedules(call)) {
      if (schedule.First.HappeningId == happening)
        return schedule.First.Type.starts_with("Competitions.");
    }
  } catch (const Refusal&) {
    // An id of another form names no schedule.
  }
  return false;
}

MatchmakingResponse Happenings(Call& call, std::int64_t participantId,
                               const MatchmakerParameters& parameters, bool peek) {
  const std::string instance = Require(parameters.ClientParameters, "happeningsInstanceId");
  const std::string space = Find(parameters.ClientParameters, "namespace").value_or("");
  const std::string locale = Find(parameters.ClientParameters, "locale").value_or("");
  // The live events find their rooms by the event's id, which the join does not send.
  Parameters client = parameters.ClientParameters;
  if (!Find(client, "eventId")) client.push_back({"eventId", instance});
  const std::string_view gameType =
      space.starts_with("competition") || IsCompetition(call, instance) ? "competition"
                                                                        : "happenings";
  return Join(call, fmt::format("happening|{}|{}|{}", instance, locale, space), gameType,
              participantId, kHappeningRoomSize, parameters, client, instance, peek);
}

MatchmakingResponse Sized(Call& call, std::int64_t participantId,
                          const MatchmakerParameters& parameters, std::string_view gameType,
                          bool peek) {
  const std::string eventId = Require(parameters.ClientParameters, "eventId");
  const std::int64_t size = NumberOf(
      Find(parameters.ClientParameters, "maxParticipants").value_or("20"), "maxParticipants");
  if (size < 1 || size > kLargestEvent)
    throw Refusal("bad request", "maxParticipants is out of range");
  return Join(call, fmt::format("{}|{}", gameType, eventId), gameType, participantId,
              static_cast<std::size_t>(size), parameters, parameters.ClientParameters, eventId,
              peek);
}

MatchmakingResponse TwoPlayers(Call& call, const MatchmakerParameters& parameters, bool peek) {
  const std::string pool = Require(parameters.ClientParameters, "poolId");
  const std::string key = fmt::format("pool|{}", pool);
  bool member = false;
  std::optional<Room> room = RoomToJoin(call, key, call.UserId, 2, member);
  if (peek) return room ? Assigned(call, *room) : NoRoom("done");
  // A newcomer changes the room, or opens one: what a reader found of the rooms with places may
  // be taken by another newcomer meanwhile, so it begins again as a writer.
  if (!member && !call.Db.IsWriter()) throw DatabaseBusy("A newcomer joins as a writer");
  if (member) return Assigned(call, *room);
  if (!room) {
    room = NewRoom(call, "round_based", "round_based", parameters.ClientParameters,
                   {{"maxRounds", "3"}});
    room->MatchKey = key;
    room->Capacity = 2;
  }
  AddParticipant(call, *room, call.UserId, call.UserId);
  ApplyCommands(call, *room, parameters.Commands, call.UserId, call.UserId);
  SaveRoom(call, *room);
  return Assigned(call, *room);
}

MatchmakingResponse Recording(Call& call, const MatchmakerParameters& parameters, bool peek) {
  const std::string space = Find(parameters.ClientParameters, "namespace").value_or("");
  std::vector<std::string> templates;
  const std::string names = Require(parameters.ClientParameters, "roomTemplateNames");
  for (std::size_t start = 0; start <= names.size();) {
    const std::size_t comma = std::min(names.find(',', start), names.size());
    templates.push_back(names.substr(start, comma - start));
    start = comma + 1;
  }
  if (templates.size() > kMostTemplates) throw Refusal("bad request", "Too many room templates");
  const Json quality = [&] {
    try {
      return ParseJson(Require(parameters.ClientParameters, "quality"));
    } catch (const DataError&) {
      throw Refusal("bad request", "The quality is not JSON");
    }
  }();
  const std::int64_t desired = TryGetMember<std::int64_t>(quality, "desiredQuality").value_or(0);
  const std::int64_t deviation =
      TryGetMember<std::int64_t>(quality, "maxQualityDeviation").value_or(0);

  std::optional<Row> best;
  for (const Row& row : call.Db.Query("SELECT room_id, user_id, template, rounds, invocations, "
                                      "quality FROM room_recordings WHERE "
                                      "namespace = ? AND user_id <> ? AND quality BETWEEN ? AND ? "
                                      "ORDER BY ABS(quality - ?), room_id "
                                      "LIMIT ?",
                                      {space, call.UserId, desired - deviation, desired + deviation,
                                       desired, kRecordingsSearched})) {
    if (std::ranges::find(templates, row[2].Text()) != templates.end()) {
      best = row;
      break;
    }
  }
  if (!best) return NoRoom("failed");
  if (peek) return NoRoom("done");

  Room room = NewRoom(call, (*best)[2].Text(), "recorded_round_based", parameters.ClientParameters,
                      {{"maxRounds", std::to_string((*best)[3].Int())},
                       {"recordedUserId", std::to_string((*best)[1].Int())}});
  const Json recorded = ParseJson((*best)[4].Text());
  for (const Json& item : recorded.as_array()) {
    const JsonObject& invocation = item.as_object();
    AddInvocation(call, room, invocation.at("command").as_string(),
                  invocation.at("dictionaryPayload"), invocation.at("bytePayload"),
                  (*best)[1].Int(), (*best)[1].Int());
    if (invocation.at("command").as_string() == "join_game")
      ParticipantStateOf(room, (*best)[1].Int(), (*best)[1].Int())["byteState"] =
          invocation.at("bytePayload");
  }
  SetGenericState(room, JsonObject{{"currentRoundIndex", 0}, {"timeoutAt", 0}});
  AddParticipant(call, room, (*best)[1].Int(), (*best)[1].Int());
  RemoveParticipant(call, room, (*best)[1].Int());
  AddParticipant(call, room, call.UserId, call.UserId);
  ApplyCommands(call, room, parameters.Commands, call.UserId, call.UserId);
  SaveRoom(call, room);
  return Assigned(call, room);
}

}  // namespace

void KeepRecordings(Call& call, const Room& room) {
  Room copy = room;
  std::map<std::int64_t, std::optional<std::int64_t>> quality;
  std::set<std::int64_t> unrecorded;
  std::map<std::int64_t, JsonArray> kept;
  for (const Json& item : InvocationsOf(copy)) {
    const JsonObject& invocation = item.as_object();
    const std::int64_t user = invocation.at("participantUserId").to_number<std::int64_t>();
    const std::string command(invocation.at("command").as_string());
    if (command == "do_not_record") unrecorded.insert(user);
    if (command == "submit_quality" && invocation.at("bytePayload").is_string()) {
      const std::string text = BytesToText(FromBase64(invocation.at("bytePayload").as_string()));
      try {
        quality[user] = NumberOf(text, "quality");
      } catch (const Refusal&) {
        continue;
      }
    }
    if (command == "join_game" || command == "submit_round") kept[user].push_back(item);
  }
  const std::string space = ClientParameter(room, "namespace").value_or("");
  for (const auto& [user, value] : quality) {
    if (!value || unrecorded.contains(user)) continue;
    const auto rounds = std::ranges::count_if(kept[user], [](const Json& item) {
      return item.as_object().at("command").as_string() == "submit_round";
    });
    if (rounds == 0) continue;
    call.Db.Execute(
        "INSERT INTO room_recordings VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT (room_id, user_id) DO "
        "NOTHING",
        {room.Id, user, space, room.Template, *value, static_cast<std::int64_t>(rounds),
         WriteJson(kept[user])});
  }
}

MatchmakingResponse Matchmake(Call& call, std::int64_t participantId,
                              const std::string& templateName,
                              const std::optional<MatchmakerParameters>& given, bool peek) {
  const MatchmakerParameters parameters = given.value_or(MatchmakerParameters());
  if (parameters.ClientParameters.size() > 20)
    throw Refusal("bad request", "Too many client parameters");
  if (templateName == "happenings_matchmaker_template")
    return Happenings(call, participantId, parameters, peek);
  if (templateName == "event_matchmaker_template")
    return Sized(call, participantId, parameters, "event_multiplayer", peek);
  if (templateName == "leagues_matchmaker_template")
    return Sized(call, participantId, parameters, "leagues", peek);
  if (templateName == "two_player_matchmaker_template") return TwoPlayers(call, parameters, peek);
  if (templateName == "bucketed_quality_matchmaker") return Recording(call, parameters, peek);
  throw Refusal(ServerError::kEntityNotFound, "There is no such matchmaker");
}

}  // namespace tessary::server::rooms
