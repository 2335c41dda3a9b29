// The engines that run the rooms: the rules of round-based games, live and against a recording,
// and of the event rooms that happenings, competitions and leagues use.
#include <fmt/format.h>

#include <algorithm>

#include "backend/connector/errors.h"
#include "platform/core/text/bytes.h"
#include "server/areas/rooms.h"

namespace tessary::server::rooms {

using namespace orbell;

namespace {

// How long a round stays open. SetRound adds it to the request's time to get "timeoutAt", so the
// 24 hours begin anew whenever a round is set.
constexpr auto kRoundTime = std::chrono::hours(24);

// An empty payload becomes JSON null, which IntOf reads as 0 for any key, so most rules need no
// check of their own for it. An array or a bare value is refused, so a dictionary is either null
// or an object from here on.
Json ParsedPayload(const std::string& text) {
  if (text.empty()) return nullptr;
  try {
    const Json parsed = ParseJson(text);
    if (!parsed.is_object()) throw Refusal("bad request", "A command's payload is not an object");
    return parsed;
  } catch (const DataError&) {
    throw Refusal("bad request", "A command's payload is not JSON");
  }
}

// Decodes only to check: what is kept in the stack and in "byteState" is the base64 text itself.
// No bytes give null.
Json BytesOf(const std::string& base64) {
  if (base64.empty()) return nullptr;
  try {
    FromBase64(base64);
  } catch (const std::exception&) {
    throw Refusal("bad request", "A command's bytes are not base64");
  }
  return Json(base64);
}

// Never fails: a null object, an absent key and a value that is not a number all read as 0, so
// callers cannot tell these from a real 0. A fraction is cut toward zero, 2.9 to 2.
std::int64_t IntOf(const Json& object, std::string_view key) {
  if (!object.is_object()) return 0;
  const auto* value = object.as_object().if_contains(key);
  if (!value) return 0;
  if (value->is_int64()) return value->as_int64();
  if (value->is_uint64()) return static_cast<std::int64_t>(value->as_uint64());
  if (value->is_double()) return static_cast<std::int64_t>(value->as_double());
  return 0;
}

struct Invocation {
  std::string Command;
  Json Dictionary;
  std::int64_t Invoker = 0;
};

// A copy of what the round rules need, in stack order. It does not follow the room: invocations
// added afterwards show only in a new call.
std::vector<Invocation> History(Room& room) {
  std::vector<Invocation> history;
  for (const Json& item : InvocationsOf(room)) {
    const JsonObject& object = item.as_object();
    history.push_back({std::string(object.at("command").as_string()),
                       object.at("dictionaryPayload"), IntOf(item, "participantUserId")});
  }
  return history;
}

// Round-based games.

bool Left(const Invocation& invocation, std::int64_t user) {
  // Someone who resigns or declines is the sender of the command, but a timeout is added with
  // invoker -1 and names its player in the payload.
  if (invocation.Command == "resign" || invocation.Command == "decline_game")
    return invocation.Invoker == user;
  return invocation.Command == "timeout_round_player" &&
         IntOf(invocation.Dictionary, "userId") == user;
}

// Everyone the game waits for, each once: first those who joined, then those invited, whether or
// not they have joined. If 7 joins and invites 8 and 9, the players are 7, 8 and 9, and a round
// stays open for 8 until they submit or leave.
std::vector<std::int64_t> Players(const std::vector<Invocation>& history) {
  std::vector<std::int64_t> players;
  const auto add = [&](std::int64_t id) {
    if (std::ranges::find(players, id) == players.end()) players.push_back(id);
  };
  for (const Invocation& invocation : history) {
    if (invocation.Command == "join_game") add(invocation.Invoker);
  }
  for (const Invocation& invocation : history) {
    if (invocation.Command != "invite_to_game" || !invocation.Dictionary.is_object()) continue;
    const auto* invitees = invocation.Dictionary.as_object().if_contains("invitees");
    if (!invitees || !invitees->is_array()) continue;
    for (const Json& id : invitees->as_array()) {
      if (id.is_int64()) add(id.as_int64());
    }
  }
  return players;
}

// Leaving is final: one matching entry anywhere in the history takes a player out, and a later
// "join_game" does not bring them back.
std::vector<std::int64_t> ActivePlayers(const std::vector<Invocation>& history) {
  std::vector<std::int64_t> active;
  for (const std::int64_t player : Players(history)) {
    if (std::ranges::none_of(history, [&](const Invocation& i) { return Left(i, player); }))
      active.push_back(player);
  }
  return active;
}

// A later round counts for the earlier ones too: a player who has submitted round 2 is also done
// with rounds 0 and 1. A submission without "roundIndex" reads as round 0.
bool HasSubmitted(const std::vector<Invocation>& history, std::int64_t user, std::int64_t round) {
  return std::ranges::any_of(history, [&](const Invocation& i) {
    return i.Command == "submit_round" && i.Invoker == user &&
           IntOf(i.Dictionary, "roundIndex") >= round;
  });
}

// Falls back to 3 where the parameter is absent or does not begin with a number.
int MaxRounds(const Room& room) {
  try {
    return std::stoi(ServerParameter(room, "maxRounds").value_or("3"));
  } catch (const std::exception&) {
    return 3;
  }
}

// GenericStateOf returns a copy, so the changed state must be written back. Its other members are
// kept.
void SetRound(Call& call, Room& room, std::int64_t round) {
  JsonObject state = GenericStateOf(room);
  state["currentRoundIndex"] = round;
  state["timeoutAt"] = (call.Now + TimeSpan(kRoundTime)).ToUnixMilliseconds();
  SetGenericState(room, std::move(state));
}

// Works from the stack alone, so the command or timeouts that prompted the call must have been
// added before it.
void CheckRounds(Call& call, Room& room) {
  const auto history = History(room);
  const auto active = ActivePlayers(history);
  // With at most one player left the game is over, whatever the round. This also keeps an empty
  // list from all_of below, which would be true for it.
  if (active.size() <= 1) {
    room.Status = kFinished;
    return;
  }
  const std::int64_t round = IntOf(GenericStateOf(room), "currentRoundIndex");
  const bool done =
      std::ranges::all_of(active, [&](std::int64_t p) { return HasSubmitted(history, p, round); });
  if (!done) return;
  // Rounds count from 0: with "maxRounds" 3, finishing round 0 or 1 opens the next, and finishing
  // round 2 ends the game, as 2 + 1 is not below 3.
  if (round + 1 < MaxRounds(room)) {
    SetRound(call, room, round + 1);
  } else {
    room.Status = kFinished;
  }
}

void RoundBased(Call& call, Room& room, const std::string& command, std::int64_t invoker) {
  // An empty generic state marks a game that has not begun, so its first command, whatever it is,
  // opens round 0 and starts the clock.
  if (GenericStateOf(room).empty()) SetRound(call, room, 0);
  if (command == "join_game") {
    JsonObject& state = ParticipantStateOf(room, invoker, invoker);
    // The last invocation is this very join, because RunEngine adds the command to the stack
    // before it calls the engine.
    state["byteState"] = InvocationsOf(room).back().as_object()["bytePayload"];
  }
  if (command == "submit_round" || command == "resign" || command == "decline_game")
    CheckRounds(call, room);
  // Runs for any command that finds or leaves the room finished, so a quality submitted after the
  // last round can still count. Players already recorded for the room are skipped by the insert.
  if (room.Status == kFinished) KeepRecordings(call, room);
}

// Only the live player's commands come through here. The matchmaker adds the recorded ones
// straight to the stack, so they do not move the round.
void Recorded(Call&, Room& room, const std::string& command, std::int64_t invoker) {
  if (command == "join_game") {
    JsonObject& state = ParticipantStateOf(room, invoker, invoker);
    state["byteState"] = InvocationsOf(room).back().as_object()["bytePayload"];
  } else if (command == "submit_round") {
    JsonObject state = GenericStateOf(room);
    // Counts submissions and does not look at their "roundIndex". With "maxRounds" 3 the index
    // goes 1, 2, 3 and the third submission finishes the room, so here the index ends at 3, not at
    // 2.
    const std::int64_t round = IntOf(state, "currentRoundIndex") + 1;
    state["currentRoundIndex"] = round;
    SetGenericState(room, std::move(state));
    if (round >= MaxRounds(room)) room.Status = kFinished;
  } else if (command == "resign") {
    room.Status = kFinished;
  }
}

// Competition rooms. "add_score" adds to the participant's total and to the invoker's share of
// it in the room's "scoreBoard"; "update_participant_invoker_state" keeps each invoker's state in
// the participant's "statePerInvoker". A clan is one participant whose members are the invokers.

constexpr std::int64_t kMostCompetitionScore = std::int64_t{1} << 53;

void Competition(Call& call, Room& room, const std::string& name, std::int64_t invoker,
                 std::int64_t participantId, const Json& dictionary) {
  // A player scores and keeps a state only for the participant they joined as.
  const auto own = ParticipantOf(call, room, invoker);
  // Checked before either command changes anything. Someone who has not joined the room is refused
  // as well.
  if (!own || own->ParticipantId != participantId)
    throw Refusal(ServerError::kWrongUser, "That is not the participant you joined as");
  const std::string participant = std::to_string(participantId);
  const std::string member = std::to_string(invoker);
  if (name == "add_score") {
    // A payload without "score" adds 0, and then only the update times change. Negative scores are
    // allowed and lower the total.
    const std::int64_t score = IntOf(dictionary, "score");
    if (score < -kMostCompetitionScore || score > kMostCompetitionScore)
      throw Refusal("bad request", "The score is out of range");
    const std::int64_t now = NowMillis(call);
    // Changed where it stands: the board holds every participant, and a copy cost more than the
    // change.
    Json& generic = room.State["dictionaryState"];
    // Each level is made when it is absent or of another kind, so the first score of a room builds
    // the whole path, while members beside it, such as the event's times, stay.
    if (!generic.is_object()) generic = JsonObject();
    Json& board = generic.as_object()["scoreBoard"];
    if (!board.is_object()) board = JsonObject{{"scores", JsonObject()}};
    Json& scores = board.as_object()["scores"];
    if (!scores.is_object()) scores = JsonObject();
    Json& entry = scores.as_object()[participant];
    if (!entry.is_object())
      entry = JsonObject{{"participantId", participantId},
                         {"totalScore", 0},
                         {"invokerScores", JsonObject()},
                         {"lastUpdatedUtcMs", now}};
    JsonObject& total = entry.as_object();
    // Both numbers lie within 2^53 either way, so their sum fits in 64 bits before it is clamped.
    // If members 7 and 8 of clan 50 add 5 and 3, the clan's total is 8 and the shares are 5 and 3.
    // Total and share are clamped separately, so at the limit they need not agree.
    const std::int64_t sum = std::clamp(IntOf(total, "totalScore") + score, -kMostCompetitionScore,
                                        kMostCompetitionScore);
    total["totalScore"] = sum;
    total["lastUpdatedUtcMs"] = now;
    if (!total["invokerScores"].is_object()) total["invokerScores"] = JsonObject();
    Json& share = total["invokerScores"].as_object()[member];
    const std::int64_t before = IntOf(share, "score");
    share = JsonObject{
        {"invokerId", invoker},
        {"score", std::clamp(before + score, -kMostCompetitionScore, kMostCompetitionScore)},
        {"lastUpdatedUtcMs", now}};
  } else if (name == "update_participant_invoker_state") {
    if (!dictionary.is_object()) throw Refusal("bad request", "The state is missing");
    // Keyed by the participant, so all members of a clan write into one state and are told apart
    // by their entry in "statePerInvoker".
    JsonObject& state = ParticipantStateOf(room, participantId, participantId);
    Json& generic = state["dictionaryState"];
    if (!generic.is_object()) generic = JsonObject{{"statePerInvoker", JsonObject()}};
    Json& perInvoker = generic.as_object()["statePerInvoker"];
    if (!perInvoker.is_object()) perInvoker = JsonObject();
    // Replaces this member's entry whole, without merging; the other members' entries stay.
    perInvoker.as_object()[member] = dictionary;
  }
}

// Event rooms. A participant's state is keyed by the one who takes part: a clan where one does.

void Event(Call& call, Room& room, const EngineCommand& command, std::int64_t invoker,
           std::int64_t participantId, const Json& dictionary, const Json& bytes) {
  const std::string& name = command.Command;
  // In a competition only these two commands have rules of their own; "update_participant_state"
  // goes on to the common rules below.
  if (room.GameType == "competition" &&
      (name == "add_score" || name == "update_participant_invoker_state")) {
    Competition(call, room, name, invoker, participantId, dictionary);
    return;
  }
  if (name == "update_participant_state" || name == "update_participant_invoker_state") {
    // For member 7 of clan 50, "update_participant_state" writes the state kept under 50, which
    // the clan shares, and the invoker's command writes the one under 7.
    const std::int64_t key = name == "update_participant_state" ? participantId : invoker;
    JsonObject& state = ParticipantStateOf(room, key, participantId);
    // An update sent without bytes sets this to null and so clears what was there.
    state["byteState"] = bytes;
    // A league's update carries the new total, which the leaderboard reads as the score.
    if (room.GameType == "leagues" && dictionary.is_object()) {
      JsonObject generic;
      // Sets the score, where "add_score" below adds to it. The dictionary state is replaced
      // whole, and an update without "totalScore" makes the score 0.
      generic["score"] = IntOf(dictionary, "totalScore");
      state["dictionaryState"] = std::move(generic);
    }
  } else if (name == "add_score") {
    JsonObject& state = ParticipantStateOf(room, participantId, participantId);
    JsonObject generic =
        state["dictionaryState"].is_object() ? state["dictionaryState"].as_object() : JsonObject();
    // Other members of the dictionary state are kept, and an absent score starts from 0: 10 and
    // then 5 give 15.
    generic["score"] = IntOf(generic, "score") + IntOf(dictionary, "score");
    state["dictionaryState"] = std::move(generic);
  }
}

// Decides three things at once: that state updates stay off the stack, that commands go to Event,
// and that AdvanceEngine ends the room by its times. A new event type has to be listed here.
bool IsEventType(const std::string& gameType) {
  return gameType == "event_multiplayer" || gameType == "happenings" || gameType == "competition" ||
         gameType == "leagues";
}

// The commands that only the engine adds.
bool IsEngineOnly(const std::string& command) {
  return command == "timeout_round_player" || command == "ranking_updates";
}

}  // namespace

void RunEngine(Call& call, Room& room, const EngineCommand& command, std::int64_t invoker,
               std::int64_t participantId) {
  // A "timeout_round_player" takes the player it names out of the game. AdvanceEngine adds it
  // through AddInvocation directly and so does not pass this check.
  if (IsEngineOnly(command.Command))
    throw Refusal("bad request", "Only the engine gives that command");
  // Both payloads are checked before the room is touched, so a malformed command adds nothing to
  // the stack.
  const Json dictionary = ParsedPayload(command.GenericPayload);
  const Json bytes = BytesOf(command.Payload);
  // In the round-based types the same two names are ordinary commands and do go on the stack.
  const bool stateOnly =
      IsEventType(room.GameType) && (command.Command == "update_participant_state" ||
                                     command.Command == "update_participant_invoker_state");
  // A state update replaces a state and is not kept on the stack, as clients predict it.
  if (!stateOnly)
    AddInvocation(call, room, command.Command, dictionary, bytes, invoker, participantId);
  // The engines come after the stack is written, as they read the current command back from it. A
  // game type not named here only has its commands recorded.
  if (room.GameType == "round_based") {
    RoundBased(call, room, command.Command, invoker);
  } else if (room.GameType == "recorded_round_based") {
    Recorded(call, room, command.Command, invoker);
  } else if (IsEventType(room.GameType)) {
    Event(call, room, command, invoker, participantId, dictionary, bytes);
  }
}

void AdvanceEngine(Call& call, Room& room) {
  if (room.Status == kFinished) return;
  if (room.GameType == "round_based") {
    const Json* generic = room.State.if_contains("dictionaryState");
    // A "timeoutAt" of 0, or no state yet, means that no deadline runs.
    if (!generic || NowMillis(call) < IntOf(*generic, "timeoutAt") ||
        IntOf(*generic, "timeoutAt") == 0)
      return;
    const JsonObject state = GenericStateOf(room);
    // Taken before any timeout is added, so every player is judged by the same history while the
    // loop lengthens the stack.
    const auto history = History(room);
    const std::int64_t round = IntOf(state, "currentRoundIndex");
    for (const std::int64_t player : ActivePlayers(history)) {
      if (HasSubmitted(history, player, round)) continue;
      AddInvocation(call, room, "timeout_round_player",
                    JsonObject{{"roundIndex", round}, {"userId", player}}, nullptr, -1, -1);
    }
    // Reads the stack anew, so the timeouts just added count. If 7 has submitted and 8 has not, 8
    // is now out, one player is left and the room finishes.
    CheckRounds(call, room);
    if (room.Status != kFinished) SetRound(call, room, round);
  } else if (IsEventType(room.GameType)) {
    // Read where they stand: every request of an event room passes here, and its state and
    // stack hold every participant's part.
    const Json* state = room.State.if_contains("dictionaryState");
    // A time of 0 means none is set, as for an instance that matches no schedule; the room is then
    // not ended by time.
    const std::int64_t endsAt = state ? IntOf(*state, "willEndEventAtUtc") : 0;
    const std::int64_t finishesAt = state ? IntOf(*state, "willFinishAtUtc") : 0;
    // An "end_event" already on the stack, whoever sent it, keeps a second one from being added.
    const bool ended = std::ranges::any_of(InvocationsOf(room), [](const Json& invocation) {
      return invocation.as_object().at("command").as_string() == "end_event";
    });
    if (!ended && endsAt != 0 && NowMillis(call) >= endsAt)
      AddInvocation(call, room, "end_event", nullptr, nullptr, -1, -1);
    // Separate from the end, which leaves time to claim rewards. With a start of 1000, a duration
    // of 500 and a claim time of 200, a request at 1600 only adds "end_event", and one at 1700
    // finishes the room. If nobody called in between, one request does both.
    if (finishesAt != 0 && NowMillis(call) >= finishesAt) room.Status = kFinished;
  }
}

}  // namespace tessary::server::rooms
