#include "backend/multiplayer/async_prediction_handler.h"
#include "backend/multiplayer/room_state_json.h"
#include "backend/multiplayer/rooms_records.h"
#include "backend/multiplayer/round_based_engines.h"
#include "backend/multiplayer/round_based_room.h"
#include "backend/multiplayer/state_merge.h"
#include "backend/multiplayer/support/duel_room.h"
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

// The rooms API of one player, whose moves the prediction shows at once and the server never
// answers.
class PredictingRooms final : public IMultiplayerMethods {
 public:
  const RefreshResult& CurrentRefreshResult() const override { return Current; }
  void OnLogout() override {}
  void StartMatchmaking(const StartMatchmakingParameters&, std::optional<std::int64_t>,
                        ResultCallback<MatchmakingResult>) override {}
  void PeekMatchmaking(const StartMatchmakingParameters&,
                       ResultCallback<MatchmakingResult>) override {}
  void CreateRoom(const CreateRoomParameter&, ResultCallback<RoomPtr>) override {}
  void InviteToRoom(const InviteToRoomParameter&, ResultCallback<RoomPtr>) override {}
  void DeclineInviteToRoom(const DeclineInviteToRoomParameter& parameter,
                           ResultCallback<RoomPtr>) override {
    Predict([&] { return _handler.DeclineInviteToRoom(Current, parameter); });
  }
  void JoinRoom(const JoinRoomParameter& parameter, ResultCallback<RoomPtr>) override {
    Predict([&] { return _handler.JoinRoom(Current, kSelf, parameter); });
  }
  void LeaveRoom(const LeaveRoomParameter&, ResultCallback<RoomPtr>) override {}
  void InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                            std::optional<std::int64_t>, ResultCallback<RoomPtr>) override {
    Predict([&] { return _handler.InvokeEngineCommands(Current, kSelf, parameter); });
  }
  void Refresh(ResultCallback<RefreshResultPtr>) override {}
  std::int64_t GetSelfUserId() const override { return kSelf; }

  static constexpr std::int64_t kSelf = 1;
  RefreshResult Current;
  bool Predicted = false;

 private:
  // As the rooms API does, a prediction that fails leaves the rooms as they were.
  void Predict(const std::function<RefreshResult()>& prediction) {
    try {
      Current = prediction();
      Predicted = true;
    } catch (const std::exception&) {
      Predicted = false;
    }
  }

  AsyncPredictionHandler _handler;
};

// A round-based game between players 1 and 2 in its second round, as the rooms' answer lists it.
std::string DuelSeed(std::string_view status, std::string_view gameType,
                     std::string_view clientParameters) {
  const auto command = [](std::string_view name, int user, int time, std::string_view dictionary,
                          std::string_view bytes) {
    return fmt::format(
        R"({{"command":"{}","utcTimeInMilliSeconds":{},"dictionaryPayload":{},"bytePayload":{},)"
        R"("participantUserId":{},"participantId":{}}})",
        name, time, dictionary, bytes, user, user);
  };
  const std::string invocations = fmt::format(
      "[{},{},{},{},{}]", command("join_game", 1, 100, "null", R"("eyJOYW1lIjoiQW5hIn0=")"),
      command("join_game", 2, 110, "null", R"("eyJOYW1lIjoiQm8ifQ==")"),
      command("submit_round", 1, 200, R"({"roundIndex":0,"score":12})", R"("eyJWYWx1ZSI6MTJ9")"),
      command("submit_round", 2, 210, R"({"roundIndex":0,"score":9})", R"("eyJWYWx1ZSI6OX0=")"),
      command("set_player_end_state", 2, 220, "null", R"("eyJ3b24iOiJubyJ9")"));
  orbell::MultiplayerRoom room;
  room.Id = "duel";
  room.CacheKey = "key-duel";
  room.GameType = std::string(gameType);
  room.RoomStatus = std::string(status);
  room.Participants = {{.UserId = 1}, {.UserId = 2}};
  room.GameState = orbell::MultiplayerGameState{
      fmt::format(
          R"({{"gameMetadata":{{"serverParameters":{{"maxRounds":"3"}},"clientParameters":{}}},)"
          R"("dictionaryState":{{"timeoutAt":86400000,"currentRoundIndex":1}},)"
          R"("commandInvocationStack":{{"totalInvocations":5,"invocations":{}}},)"
          R"("participantStates":{{"states":[{{"userId":1,"participantId":1,"dictionaryState":{{}},)"
          R"("byteState":"eyJOYW1lIjoiQW5hIn0="}}]}}}})",
          clientParameters, invocations),
      "hash"};
  return WriteJson(ToJson(room));
}

// Everything that the games' list and a game's screen read of a round-based room.
void ReadDuel(const testing_rooms::Duel& duel) {
  duel.GetStatus();
  duel.GetCurrentRoundIndex();
  duel.GetMyPlayerStatus();
  duel.GetMyRounds();
  duel.GetMyPlayerPayload();
  duel.GetMyEndState();
  duel.GetMyUpdatedRankings();
  duel.AllPlayersTimedOut();
  if (duel.Snapshot()->Status() == RoundBasedRoomBase::FinishedStatus) {
    duel.GetFinishedTime();
  } else {
    duel.GetTimeoutTime();
  }
  // A room of more than two players names no opponent, and says so.
  if (duel.HasOpponent() && duel.Snapshot()->AllParticipants().size() <= 2 && duel.GetOpponent()) {
    duel.GetOpponentRounds();
    duel.GetOpponentPlayerPayload();
    duel.GetOpponentPlayerStatus();
    duel.GetOpponentUpdatedRankings();
  }
}

// A round-based room as the rooms' answer gives it, damaged: the game reads it as its games' list
// and a game's screen do, and the player's next round and resignation are predicted on it and
// read back. The room is either refused as damaged data or read through, before and after.
TEST_F(RoomsFuzz, ARoundBasedRoomIsReadAndPlayedOnOrRefused) {
  PredictionMultiplayerEngine::RegisterEngine<RoundBasedPredictionMultiplayerEngine>("round_based");
  PredictionMultiplayerEngine::RegisterEngine<RoundBasedRecordedPredictionMultiplayerEngine>(
      "recorded_round_based");
  Fuzz({DuelSeed("open", "round_based", "{}"), DuelSeed("finished", "round_based", "{}"),
        DuelSeed("open", "recorded_round_based", R"({"isClientBotRoom":"true"})")},
       200, [](const std::string& input) {
         MultiplayerGameStateUtils::ClearCache();
         PredictingRooms rooms;
         std::shared_ptr<testing_rooms::Duel> duel;
         try {
           const RoomPtr room = std::make_shared<RoomFromOrbellConnector>(
               FromJson<orbell::MultiplayerRoom>(ParseJson(input)));
           rooms.Current.Rooms.push_back(room);
           duel = std::make_shared<testing_rooms::Duel>(rooms, room);
           ReadDuel(*duel);
         } catch (const DataError&) {
           return;
         }
         if (duel->Snapshot()->Status() == RoundBasedRoomBase::FinishedStatus) return;
         try {
           duel->PlayRound(testing_rooms::Points(7));
         } catch (const DataError&) {
           return;  // its round index
         }
         ReadDuel(*duel);
         if (duel->Snapshot()->Status() == RoundBasedRoomBase::FinishedStatus) return;
         duel->Resign();
         ReadDuel(*duel);
         if (rooms.Predicted && (duel->IsRecordedGame() || duel->HasPlayerJoinedGame(1)))
           EXPECT_EQ(duel->GetMyPlayerStatus(), PlayerStatus::Resigned);
       });
}

}  // namespace
}  // namespace tessary::multiplayer
