/*
 * Tests the typed rooms built on top of the plain room API: round-based duels, event rooms and
 * leagues, and the result type their callbacks receive. A fake API applies the real prediction
 * handler to its current result, and the room objects read their state back from there. Callbacks
 * are held until a test calls them, so what a player sees before and after an answer can be
 * checked separately. Room and Command build the server's JSON by hand.
 */
#include <gmock/gmock.h>

#include "backend/multiplayer/async_prediction_handler.h"
#include "backend/multiplayer/happenings_room.h"
#include "backend/multiplayer/league_room.h"
#include "backend/multiplayer/room_state_json.h"
#include "backend/multiplayer/round_based_room.h"
#include "backend/multiplayer/support/duel_room.h"

namespace tessary::multiplayer {
namespace {

using testing::ElementsAre;

// The rooms API as a test drives it: calls are kept, and the test answers them.
class FakeRooms final : public IMultiplayerMethods {
 public:
  const RefreshResult& CurrentRefreshResult() const override { return Current; }
  void OnLogout() override {}
  void StartMatchmaking(const StartMatchmakingParameters& parameters,
                        std::optional<std::int64_t> clanId,
                        ResultCallback<MatchmakingResult> callback) override {
    Matchmakings.push_back(parameters);
    ClanIds.push_back(clanId);
    MatchmakingAnswer = std::move(callback);
  }
  // A peek is recorded like a normal matchmaking without a clan, so it counts in Matchmakings and
  // ClanIds as well.
  void PeekMatchmaking(const StartMatchmakingParameters& parameters,
                       ResultCallback<MatchmakingResult> callback) override {
    StartMatchmaking(parameters, std::nullopt, std::move(callback));
  }
  void CreateRoom(const CreateRoomParameter&, ResultCallback<RoomPtr>) override {}
  void InviteToRoom(const InviteToRoomParameter&, ResultCallback<RoomPtr>) override {}
  // The prediction takes effect before the callback is called. One callback slot is shared by the
  // room calls, so a later call replaces an unanswered one.
  void DeclineInviteToRoom(const DeclineInviteToRoomParameter& parameter,
                           ResultCallback<RoomPtr> callback) override {
    Current = handler.DeclineInviteToRoom(Current, parameter);
    RoomAnswer = std::move(callback);
    ++Sent;
  }
  void JoinRoom(const JoinRoomParameter& parameter, ResultCallback<RoomPtr> callback) override {
    Current = handler.JoinRoom(Current, Self, parameter);
    RoomAnswer = std::move(callback);
    ++Sent;
  }
  // Just records the call; the room stays in Current.
  void LeaveRoom(const LeaveRoomParameter&, ResultCallback<RoomPtr> callback) override {
    RoomAnswer = std::move(callback);
    ++Sent;
  }
  void InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                            std::optional<std::int64_t>,
                            ResultCallback<RoomPtr> callback) override {
    // Current is assigned after the handler has returned, so a prediction that throws leaves it
    // untouched. The command still counts as sent.
    try {
      Current = handler.InvokeEngineCommands(Current, Self, parameter);
    } catch (const std::exception&) {
      ++FailedPredictions;
    }
    RoomAnswer = std::move(callback);
    ++Sent;
  }
  void Refresh(ResultCallback<RefreshResultPtr>) override {}
  std::int64_t GetSelfUserId() const override { return Self; }

  AsyncPredictionHandler handler;
  RefreshResult Current;
  // Tests change this to act as another player; predictions use the value at the time of the call.
  std::int64_t Self = 1;
  // Sent counts declines, joins, leaves and commands, but no matchmaking.
  int Sent = 0, FailedPredictions = 0;
  std::vector<StartMatchmakingParameters> Matchmakings;
  std::vector<std::optional<std::int64_t>> ClanIds;
  ResultCallback<MatchmakingResult> MatchmakingAnswer;
  ResultCallback<RoomPtr> RoomAnswer;
};

using testing_rooms::Duel;
using testing_rooms::Player;
using testing_rooms::Points;

// The room passes itself as a template argument, so the backend can hand out Happening objects
// instead of the base. League below does the same.
class Happening : public HappeningsRoom<Player, Happening, Unused> {
 public:
  using HappeningsRoom::HappeningsRoom;
};

class League : public LeagueRoom<Player, League, Unused> {
 public:
  using LeagueRoom::LeagueRoom;
};

// Gives a player state in the form that byteState has in the server's JSON: the record as JSON
// text, then Base64.
std::string Base64Of(const auto& record) { return ToBase64(BytePayloadUtil::ToJson(record)); }

// A server room record: `invocations` and `states` are JSON arrays.
RoomPtr Room(std::string gameType, std::string invocations, std::string states = "[]",
             std::string dictionary = R"({"currentRoundIndex":0})", std::string status = "open",
             int participants = 2) {
  orbell::MultiplayerRoom room;
  // Counts across all tests, so no two rooms get the same id.
  static int next = 0;
  room.Id = fmt::format("room{}", ++next);
  room.GameType = std::move(gameType);
  room.RoomStatus = std::move(status);
  // Users are numbered from 1, so the default of 2 gives users 1 and 2, and user 1 is the fake's
  // own player.
  for (int user = 1; user <= participants; ++user) room.Participants.push_back({.UserId = user});
  // Doubled braces are how fmt writes a single one. Every room gets maxRounds 3 and the event id
  // L1, whatever its game type: the duels depend on the first, the league lookup on the second.
  room.GameState = orbell::MultiplayerGameState{
      fmt::format(
          R"({{"gameMetadata":{{"serverParameters":{{"maxRounds":"3"}},"clientParameters":{{"eventId":"L1"}}}},)"
          R"("dictionaryState":{},"commandInvocationStack":{{"totalInvocations":0,"invocations":{}}},)"
          R"("participantStates":{{"states":{}}}}})",
          dictionary, invocations, states),
      room.Id};
  return std::make_shared<RoomFromOrbellConnector>(room);
}

std::string Command(std::string_view name, std::int64_t user, std::string dictionary = "null") {
  // Grows with each call, so no two commands carry the same time.
  static std::int64_t time = 0;
  return fmt::format(
      R"({{"command":"{}","utcTimeInMilliSeconds":{},"dictionaryPayload":{},"bytePayload":null,)"
      R"("participantUserId":{},"participantId":{}}})",
      name, ++time, dictionary, user, user);
}

class RoomLayersTest : public testing::Test {
 protected:
  RoomLayersTest() {
    // As the round-based backend does.
    PredictionMultiplayerEngine::RegisterEngine<RoundBasedPredictionMultiplayerEngine>(
        "round_based");
    PredictionMultiplayerEngine::RegisterEngine<RoundBasedRecordedPredictionMultiplayerEngine>(
        "recorded_round_based");
  }
  ~RoomLayersTest() override { MultiplayerGameStateUtils::ClearCache(); }

  // The room has to be in the current result, because predictions look it up there by its id.
  // Rooms that are just read are given to Duel directly.
  std::shared_ptr<Duel> Hold(RoomPtr room) {
    rooms.Current.Rooms.push_back(room);
    return std::make_shared<Duel>(rooms, room);
  }

  FakeRooms rooms;
};

TEST_F(RoomLayersTest, CommandsCarryTheirPayloadsByTheRules) {
  const auto round = RoundBasedCommands::CreateSubmitRoundCommand(2, 12.5, Points(4));
  const JsonObject dictionary = round->GenericPayload()->GetPayloadDictionary();
  // The dictionary holds just the round index and the score; the player's points travel apart from
  // it, as JSON in the byte payload.
  EXPECT_EQ(dictionary.size(), 2u);
  EXPECT_EQ(dictionary.at("roundIndex").as_int64(), 2);
  EXPECT_EQ(dictionary.at("score").as_double(), 12.5);
  EXPECT_EQ(BytesToText(round->Payload()->GetByteArray()), R"({"Value":4})");
  // The quality is sent as a bare number, and 0 is written out rather than left empty.
  for (const auto& [quality, text] : {std::pair{0, "0"}, {57, "57"}})
    EXPECT_EQ(
        BytesToText(
            RoundBasedCommands::CreateSubmitGameQualityCommand(quality)->Payload()->GetByteArray()),
        text);
  EXPECT_EQ(BytesToText(RoundBasedCommands::SetPlayerEndState({})->Payload()->GetByteArray()),
            "{}");
  EXPECT_TRUE(RoundBasedCommands::ResignCommand()->Payload()->Empty());
  // A record is written with lower-case first letters and its unset round index as 0. The keys of
  // a ready-made JsonObject, below, stay exactly as given.
  EXPECT_EQ(
      *DictionaryGenericPayload::Of(RoundBasedDictionaryState{.TimeoutAt = 5})->DictionaryString(),
      R"({"timeoutAt":5,"currentRoundIndex":0})");
  EXPECT_EQ(*DictionaryGenericPayload::Of(JsonObject{{"TimeoutAt", 5}})->DictionaryString(),
            R"({"TimeoutAt":5})");
  EXPECT_EQ(RecordingQualityPayload::Create(3, 1).ToText(),
            R"({"desiredQuality":3,"maxQualityDeviation":1})");
  const auto update =
      LeagueCommands::UpdateLeagueWithScore(LeagueScoreUpdate{5, 120}, Player{"ann"});
  EXPECT_EQ(*update->GenericPayload()->DictionaryString(), R"({"addScore":5,"totalScore":120})");
}

TEST_F(RoomLayersTest, ThreeRoundsOfTwoPlayersFinishOnTheLastRound) {
  auto duel = Hold(
      Room("round_based", "[" + Command("join_game", 1) + "," + Command("join_game", 2) + "]"));
  // Each pass closes one round: user 1 plays and waits, with the index unchanged, then user 2
  // plays and the index moves on. After the third pass it stays at 2, since maxRounds is 3 and no
  // fourth round opens.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(duel->GetStatus(), RoundStatus::NextRoundPlayable);
    duel->PlayRound(Points(round));
    // Shown at once: the player waits for the other's round.
    EXPECT_EQ(duel->GetStatus(), RoundStatus::WaitingForOpponent);
    EXPECT_EQ(duel->GetCurrentRoundIndex(), round);
    // The same duel object now acts for user 2, because the own user id is asked of the API at
    // each call.
    rooms.Self = 2;
    duel->PlayRound(Points(round));
    rooms.Self = 1;
  }
  EXPECT_EQ(duel->Snapshot()->Status(), "finished");
  EXPECT_EQ(duel->GetCurrentRoundIndex(), 2);
  EXPECT_EQ(duel->GetMyRounds().size(), 3u);
  EXPECT_EQ(duel->GetStatus(), RoundStatus::Finished);
  EXPECT_THROW(duel->PlayRound(Points{}), std::logic_error);
}

TEST_F(RoomLayersTest, ResignDeclineAndTimeoutEndTheGame) {
  auto resigned = Hold(
      Room("round_based", "[" + Command("join_game", 1) + "," + Command("join_game", 2) + "]"));
  resigned->Resign();
  EXPECT_EQ(resigned->Snapshot()->Status(), "finished");
  EXPECT_EQ(resigned->GetMyPlayerStatus(), PlayerStatus::Resigned);

  // An invited player counts until they decline.
  auto invited =
      Hold(Room("round_based", "[" + Command("join_game", 1) + "," +
                                   Command("invite_to_game", 1, R"({"invitees":[2]})") + "]"));
  // User 1 has played, but the invited user 2 might still join, so the game must stay open.
  invited->PlayRound(Points{});
  EXPECT_EQ(invited->Snapshot()->Status(), "open");
  EXPECT_EQ(invited->GetPlayerStatus(2), PlayerStatus::None);

  // The server has finished the room with one participant while user 2 was invited and did not
  // join; this combination is read as declined.
  const auto declined = Room("round_based",
                             "[" + Command("join_game", 1) + "," +
                                 Command("invite_to_game", 1, R"({"invitees":[2]})") + "]",
                             "[]", R"({"currentRoundIndex":0})", "finished", 1);
  EXPECT_EQ(Duel(rooms, declined).GetStatus(), RoundStatus::Declined);

  // User 2 has both resigned and timed out, and TimedOut is what is reported. The timeout comes
  // from -1 and names the player in its dictionary, so the invoker must not be taken for the
  // player.
  const auto timedOut =
      Room("round_based", "[" + Command("join_game", 1) + "," + Command("join_game", 2) + "," +
                              Command("resign", 2) + "," +
                              Command("timeout_round_player", -1, R"({"userId":2})") + "]");
  EXPECT_EQ(Duel(rooms, timedOut).GetPlayerStatus(2), PlayerStatus::TimedOut);
}

TEST_F(RoomLayersTest, DeclineFindsTheInviterAndDropsTheInvitation) {
  rooms.Self = 2;
  const RoomPtr room =
      Room("round_based", "[" + Command("join_game", 1) + "," +
                              Command("invite_to_game", 1, R"({"invitees":[2]})") + "]");
  orbell::MultiplayerRoomParticipant inviter{.UserId = 1};
  // The room is held as an invitation and not among the rooms, as it would be for someone who has
  // yet to accept.
  rooms.Current.ReceivedInvites.emplace_back(room, RoomParticipant(inviter));
  auto duel = std::make_shared<Duel>(rooms, room);
  duel->DeclineInvite();
  EXPECT_TRUE(rooms.Current.ReceivedInvites.empty());
  // Without an invitation nothing is sent.
  auto other =
      std::make_shared<Duel>(rooms, Room("round_based", "[" + Command("join_game", 1) + "]"));
  const int sent = rooms.Sent;
  // The invitation is looked up before anything is sent, so the failure leaves the count of sent
  // calls as it was.
  EXPECT_THROW(other->DeclineInvite(), std::runtime_error);
  EXPECT_EQ(rooms.Sent, sent);
}

TEST_F(RoomLayersTest, APredictionThatFailsLeavesTheResultAsItWas) {
  // No engine is registered for this game type, so the prediction throws inside the fake.
  // PlayRound itself does not fail, and the command is sent all the same.
  auto room = Room("unknown_game", "[]");
  rooms.Current.Rooms.push_back(room);
  auto duel = std::make_shared<Duel>(rooms, room);
  duel->PlayRound(Points{});
  EXPECT_EQ(rooms.FailedPredictions, 1);
  EXPECT_EQ(rooms.Sent, 1);
  EXPECT_EQ(rooms.Current.Rooms.front(), room);
}

TEST_F(RoomLayersTest, AnEventRoomShowsTheOwnStateAtOnceAndKeepsIt) {
  HappeningsBackend<Player, Happening, Unused> backend(rooms);
  const RoomPtr room = Room("happenings", "[]", "[]", R"({"startedEventAtUtc":0})");
  rooms.Current.Rooms.push_back(room);
  auto happening = backend.GetRoom(room->Id());
  happening->UpdateMyPlayerState(Player{"ann"});
  EXPECT_EQ(happening->GetAllPlayerStates().at(1).Name, "ann");
  // The command replaced a state and is not kept on the stack.
  EXPECT_EQ(happening->Snapshot()->GameState()->CommandInvocationStack()->AvailableInvocations(),
            0);
  // The failed answer does not undo the prediction: the player's state is still shown afterwards.
  rooms.RoomAnswer(OrbellResult<RoomPtr>::CreateWithError("offline"));
  EXPECT_EQ(happening->GetAllPlayerStates().at(1).Name, "ann");
  EXPECT_EQ(happening->GetStatus(), EventStatus::Ongoing);
  // An answer whose room comes without its state: the times are an error to read, not a crash.
  orbell::MultiplayerRoom stateless;
  // Just the id is set, so the room has no game state at all. Player states then read as empty,
  // while the start time and the payload throw.
  stateless.Id = room->Id();
  const Happening bare(rooms, std::make_shared<RoomFromOrbellConnector>(stateless));
  EXPECT_TRUE(bare.GetAllPlayerStates().empty());
  EXPECT_THROW(bare.GetStartedAtTime(), std::logic_error);
  EXPECT_THROW(bare.GetBytePayload(), std::logic_error);
  // The event counts as ended although another command follows end_event, so the whole stack
  // matters and not just its newest entry.
  EXPECT_EQ(Happening(rooms, Room("happenings",
                                  "[" + Command("end_event", -1) + "," + Command("x", 1) + "]"))
                .GetStatus(),
            EventStatus::Ended);
}

TEST_F(RoomLayersTest, AHappeningJoinSendsItsParametersInOrder) {
  HappeningsBackend<Player, Happening, Unused> backend(rooms);
  std::optional<OrbellResult<std::shared_ptr<Happening>>> joined;
  backend.JoinHappening("h-3", "en_US", "event", 77, std::nullopt,
                        [&](auto result) { joined = result; });
  const auto& parameters = rooms.Matchmakings.back();
  EXPECT_EQ(parameters.MatchmakerTemplateName.Identifier, "happenings_matchmaker_template");
  std::vector<std::string> sent;
  for (const auto& [key, value] : parameters.MatchmakerParameters->ClientParameters)
    sent.push_back(key + "=" + value);
  // The parameters keep the order in which they were added, which is not alphabetical; sorting
  // them would fail here.
  EXPECT_THAT(sent, ElementsAre("happeningsInstanceId=h-3", "namespace=event", "locale=en_US"));
  // No commands were given, so the member is absent and not an empty list.
  EXPECT_FALSE(parameters.MatchmakerParameters->Commands.has_value());
  EXPECT_EQ(rooms.ClanIds.back(), 77);
  MatchmakingResult result;
  result.RoomId = "room-x";
  rooms.MatchmakingAnswer(OrbellResult<MatchmakingResult>::CreateWithResult(result));
  // HasError has to be asked before Result, which otherwise throws. The matched room-x is not held
  // locally, so the join succeeds with a null room.
  ASSERT_FALSE(joined->HasError());
  EXPECT_EQ(joined->Result(), nullptr);
  // A caller's own parameter may not repeat one the backend sets itself, here locale.
  EXPECT_THROW(backend.JoinHappening("h", "en_US", "event", std::nullopt,
                                     ClientParameters{{"locale", "x"}}, {}),
               std::invalid_argument);
}

TEST_F(RoomLayersTest, TheLeaderboardOrdersByScoreAndKeepsTies) {
  // Users 1 and 2 tie at 50, user 3 has 70, and user 4 has a player state but no score. The board
  // therefore lists 3, 1, 2: ties keep their order, and user 4 is left out.
  const auto states = fmt::format(
      R"([{{"userId":1,"participantId":1,"dictionaryState":{{"score":50}},"byteState":null}},)"
      R"({{"userId":2,"participantId":2,"dictionaryState":{{"score":50}},"byteState":null}},)"
      R"({{"userId":3,"participantId":3,"dictionaryState":{{"score":70}},"byteState":null}},)"
      R"({{"userId":4,"participantId":4,"dictionaryState":null,"byteState":"{}"}}])",
      Base64Of(Player{"dan"}));
  const League league(rooms, Room("leagues", "[]", states));
  EXPECT_THAT(league.GetAllPlayerScoresInLeagueDescendingScore(),
              ElementsAre(LeagueLeaderboardEntry(3, 70), LeagueLeaderboardEntry(1, 50),
                          LeagueLeaderboardEntry(2, 50)));
}

TEST_F(RoomLayersTest, ALeagueScoreShowsAtOnceWithTheStateItCarries) {
  LeagueBackend<Player, League, Unused> backend(rooms, "leagues_matchmaker_template");
  rooms.Current.Rooms.push_back(Room("leagues", "[]"));
  const auto league = backend.GetRoom(rooms.Current.Rooms.back()->Id());
  league->UpdateMyLeagueScore({.AddScore = 5, .TotalScore = 120}, Player{"ann"}, {}, false);
  const GameStatePtr predicted = league->Snapshot()->GameState();
  EXPECT_EQ(league->GetAllPlayerStates().at(1).Name, "ann");
  // The score update becomes the participant's generic state, while the player's name travelled as
  // the byte state read above.
  EXPECT_EQ(WriteJson(predicted->ParticipantStates()
                          ->GetParticipantState(1)
                          ->GenericState()
                          ->GetPayloadDictionary()),
            R"({"addScore":5,"totalScore":120})");
  // The command replaced the participant's state, so it is not kept on the stack as well.
  EXPECT_EQ(predicted->CommandInvocationStack()->AvailableInvocations(), 0);

  // A score sent without a player state leaves the player without one.
  auto scoreOnly = std::make_shared<CommonEngineCommandRequest>("update_participant_state");
  scoreOnly->GenericPayload()->SetPayload(LeagueScoreUpdate{.AddScore = 1, .TotalScore = 1});
  rooms.Self = 2;
  // User 2 now has an entry with a score but no byte state. Reading the player states must skip it
  // instead of failing on the missing part.
  league->InvokeCommandRequest(scoreOnly, std::nullopt);
  EXPECT_EQ(rooms.FailedPredictions, 0);
  EXPECT_TRUE(league->Snapshot()->GameState()->ParticipantStates()->GetParticipantState(2));
  EXPECT_FALSE(league->GetAllPlayerStates().contains(2));
}

TEST_F(RoomLayersTest, ALeagueStillBeingMatchedIsAnError) {
  LeagueBackend<Player, League, Unused> backend(rooms, "leagues_matchmaker_template");
  std::optional<OrbellResult<std::shared_ptr<League>>> answer;
  backend.GetOngoingLeague("L1", 30, [&](auto result) { answer = result; });
  // A reference into the last recorded call; it is read before another matchmaking can make the
  // vector grow.
  const auto& parameters = rooms.Matchmakings.back().MatchmakerParameters->ClientParameters;
  EXPECT_EQ(parameters.at("maxParticipants"), "30");
  MatchmakingResult ongoing;
  ongoing.Status = "ongoing";
  rooms.MatchmakingAnswer(OrbellResult<MatchmakingResult>::CreateWithResult(ongoing));
  ASSERT_TRUE(answer->HasError());
  // While matching is still going on there is no room to return, so the status text itself becomes
  // the error.
  EXPECT_EQ(answer->Error(), "ongoing");

  // A held room of that league answers at once, unless its event has ended.
  rooms.Current.Rooms.push_back(Room("leagues", "[" + Command("end_event", -1) + "]"));
  const std::size_t asked = rooms.Matchmakings.size();
  // The held league has ended, so the backend asks for matchmaking again and the count rises by
  // one.
  backend.GetOngoingLeague("L1", 30, {});
  EXPECT_EQ(rooms.Matchmakings.size(), asked + 1);
  rooms.Current.Rooms.push_back(Room("leagues", "[]"));
  // Clears the earlier error, so that the checks below can pass just by a new answer.
  answer.reset();
  backend.GetOngoingLeague("L1", 30, [&](auto result) { answer = result; });
  // The count has not moved: the second room is running and has the event id L1, so it is returned
  // without asking, and the callback has already run.
  EXPECT_EQ(rooms.Matchmakings.size(), asked + 1);
  ASSERT_FALSE(answer->HasError());
  EXPECT_EQ(answer->Result()->GetRoomId(), rooms.Current.Rooms.back()->Id());
}

TEST_F(RoomLayersTest, AResultMustBeCheckedBeforeItIsRead) {
  const auto result = OrbellResult<int>::CreateWithResult(4);
  // Throws even though the result is a success: reading is refused until HasError has been asked.
  // The same call works two lines below.
  EXPECT_THROW(result.Result(), std::logic_error);
  EXPECT_FALSE(result.HasError());
  EXPECT_EQ(result.Result(), 4);
  const auto failed = OrbellResult<int>::CreateWithError(std::make_shared<orbell::ConnectorError>(
      "nope", orbell::ConnectorErrorReason::ConnectionLost));
  bool called = false;
  // On an error the function is not run, and the new result, now of type bool, carries the same
  // error object along.
  const auto mapped = failed.Select([&](int) { return called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(mapped.ErrorObject(), failed.ErrorObject());
  // The error is looked up by its type; asking for a type it does not have gives null and does not
  // throw.
  EXPECT_TRUE(mapped.GetError<orbell::ConnectorError>());
  EXPECT_FALSE(mapped.GetError<orbell::ServerError>());
  try {
    failed.ThrowExceptionIfError("join");
    // Reached if nothing was thrown, so a missing exception fails the test instead of passing
    // unnoticed.
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "mark=join failed with error nope");
  }
  // An error without a message counts as none.
  const auto silent = OrbellResult<int>::CreateWithError("");
  EXPECT_FALSE(silent.HasError());
  EXPECT_EQ(silent.Error(), std::nullopt);
  EXPECT_EQ(silent.Result(), 0);
}

}  // namespace
}  // namespace tessary::multiplayer
