/*
 * Plays duels, matchmade games, event rooms and leagues end to end against a local server. One rig
 * stands for both players in turn: Become switches the device and logs in, after which Rooms() and
 * Backend() speak for that player. Calls answer asynchronously: Into stores an answer in an
 * optional, Wait runs the loop until it is filled, and Held refreshes before it looks a room up.
 * The fixture can swap the rig's own server for one in a separate process, and several tests stop
 * or kill a side to check that commands survive and are applied once.
 */
#include "backend/multiplayer/happenings_room.h"
#include "backend/multiplayer/league_room.h"
#include "backend/multiplayer/multiplayer_methods.h"
#include "backend/multiplayer/round_based_backend.h"
#include "backend/multiplayer/support/duel_room.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "server/support/postgres_instance.h"
#include "server/support/server_process.h"

namespace tessary::multiplayer {
namespace {

using testing_rooms::Duel;
using testing_rooms::Player;
using testing_rooms::Points;

// Fixes the template arguments and inherits the constructors, so the fixture can build the backend
// straight from a client's room methods and push handler.
class Duels : public RoundBasedBackend<Player, Points, Duel> {
 public:
  using RoundBasedBackend::RoundBasedBackend;
};

// Passes itself to its base as a template argument; HappeningsBackend then hands out Gathering
// objects rather than a base type.
class Gathering : public HappeningsRoom<Player, Gathering, Unused> {
 public:
  using HappeningsRoom::HappeningsRoom;
};

class Table : public LeagueRoom<Player, Table, Unused> {
 public:
  using LeagueRoom::LeagueRoom;
};

// Two players, each with a device of their own, on one server.
class RoomsTest : public LoopTest {
 protected:
  // TEST_F needs a default constructor; this one picks the in-process server, and a derived
  // fixture passes true for the other kind.
  RoomsTest() : RoomsTest(false) {}
  // `standalone`: the players' games talk to a server in a process of its own.
  explicit RoomsTest(bool standalone)
      : serverDatabase(standalone ? server::TestDatabase() : ""),
        standaloneServer(standalone ? std::make_unique<server::ServerProcess>(serverFiles / "data",
                                                                              serverDatabase)
                                    : nullptr) {
    // Must come before the first Become: that starts a client, which has to find the standalone
    // server's address already in the configuration.
    if (standaloneServer) {
      rig.StopServer();
      rig.Config.ApiUrlOverride = standaloneServer->ApiUrl();
    }
    // Both players log in once so that their user ids are known. The order matters: ann comes
    // last, so a test begins as ann, and CreateDuelWithBea relies on that.
    bea = Become("bea");
    ann = Become("ann");
  }

  // Drops the backend first, because it was built on the previous login's client. Becoming the
  // same device again is how the tests restart a player's game. Returns the user id of whoever is
  // now logged in.
  std::int64_t Become(const std::string& device) {
    duels.reset();
    rig.UseDevice(device);
    rig.StartLoggedIn();
    return rig.Module<vantor::IUserMethods>().GetUserId();
  }
  IMultiplayerMethods& Rooms() { return rig.Client().Multiplayer(); }
  // Made on first use after a Become, so it belongs to the current player's client. Making one
  // also sends a refresh of its own.
  Duels& Backend() {
    if (!duels) duels = std::make_unique<Duels>(Rooms(), rig.Client().ClientPushHandler());
    return *duels;
  }
  void Refresh() {
    bool done = false;
    Rooms().Refresh([&](const OrbellResult<RefreshResultPtr>& result) {
      EXPECT_FALSE(result.HasError()) << result.Error().value_or("");
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }));
  }
  // Returns the answer or throws its error text as a runtime_error, which ends the test unless it
  // expects the throw. An optional that is still full from an earlier call satisfies the wait at
  // once, so reset it before using it again.
  template <class T>
  T Wait(std::optional<OrbellResult<T>>& answer) {
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    if (answer->HasError()) throw std::runtime_error(*answer->Error());
    return answer->Result();
  }
  // Keeps a reference to the optional, which therefore has to outlive the call it is handed to.
  template <class T>
  static auto Into(std::optional<OrbellResult<T>>& answer) {
    return [&answer](OrbellResult<T> result) { answer = std::move(result); };
  }
  // Call this as ann: the creator's payload carries that name and bea is the one invited. The
  // number of rounds travels to the server as text, such as "3".
  std::shared_ptr<Duel> CreateDuelWithBea(int maxRounds = 3) {
    std::optional<OrbellResult<std::shared_ptr<Duel>>> created;
    Backend().CreateNewRoomAndInviteFriend(
        RoomTemplateName("round_based"), Player{"ann"}, {std::make_shared<UserParticipant>(bea)},
        ClientParameters{{"maxRounds", std::to_string(maxRounds)}}, Into(created));
    return Wait(created);
  }
  // Looks the room up anew for whoever is logged in, after a refresh, so the result shows the
  // server's state and not an object from before a Become.
  std::shared_ptr<Duel> Held(const std::string& id) {
    Refresh();
    return Backend().GetRoom(id);
  }
  // Waits for the server's answer, so that a Become right afterwards cannot overtake the move.
  void Play(const std::string& id, int points) {
    std::optional<OrbellResult<std::shared_ptr<Duel>>> played;
    Held(id)->PlayRound(Points(points), Into(played));
    Wait(played);
  }

  // Made before the rig, so that a standalone server keeps the machine's clock.
  TempDirectory serverFiles;
  // Declared ahead of standaloneServer, whose initializer reads it. Empty when the server runs in
  // process.
  std::string serverDatabase;
  // Null when the server runs in process. Tests replace it to restart the server on the same files
  // and database.
  std::unique_ptr<server::ServerProcess> standaloneServer;
  BackendRig rig;
  // Declared after the rig so that it is destroyed before the client it was built on.
  std::unique_ptr<Duels> duels;
  std::int64_t ann, bea;
};

// Ann scores 10, 11 and 12, bea 20, 21 and 22. The checks at the end run as bea, so the opponent's
// last round is 12, and the round index, counted from zero, stops at 2.
TEST_F(RoomsTest, TwoPlayersPlayThreeRoundsToTheEnd) {
  const std::string id = CreateDuelWithBea()->Id();

  Become("bea");
  Refresh();
  ASSERT_EQ(Backend().GetAllReceivedInvites().size(), 1u);
  std::optional<OrbellResult<std::shared_ptr<Duel>>> accepted;
  // Holds the invitation by itself, because accepting takes it off the received list.
  const auto invitation = Backend().GetAllReceivedInvites().front();
  invitation->AcceptInvite(Player{"bea"}, Into(accepted));
  // Checked before Wait: the invitation disappears when it is accepted, not when the server has
  // confirmed it.
  EXPECT_TRUE(Rooms().CurrentRefreshResult().ReceivedInvites.empty());
  Wait(accepted);

  for (int round = 0; round < 3; ++round) {
    Become("ann");
    Play(id, 10 + round);
    // Ann has moved and bea has not, so the round stays open on ann's side until the opponent
    // plays.
    EXPECT_EQ(Held(id)->GetStatus(), RoundStatus::WaitingForOpponent);
    Become("bea");
    Play(id, 20 + round);
  }
  const auto finished = Held(id);
  EXPECT_EQ(finished->Snapshot()->Status(), "finished");
  EXPECT_EQ(finished->GetCurrentRoundIndex(), 2);
  EXPECT_EQ(finished->GetStatus(), RoundStatus::Finished);
  EXPECT_EQ(finished->GetOpponentRounds().back().RoundPayload().Value, 12);
  EXPECT_EQ(finished->GetOpponentPlayerPayload()->Name, "ann");
  // A finished game still takes the players' end-of-game data.
  finished->SetMyEndState({{"stars", "2"}});
  // SetMyEndState was given no callback to wait on, so the rig is left to finish its traffic
  // before the state is read back.
  rig.Settle();
  EXPECT_EQ(Held(id)->GetMyEndState().at("stars"), "2");
}

class StandaloneRoomsTest : public RoomsTest {
 protected:
  StandaloneRoomsTest() : RoomsTest(true) {}
};

// Plays the same three rounds over a real process boundary and then inspects the result from both
// sides.
TEST_F(StandaloneRoomsTest, TwoPlayersPlayThreeRoundsToTheEnd) {
  const std::string id = CreateDuelWithBea()->Id();
  Become("bea");
  Refresh();
  ASSERT_EQ(Backend().GetAllReceivedInvites().size(), 1u);
  std::optional<OrbellResult<std::shared_ptr<Duel>>> accepted;
  Backend().GetAllReceivedInvites().front()->AcceptInvite(Player{"bea"}, Into(accepted));
  Wait(accepted);

  for (int round = 0; round < 3; ++round) {
    Become("ann");
    Play(id, 10 + round);
    Become("bea");
    Play(id, 20 + round);
  }
  // Ann comes second so that she is still logged in after the loop, where the opponent's last
  // round is bea's 22.
  for (const char* device : {"bea", "ann"}) {
    Become(device);
    const auto finished = Held(id);
    ASSERT_TRUE(finished) << device;
    EXPECT_EQ(finished->Snapshot()->Status(), "finished") << device;
    EXPECT_EQ(finished->GetCurrentRoundIndex(), 2) << device;
    EXPECT_EQ(finished->GetStatus(), RoundStatus::Finished) << device;
  }
  EXPECT_EQ(Held(id)->GetOpponentRounds().back().RoundPayload().Value, 22);
}

// The duel has five rounds, so it is still open after one move and a move applied twice would show
// up as a second round.
TEST_F(StandaloneRoomsTest, ACommandAppliedByAServerKilledBeforeItAnsweredIsAppliedOnce) {
  const std::string id = CreateDuelWithBea(5)->Id();
  // Read while the first process still exists. Its successors must listen on the same port,
  // because the client's address was set once in the constructor.
  const int port = standaloneServer->Port;
  // The server applies every command and loses every answer, until it is killed.
  standaloneServer.reset();
  // The first process is reset beforehand: make_unique would otherwise start the second while the
  // first still held the port and the data directory.
  standaloneServer = std::make_unique<server::ServerProcess>(
      serverFiles / "data", serverDatabase, port, [](server::LocalServer& server) {
        server.Script({"multiplayer/invokeEngineCommands", server::Fault::DropAnswer,
                       server::FaultScript::kAlways});
      });
  Held(id)->PlayRound(Points(7));
  // The condition is never true; this just keeps the loop running for five seconds so that the
  // command reaches the server and its answers get lost. The result is ignored on purpose.
  RunUntil([] { return false; }, 5s);
  standaloneServer->Kill();
  // The client stops with its command still unanswered, so it can learn the outcome only by
  // sending the command again after the next start.
  rig.Stop();
  standaloneServer.reset();
  // This process gets no fault script, so it answers normally from the data the killed one left.
  standaloneServer =
      std::make_unique<server::ServerProcess>(serverFiles / "data", serverDatabase, port);
  Become("ann");
  rig.Settle();
  const auto room = Held(id);
  // One round proves both halves: the command was not lost, and its repetition was not played as a
  // second move.
  ASSERT_EQ(room->GetMyRounds().size(), 1u);
  EXPECT_EQ(room->GetMyRounds().front().RoundPayload().Value, 7);
  Become("bea");
  EXPECT_EQ(Held(id)->GetOpponentRounds().size(), 1u);
}

TEST_F(RoomsTest, ANewRoomNeverTakesTheIdOfOneKeptBefore) {
  // Rooms of an earlier server took the next number after the largest; a new one steps over them.
  const auto key = [&] {
    return rig.Server().With([](server::Api& api) {
      return api.Db()
          .QueryValue("INSERT INTO room_keys(made) VALUES(0) RETURNING id")
          .value()
          .Int();
    });
  };
  // Using up a key tells which number comes next. If key() returns 5, next is 6, rooms 6, 7 and 8
  // are filled in by hand, and the new duel has to become room9.
  const std::int64_t next = key() + 1;
  rig.Server().With([&](server::Api& api) {
    for (std::int64_t taken = next; taken < next + 3; ++taken)
      api.Db().Execute("INSERT INTO rooms(id, seq, status, state) VALUES(?, ?, 'finished', '{}')",
                       {fmt::format("room{}", taken), taken});
  });
  const std::string id = CreateDuelWithBea()->Id();
  EXPECT_EQ(id, fmt::format("room{}", next + 3));
  // The skipped numbers must not be handed out again either, so a second duel gets another id.
  EXPECT_NE(CreateDuelWithBea()->Id(), id);
}

TEST_F(RoomsTest, ResignEndsAGameAndADeclineIsDeclined) {
  const std::string resigned = CreateDuelWithBea()->Id();
  const std::string declined = CreateDuelWithBea()->Id();
  Become("bea");
  Refresh();
  // Two invitations are waiting, and they are told apart by id because their order is not relied
  // on.
  for (const auto& invitation : Backend().GetAllReceivedInvites()) {
    std::optional<OrbellResult<std::shared_ptr<Duel>>> answer;
    if (invitation->Id() == resigned) {
      invitation->AcceptInvite(Player{"bea"}, Into(answer));
      Wait(answer);
      // Without the reset the next Wait would return the acceptance instead of the answer to the
      // resignation.
      answer.reset();
      Held(resigned)->Resign(Into(answer));
      Wait(answer);
    } else {
      invitation->DeclineInvite(Into(answer));
      Wait(answer);
    }
  }
  EXPECT_EQ(Held(resigned)->Snapshot()->Status(), "finished");
  Become("ann");
  EXPECT_EQ(Held(resigned)->GetOpponentPlayerStatus(), PlayerStatus::Resigned);
  // A declined game is not among the current ones.
  const auto current = Backend().GetAllCurrentRooms();
  EXPECT_TRUE(
      std::ranges::none_of(current, [&](const auto& room) { return room->Id() == declined; }));
  // The raw refresh result still holds the declined room that GetAllCurrentRooms leaves out.
  const auto room = std::ranges::find_if(Rooms().CurrentRefreshResult().Rooms,
                                         [&](const RoomPtr& r) { return r->Id() == declined; });
  ASSERT_NE(room, Rooms().CurrentRefreshResult().Rooms.end());
  // The backend no longer offers this room among the current ones, so a Duel is wrapped around the
  // raw room to read its status.
  EXPECT_EQ(Duel(Rooms(), *room).GetStatus(), RoundStatus::Declined);
}

TEST_F(RoomsTest, TwoWaitingPlayersArePaired) {
  // A backend refreshes the rooms as soon as it is made, and says when that has answered.
  int refreshed = 0;
  // Subscribing after the backend is made is early enough, since the answer arrives only while the
  // loop runs.
  Backend().OnRefresh.Subscribe(owner, [&] { ++refreshed; });
  EXPECT_TRUE(RunUntil([&] { return refreshed == 1; }));
  std::optional<OrbellResult<std::shared_ptr<Duel>>> first, second;
  Backend().StartSimpleTwoPlayerMatchmaking(
      MatchmakerTemplateName("two_player_matchmaker_template"), "quick", Player{"ann"}, nullptr,
      Into(first));
  // Ann gets a room before there is an opponent; bea's identical request must then land in this
  // one and not open another.
  const std::string id = Wait(first)->Id();
  Become("bea");
  Backend().StartSimpleTwoPlayerMatchmaking(
      MatchmakerTemplateName("two_player_matchmaker_template"), "quick", Player{"bea"}, nullptr,
      Into(second));
  const auto paired = Wait(second);
  EXPECT_EQ(paired->Id(), id);
  EXPECT_EQ(paired->GetOpponent()->UserId(), ann);
  EXPECT_EQ(paired->GetOpponentPlayerPayload()->Name, "ann");
}

TEST_F(RoomsTest, AHappeningRoomKeepsTheOwnStateThroughARestart) {
  HappeningsBackend<Player, Gathering, Unused> happenings(Rooms());
  std::optional<OrbellResult<std::shared_ptr<Gathering>>> joined, again;
  happenings.JoinHappening("7-0", "en_US", "event", std::nullopt, std::nullopt, Into(joined));
  const auto room = Wait(joined);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->GetEventId(), "7-0");
  // The game looks for an event's room under the instance's id.
  EXPECT_EQ(room->GetRoomId(), "7-0");
  // Joining the same event a second time leads back to the same room.
  happenings.JoinHappening("7-0", "en_US", "event", std::nullopt, std::nullopt, Into(again));
  EXPECT_EQ(Wait(again)->GetRoomId(), room->GetRoomId());

  Refresh();
  auto held = happenings.GetRoom(room->GetRoomId());
  std::optional<OrbellResult<std::shared_ptr<Gathering>>> updated;
  held->UpdateMyPlayerState(Player{"ann"}, Into(updated));
  // The own state shows at once, before the server has answered; the check after Wait makes sure
  // the answer does not undo it.
  EXPECT_EQ(held->GetAllPlayerStates().at(ann).Name, "ann");
  Wait(updated);
  EXPECT_EQ(held->GetAllPlayerStates().at(ann).Name, "ann");
  Refresh();

  Become("ann");
  // Become made a new client, so a new backend is built on it. The test does not call Refresh
  // before the lookup.
  HappeningsBackend<Player, Gathering, Unused> restarted(Rooms());
  const auto kept = restarted.GetRoom(room->GetRoomId());
  ASSERT_TRUE(kept) << "the room was not kept across the restart";
  EXPECT_EQ(kept->GetAllPlayerStates().at(ann).Name, "ann");
}

TEST_F(RoomsTest, RefreshesShareARequestAndDropWhatTheServerDrops) {
  const std::string id = CreateDuelWithBea()->Id();
  Refresh();
  const int before = rig.Server().RequestCount("multiplayer/refresh");
  int answers = 0;
  // Both calls are made before the loop runs again, so the second joins the request already under
  // way: two answers, but one more request on the server.
  Rooms().Refresh([&](const auto&) { ++answers; });
  Rooms().Refresh([&](const auto&) { ++answers; });
  EXPECT_TRUE(RunUntil([&] { return answers == 2; }));
  EXPECT_EQ(rig.Server().RequestCount("multiplayer/refresh"), before + 1);

  // Resigning and leaving takes the room out of the player's list.
  std::optional<OrbellResult<std::shared_ptr<Duel>>> answer;
  Held(id)->Resign(Into(answer));
  Wait(answer);
  answer.reset();
  Held(id)->LeaveRoom(Into(answer));
  Wait(answer);
  Refresh();
  EXPECT_TRUE(std::ranges::none_of(Rooms().CurrentRefreshResult().Rooms,
                                   [&](const RoomPtr& room) { return room->Id() == id; }));

  // Logging out puts the default, empty-handed result back, so the next player does not see the
  // last one's rooms.
  Await(rig.Client().Logout({}));
  EXPECT_TRUE(Rooms().CurrentRefreshResult().Default);
}

TEST_F(RoomsTest, ACommandIsAcknowledgedBeforeItsCallerHearsTheAnswer) {
  const std::string id = CreateDuelWithBea()->Id();
  Refresh();
  Owner listener;
  // Sends one command and returns, in order, what the command's own listener and the caller of
  // InvokeEngineCommands heard, together with the error text, if there was one.
  const auto send = [&](const std::string& roomId) {
    // The connector only collects commands here; PullInvokedCommands takes them out so that the
    // test can send them to a room of its choice.
    AsyncEngineConnector connector(nullptr);
    const auto response =
        connector.SendCommand(RoundBasedCommands::SetPlayerEndState({{"stars", "2"}}));
    std::vector<std::string> heard;
    response->ReceivedCallback().Subscribe(listener, [&](const IEngineCommandResponse& received) {
      heard.push_back(received.Rejected() ? received.RejectedReason() : "received");
    });
    std::optional<OrbellResult<RoomPtr>> answer;
    Rooms().InvokeEngineCommands(
        {.RoomId = roomId, .InvokedCommands = connector.PullInvokedCommands()},
        [&](OrbellResult<RoomPtr> result) {
          heard.push_back(result.HasError() ? "error" : "room");
          answer = std::move(result);
        });
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    // A refused command counts as received too; Rejected tells the two apart.
    EXPECT_TRUE(response->Received());
    return std::pair(heard, answer->Error().value_or(""));
  };

  const auto [applied, none] = send(id);
  EXPECT_THAT(applied, testing::ElementsAre("received", "room"));
  const auto [refused, error] = send("no-such-room");
  // The failure reaches the command's listener first, as a rejection that carries the request's
  // error text.
  EXPECT_THAT(refused, testing::ElementsAre("connector error: " + error, "error"));
}

TEST_F(RoomsTest, ARefreshAnswersItsCallerBeforeItIsAnnounced) {
  Owner listener;
  std::vector<std::string> heard;
  // This event is static and not tied to one client's room methods.
  MultiplayerMethods::OnNewRefreshResult().Subscribe(
      listener, [&](const RefreshResult&) { heard.push_back("announced"); });
  Rooms().Refresh([&](const OrbellResult<RefreshResultPtr>&) { heard.push_back("answered"); });
  EXPECT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  EXPECT_THAT(heard, testing::ElementsAre("answered", "announced"));
}

TEST_F(RoomsTest, AFinishedGameIsPlayedAgainAgainstItsRecording) {
  // One round is enough: ann's move and bea's finish the game.
  const std::string id = CreateDuelWithBea(1)->Id();
  Become("bea");
  Refresh();
  std::optional<OrbellResult<std::shared_ptr<Duel>>> answer;
  Backend().GetAllReceivedInvites().front()->AcceptInvite(Player{"bea"}, Into(answer));
  Wait(answer);
  Become("ann");
  answer.reset();
  Held(id)->PlayRoundAndSubmitFinalGameQuality(Points(40), 50, false, Into(answer));
  Wait(answer);
  Become("bea");
  Play(id, 30);
  EXPECT_EQ(Held(id)->GetStatus(), RoundStatus::Finished);

  std::optional<OrbellResult<std::shared_ptr<Duel>>> found;
  // Ann's game was submitted with quality 50. Asking for 45 finds it, while asking for 500 further
  // down finds nothing.
  Backend().FindRoundBasedRecording({RoomTemplateName("round_based")}, "",
                                    RecordingQualityPayload::Create(45, 10), Into(found));
  const auto recorded = Wait(found);
  EXPECT_TRUE(recorded->IsRecordedGame());
  EXPECT_EQ(recorded->GetOpponent()->UserId(), ann);
  EXPECT_EQ(recorded->GetOpponentRounds().front().RoundPayload().Value, 40);
  answer.reset();
  recorded->PlayRound(Points(60), Into(answer));
  // Checked before Wait: the opponent's round is already in the recording, so the player's own
  // move finishes the game locally.
  EXPECT_EQ(recorded->GetStatus(), RoundStatus::Finished);
  Wait(answer);
  EXPECT_EQ(Held(recorded->Id())->GetStatus(), RoundStatus::Finished);

  // Nothing near the quality asked for: an error, not a room.
  found.reset();
  Backend().FindRoundBasedRecording({RoomTemplateName("round_based")}, "",
                                    RecordingQualityPayload::Create(500, 10), Into(found));
  EXPECT_THROW(Wait(found), std::runtime_error);
}

TEST_F(RoomsTest, ALeagueRanksItsPlayersByTheirTotals) {
  const auto join = [&](std::int64_t total) {
    LeagueBackend<Player, Table, Unused> leagues(Rooms(), "leagues_matchmaker_template");
    std::optional<OrbellResult<std::shared_ptr<Table>>> joined, updated;
    leagues.GetOngoingLeague("spring", 30, Into(joined));
    const auto table = Wait(joined);
    // AddScore is 5 for both players, so their order can come only from the totals, 120 and 300.
    table->UpdateMyLeagueScore({.AddScore = 5, .TotalScore = total}, Player{"me"}, Into(updated),
                               true);
    return Wait(updated);
  };
  join(120);
  Become("bea");
  const auto table = join(300);
  ASSERT_EQ(table->GetAllPlayerScoresInLeagueDescendingScore().size(), 2u);
  EXPECT_EQ(table->GetAllPlayerScoresInLeagueDescendingScore().front(),
            LeagueLeaderboardEntry(bea, 300));
  EXPECT_EQ(table->GetAllPlayerScoresInLeagueDescendingScore().back(),
            LeagueLeaderboardEntry(ann, 120));
}

TEST_F(RoomsTest, ARefreshWhoseAnswerCannotBeReadStillAnswers) {
  const std::string id = CreateDuelWithBea()->Id();
  Refresh();
  // Damages the client's own cached copy of the room and puts it back, so that the next refresh
  // has to deal with it.
  auto damaged = rig.Client().OrbellCache().GetCacheEntry<orbell::MultiplayerRoom>(id).value();
  damaged.GameState->JsonText = "{damaged";
  damaged.GameState->Md5Hex = "damaged";
  rig.Client().OrbellCache().PutCacheEntry(damaged);
  // Refreshes share a request under way. If the first failure left that request open, the second
  // call would join it and never be answered, hence two attempts.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::optional<bool> failed;
    Rooms().Refresh(
        [&](const OrbellResult<RefreshResultPtr>& result) { failed = result.HasError(); });
    ASSERT_TRUE(RunUntil([&] { return failed.has_value(); })) << "a refresh hangs";
    EXPECT_TRUE(*failed);
  }
}

TEST_F(RoomsTest, ACommandSentBeforeAKillIsAppliedOnceAfterTheNextLogin) {
  const std::string id = CreateDuelWithBea(5)->Id();
  Refresh();
  Held(id)->PlayRound(Points(1));
  // Killed before the answer came: the kept request goes out after the next start.
  rig.Stop();
  Become("ann");
  rig.Settle();
  Refresh();
  EXPECT_EQ(Held(id)->GetMyRounds().size(), 1u);

  // The server stops with the request under way, and answers it once it is back.
  const auto held = Held(id);
  rig.StopServer();
  held->SetMyEndState({{"stars", "3"}});
  // Gives the request time to fail against the stopped server while the client keeps running.
  RunUntil([] { return false; }, 5s);
  rig.StartServer();
  rig.Settle();
  Refresh();
  EXPECT_EQ(Held(id)->GetMyEndState().at("stars"), "3");
  EXPECT_EQ(Held(id)->GetMyRounds().size(), 1u);

  // Applied, but the answer was lost: the same request once more changes nothing.
  orbell::RequestMultiplayerInvokeEngineCommands request;
  // Built by hand because the test has to fix the request id itself; the payload is the move's
  // JSON in Base64.
  request.RoomId = id;
  request.Commands.push_back(
      {.Payload = ToBase64(AsBytes(R"({"Value":2})")), .Command = "submit_round"});
  request.TrackVar("room_request_id", "the-same-request");
  for (int sent = 0; sent < 2; ++sent) Await(rig.Client().QueueExecutor().Send(request));
  // Points(1) from the start of the test and this move once make two rounds; applying the repeated
  // request would make three.
  EXPECT_EQ(Held(id)->GetMyRounds().size(), 2u);
}

}  // namespace
}  // namespace tessary::multiplayer
