#include "backend/multiplayer/room_state_json.h"
#include "backend/multiplayer/rooms_records.h"
#include "backend/multiplayer/state_merge.h"
#include "fuzz/fuzzer.h"
#include "platform/core/support/loop_test.h"

namespace tessary::multiplayer {
namespace {

constexpr std::string_view kHeld =
    R"({"gameMetadata":{"initializationUtcTimeInMilliseconds":5,"serverParameters":{"maxRounds":"3"},)"
    R"("clientParameters":{"eventId":"7-0"}},"dictionaryState":{"currentRoundIndex":1},"byteState":"AQI=",)"
    R"("commandInvocationStack":{"totalInvocations":3,"invocations":[)"
    R"({"command":"join_game","utcTimeInMilliSeconds":100,"dictionaryPayload":null,"bytePayload":"e30=",)"
    R"("participantUserId":1,"participantId":1},)"
    R"({"command":"submit_round","utcTimeInMilliSeconds":200,"dictionaryPayload":{"roundIndex":0,"score":2.5},)"
    R"("bytePayload":null,"participantUserId":1,"participantId":1}]},)"
    R"("participantStates":{"states":[{"userId":1,"participantId":9,"dictionaryState":{"score":5},"byteState":""}]}})";

std::string Seed(std::int64_t latest, std::string_view answerState) {
  orbell::MultiplayerRoomResponse answer;
  answer.Room.emplace();
  answer.Room->Id = "r";
  answer.Room->GameType = "round_based";
  answer.Room->Participants.push_back({.UserId = 1});
  answer.Room->GameState = orbell::MultiplayerGameState{std::string(answerState), "next"};
  return WriteJson(JsonObject{{"held", kHeld}, {"latest", latest}, {"answer", ToJson(answer)}});
}

// A held room's state and a server's answer for it, both damaged, go through the merge and into
// the views that the game reads. The merge either refuses them or gives a state that reads back.
class RoomsFuzz : public LoopTest {};

TEST_F(RoomsFuzz, AHeldStateAndAnAnswerMergeOrAreRefused) {
  Fuzz({Seed(200, kHeld), Seed(0, kHeld), Seed(150, R"({"commandInvocationStack":null})")}, 200,
       [](const std::string& input) {
         MultiplayerGameStateUtils::ClearCache();
         orbell::MultiplayerRoom held, answered;
         try {
           const Json parsed = ParseJson(input);
           held.Id = "r";
           held.GameState = orbell::MultiplayerGameState{
               TryGetMember<std::string>(parsed, "held").value_or(""), "held"};
           held.LatestCommandInvocationTimestamp =
               TryGetMember<std::int64_t>(parsed, "latest").value_or(0);
           const auto answer = TryGetMember<orbell::MultiplayerRoomResponse>(parsed, "answer");
           if (!answer || !answer->Room) return;
           answered = *answer->Room;
           MultiplayerGameStateMerge::MergeRoomStates(held, answered);
         } catch (const DataError&) {
           return;
         }
         if (!answered.GameState || answered.GameState->JsonText.empty()) return;
         std::optional<RoomFromOrbellConnector> view;
         try {
           view.emplace(answered);
         } catch (const DataError&) {
           return;  // a time that no clock can show
         }
         try {
           const GameStatePtr state = view->GameState();
           EXPECT_EQ(TextJsonMultiplayerGameState::FromJson(answered.GameState->JsonText)->ToJson(),
                     TextJsonMultiplayerGameState(*state).ToJson());
           for (const auto& participant : state->ParticipantStates()->GetAllParticipantState())
             participant->GenericState()->GetPayloadDictionary();
         } catch (const DataError&) {
           // Only an answer that had nothing to merge into keeps its own, perhaps damaged, text.
           EXPECT_TRUE(held.GameState->JsonText.empty());
         }
         orbell::MultiplayerRefreshResponse refresh;
         refresh.Rooms.push_back(answered);
         EXPECT_EQ(RefreshResult(refresh).Rooms.size(), 1u);
       });
}

}  // namespace
}  // namespace tessary::multiplayer
