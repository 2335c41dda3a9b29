/*
 * Checks how a room's game state is read from JSON text, written back, cached and merged with a
 * state held before. Small builders make the texts and rooms; the tests hand them to the parser,
 * to room views or to the merge, then read the outcome through the state's interfaces. A merge
 * rewrites the JSON text of the answer it is given and caches the parsed result under the room's
 * id and the answer's hash. That cache outlives a single test, so the fixture empties it.
 */
#include <gtest/gtest.h>

#include "backend/multiplayer/room.h"
#include "backend/multiplayer/room_state_json.h"
#include "backend/multiplayer/state_merge.h"

namespace tessary::multiplayer {
namespace {

using orbell::MultiplayerGameState;
using orbell::MultiplayerRoom;

// Doubled braces are fmt's way to write one literal brace.
std::string Invocation(std::int64_t time, std::string_view command = "move") {
  return fmt::format(
      R"({{"command":"{}","utcTimeInMilliSeconds":{},"dictionaryPayload":null,"bytePayload":null,)"
      R"("participantUserId":7,"participantId":7}})",
      command, time);
}

// The total is given apart from the times, so a text can claim more invocations than it lists. The
// last three parameters are raw JSON, so a byte state must bring its own quotes. Member order and
// spacing matter, because one test compares this text with what ToJson writes.
std::string StateText(int total, std::vector<std::int64_t> times, std::string participants = "[]",
                      std::string dictionary = "null", std::string bytes = "null") {
  std::vector<std::string> items;
  for (const auto time : times) items.push_back(Invocation(time));
  return fmt::format(
      R"({{"gameMetadata":{{"initializationUtcTimeInMilliseconds":null,"serverParameters":{{"maxRounds":"3"}},)"
      R"("clientParameters":{{}}}},"dictionaryState":{},"byteState":{},)"
      R"("commandInvocationStack":{{"totalInvocations":{},"invocations":[{}]}},)"
      R"("participantStates":{{"states":{}}}}})",
      dictionary, bytes, total, fmt::join(items, ","), participants);
}

// The last argument is the time up to which a held room already knows its invocations; a merge
// measures the answer's invocations against it.
MultiplayerRoom RoomWith(std::string id, std::string text, std::string hash,
                         std::int64_t latest = 0) {
  MultiplayerRoom room;
  room.Id = std::move(id);
  room.GameState = MultiplayerGameState{std::move(text), std::move(hash)};
  room.LatestCommandInvocationTimestamp = latest;
  return room;
}

std::vector<std::int64_t> TimesOf(const IMultiplayerGameState& state) {
  std::vector<std::int64_t> times;
  for (const auto& invocation : state.CommandInvocationStack()->GetAllAvailableInvocations())
    times.push_back(invocation->UtcTimeInMilliSeconds());
  return times;
}

class RoomStateTest : public testing::Test {
 protected:
  // Several tests use room "r" with hashes such as "h1" and "h2", so an entry left behind could be
  // served to the next test in place of its own state.
  ~RoomStateTest() override { MultiplayerGameStateUtils::ClearCache(); }
};

TEST_F(RoomStateTest, TheTextReadsAndWritesBackAsItCame) {
  const std::string text = StateText(
      57, {100, 200, 300},
      R"([{"userId":7,"participantId":70,"dictionaryState":{"TimeoutAt":5},"byteState":""}])",
      R"({"currentRoundIndex":1})", R"("AQI=")");
  const auto state = TextJsonMultiplayerGameState::FromJson(text);
  EXPECT_EQ(state->CommandInvocationStack()->AvailableInvocations(), 3);
  EXPECT_EQ(state->CommandInvocationStack()->TotalInvocations(), 57);
  EXPECT_EQ(state->CommandInvocationStack()->GetLastInvocation()->InvokerUserId(), 7);
  const auto participant = state->ParticipantStates()->GetParticipantState(7);
  EXPECT_EQ(participant->ParticipantId(), 70);
  // A payload of no bytes is not an empty one; a dictionary keeps its keys.
  EXPECT_FALSE(participant->State()->Empty());
  EXPECT_TRUE(participant->State()->GetByteArray().empty());
  EXPECT_EQ(participant->GenericState()->GetPayloadDictionary().at("TimeoutAt").as_int64(), 5);
  // AQI= is Base64 for the two bytes 1 and 2.
  EXPECT_EQ(state->State()->GetByteArray(), (Bytes{1, 2}));
  EXPECT_EQ(state->ToJson(), text);
}

struct Deadline {
  std::int64_t TimeoutAt = 0;
  void Describe(Fields& f) { f("TimeoutAt", TimeoutAt); }
};
struct PlainDeadline : Deadline {
  static constexpr GenericPayloadAttribute<PlainDeadline> kGenericPayload{NameFormatting::None};
};
// Carries its base's marking, which is not its own.
struct LaterDeadline : PlainDeadline {};

TEST_F(RoomStateTest, ARecordIsWrittenUnderItsOwnMarkingAndADictionaryKeepsItsKeys) {
  const auto keyOf = [](const auto& value) {
    DictionaryGenericPayload payload;
    payload.SetPayload(value);
    return std::string(payload.GetPayloadDictionary().begin()->key());
  };
  EXPECT_EQ(keyOf(Deadline{5}), "timeoutAt");
  // The extra braces initialise the base class of an aggregate, one more pair for each level of
  // derivation.
  EXPECT_EQ(keyOf(PlainDeadline{{5}}), "TimeoutAt");
  EXPECT_EQ(keyOf(LaterDeadline{{{5}}}), "timeoutAt");
  EXPECT_EQ(keyOf(JsonObject{{"TimeoutAt", 5}}), "TimeoutAt");
  DictionaryGenericPayload payload;
  // The key is written as timeoutAt, so reading must apply the same formatting to find the 5
  // again.
  payload.SetPayload(LaterDeadline{{{5}}});
  EXPECT_EQ(payload.GetPayload<LaterDeadline>().TimeoutAt, 5);
}

TEST_F(RoomStateTest, MissingAndNullMembersReadAsEmpty) {
  const auto state = TextJsonMultiplayerGameState::FromJson(R"({"commandInvocationStack":null})");
  EXPECT_EQ(state->CommandInvocationStack()->TotalInvocations(), 0);
  EXPECT_TRUE(state->State()->Empty());
  EXPECT_TRUE(state->GenericState()->Empty());
  EXPECT_EQ(state->GameMetadata()->ServerParameters()->Get("maxRounds"), std::nullopt);
}

TEST_F(RoomStateTest, DamagedTextsAreRefused) {
  // In turn: a list where an object belongs, a text that breaks off, bytes that are not Base64, a
  // number in place of the invocation list, one user listed twice, and a parameter whose value is
  // not a string.
  for (const std::string text :
       {"[]", "{", R"({"byteState":"%%%"})", R"({"commandInvocationStack":{"invocations":3}})",
        R"({"participantStates":{"states":[{"userId":1},{"userId":1}]}})",
        R"({"gameMetadata":{"serverParameters":{"a":1}}})"})
    EXPECT_THROW(TextJsonMultiplayerGameState::FromJson(text), std::exception) << text;
}

TEST_F(RoomStateTest, TwoRoomsWithTheSameHashKeepTheirOwnStates) {
  const RoomFromOrbellConnector first(RoomWith("a", StateText(1, {100}), "same"));
  const RoomFromOrbellConnector second(RoomWith("b", StateText(2, {100, 200}), "same"));
  EXPECT_EQ(first.GameState()->CommandInvocationStack()->TotalInvocations(), 1);
  EXPECT_EQ(second.GameState()->CommandInvocationStack()->TotalInvocations(), 2);
  // Views of one record share the parsed state; a disposed view reads it again.
  const RoomFromOrbellConnector again(RoomWith("a", StateText(1, {100}), "same"));
  EXPECT_EQ(again.GameState(), first.GameState());
  // Both steps are needed for a new parse: disposing drops the view's own state, and with the
  // cache still filled it would get the shared one back.
  MultiplayerGameStateUtils::ClearCache();
  first.Dispose();
  EXPECT_NE(first.GameState(), again.GameState());
  // A state without a hash is not kept.
  MultiplayerGameStateUtils::CacheGameState("c", "", first.GameState());
  EXPECT_EQ(MultiplayerGameStateUtils::GetCachedGameState("c", ""), nullptr);
}

TEST_F(RoomStateTest, AMergeAddsOnlyNewerInvocations) {
  struct Case {
    std::vector<std::int64_t> Cached;
    std::int64_t Threshold;
    std::vector<std::int64_t> Answer;
    std::vector<std::int64_t> Merged;
    int Total;
  };
  // First case: the held room knows times up to 300, so of 300 and 400 just 400 is added, giving 3
  // + 1 = 4. Second case: the held timestamp is 0, and the answer's two invocations stand alone
  // without the five held ones.
  for (const Case& c : {Case{{100, 200, 300}, 300, {300, 400}, {100, 200, 300, 400}, 4},
                        Case{{1, 2, 3, 4, 5}, 0, {10, 20}, {10, 20}, 2}}) {
    const MultiplayerRoom cached =
        RoomWith("r", StateText(int(c.Cached.size()), c.Cached), "h1", c.Threshold);
    MultiplayerRoom answer = RoomWith("r", StateText(99, c.Answer), "h2");
    MultiplayerGameStateMerge::MergeRoomStates(cached, answer);
    const auto merged = TextJsonMultiplayerGameState::FromJson(answer.GameState->JsonText);
    EXPECT_EQ(TimesOf(*merged), c.Merged);
    EXPECT_EQ(merged->CommandInvocationStack()->TotalInvocations(), c.Total);
    // The memo holds the merged state under the answer's hash, for this room only.
    EXPECT_EQ(TimesOf(*MultiplayerGameStateUtils::GetCachedGameState("r", "h2")), c.Merged);
    EXPECT_EQ(MultiplayerGameStateUtils::GetCachedGameState("other", "h2"), nullptr);
  }
}

TEST_F(RoomStateTest, AMergeKeepsWhatTheAnswerLeavesOut) {
  const std::string cachedStates =
      R"([{"userId":1,"participantId":11,"dictionaryState":{"a":1},"byteState":"AQ=="},)"
      R"({"userId":2,"participantId":22,"dictionaryState":{"b":2},"byteState":"Ag=="},)"
      R"({"userId":3,"participantId":33,"dictionaryState":null,"byteState":null}])";
  const MultiplayerRoom cached =
      RoomWith("r", StateText(0, {}, cachedStates, R"({"round":1})", R"("BQ==")"), "h1");
  // The answer has no room state, new bytes but no dictionary for user 2, a new user 4, and
  // nothing on users 1 and 3.
  MultiplayerRoom answer = RoomWith(
      "r",
      StateText(0, {},
                R"([{"userId":2,"participantId":22,"dictionaryState":null,"byteState":"CQ=="},)"
                R"({"userId":4,"participantId":44,"dictionaryState":{"d":4},"byteState":null}])"),
      "h2");
  MultiplayerGameStateMerge::MergeRoomStates(cached, answer);
  const auto merged = TextJsonMultiplayerGameState::FromJson(answer.GameState->JsonText);
  EXPECT_EQ(merged->State()->GetByteArray(), Bytes{5});
  EXPECT_EQ(merged->GenericState()->GetPayloadDictionary().at("round").as_int64(), 1);
  const auto two = merged->ParticipantStates()->GetParticipantState(2);
  // Bytes and dictionary are merged separately: CQ== from the answer gives 9, while b = 2 stays
  // from the held state.
  EXPECT_EQ(two->State()->GetByteArray(), Bytes{9});
  EXPECT_EQ(two->GenericState()->GetPayloadDictionary().at("b").as_int64(), 2);
  // A clan's participant id survives the merge, also for a participant the held state lacked.
  EXPECT_EQ(two->ParticipantId(), 22);
  EXPECT_EQ(merged->ParticipantStates()->GetParticipantState(4)->ParticipantId(), 44);
  EXPECT_EQ(merged->ParticipantStates()->GetParticipantState(1)->State()->GetByteArray(), Bytes{1});
  EXPECT_EQ(merged->ParticipantStates()->GetAllParticipantState().size(), 4u);
}

TEST_F(RoomStateTest, RepeatedMergesDoNotStackUp) {
  MultiplayerRoom held = RoomWith("r", StateText(1, {1}), "v0", 1);
  for (int version = 1; version <= 200; ++version) {
    MultiplayerRoom answer =
        RoomWith("r", StateText(1, {version + 1}), fmt::format("v{}", version));
    MultiplayerGameStateMerge::MergeRoomStates(held, answer);
    // RoomWith leaves the timestamp at 0. Left so, the next round would merge from a held room
    // that knows no times, and the invocations gathered so far would not be carried over.
    answer.LatestCommandInvocationTimestamp = version + 1;
    held = answer;
  }
  const auto state = MultiplayerGameStateUtils::GetCachedGameState("r", "v200");
  // Round n brings one invocation at time n + 1, just above the held timestamp n, so 200 rounds
  // add 200 to the first one.
  EXPECT_EQ(state->CommandInvocationStack()->AvailableInvocations(), 201);
  // Plain members, not a wrapper over the previous merge.
  EXPECT_EQ(dynamic_cast<const WrappedMutableCommandInvocationStack*>(
                state->CommandInvocationStack().get()),
            nullptr);
  // The 200 merges used 200 different hashes for one room, so a newer state takes the place of the
  // older entry.
  EXPECT_EQ(MultiplayerGameStateUtils::CachedCount(), 1u);
}

TEST_F(RoomStateTest, AnAnswerWithoutStateIsLeftAsItCame) {
  const MultiplayerRoom cached = RoomWith("r", StateText(1, {1}), "h1", 1);
  MultiplayerRoom answer;
  answer.Id = "r";
  MultiplayerGameStateMerge::MergeRoomStates(cached, answer);
  EXPECT_FALSE(answer.GameState.has_value());
  MultiplayerRoom broken = RoomWith("r", "{not json", "h3");
  // The text of the answer must still be as it came after the failure, so the merge has to parse
  // before it writes.
  EXPECT_THROW(MultiplayerGameStateMerge::MergeRoomStates(cached, broken), std::exception);
  EXPECT_EQ(broken.GameState->JsonText, "{not json");
}

}  // namespace
}  // namespace tessary::multiplayer
