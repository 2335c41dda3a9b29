// What clients that are careless or hostile cannot do to the server or to the other players: on
// SQLite and on PostgreSQL alike.
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "backend/connector/envelope/payload.h"
#include "backend/connector/records/chat_records.h"
#include "backend/connector/records/commerce_records.h"
#include "backend/connector/records/inventory_records.h"
#include "backend/connector/records/multiplayer_records.h"
#include "backend/connector/records/settings_records.h"
#include "backend/connector/records/user_state_records.h"
#include "platform/core/config/app_config.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/virtual_clock.h"
#include "server/local_server.h"
#include "server/support/postgres_instance.h"
#include "server/support/protocol_client.h"

namespace tessary::server {
namespace {

using namespace std::chrono_literals;

class HostileClientsTest : public LoopTest, public testing::WithParamInterface<Dialect> {
 protected:
  HostileClientsTest() {
    options.Database =
        GetParam() == Dialect::PostgreSQL ? PostgresInstance::Shared().NewDatabase() : "";
    server.emplace(options);
  }

  // A new player, logged in.
  ProtocolClient Player(const std::string& name, const std::string& device = "") {
    ProtocolClient client(server->Address(), device);
    EXPECT_EQ(ErrorOf(client.Register(name, "right-password")), "") << name;
    return client;
  }

  static orbell::InventoryRequests::RequestAddItem AddItem(const ProtocolClient& player,
                                                           std::string templateName,
                                                           std::int64_t quantity,
                                                           std::string inventory = "main") {
    orbell::InventoryRequests::RequestAddItem request;
    request.TemplateName = std::move(templateName);
    request.Quantity = quantity;
    request.InventoryIdentifier = {"user", std::to_string(player.UserId), std::move(inventory)};
    return request;
  }

  static std::size_t ItemsIn(const Json& answer) {
    return FromJson<orbell::InventoryResponse>(answer).Inventory->Items.size();
  }

  static orbell::RequestWriteUserState2 Document(std::string nameSpace, std::string data) {
    orbell::RequestWriteUserState2 request;
    request.UserStateType = "private_client_read_write_type";
    request.UserStateNamespace = std::move(nameSpace);
    request.UserStateData = std::move(data);
    return request;
  }

  TempDirectory files;
  ServerOptions options{.DataDirectory = files / "data", .Workers = 8};
  std::optional<LocalServer> server;
};

TEST_P(HostileClientsTest, ItemsAreBoundedInNumberAndInInventoriesAndARefusalMakesNone) {
  ProtocolClient ada = Player("Ada");
  // An add of this size once ran an item at a time, for hours.
  const Json huge = ada.Send(AddItem(ada, "champion_ribbon", 2'147'483'647));
  EXPECT_EQ(ErrorOf(huge), "bad request");
  EXPECT_EQ(ItemsIn(ada.Send(AddItem(ada, "champion_ribbon", 3))), 3u);

  // Sixteen inventories at most; a stack grows in place beyond any count of items.
  for (int i = 1; i < 16; ++i)
    ASSERT_EQ(ErrorOf(ada.Send(AddItem(ada, "champion_ribbon", 1, fmt::format("n{}", i)))), "");
  EXPECT_EQ(ErrorOf(ada.Send(AddItem(ada, "champion_ribbon", 1, "n16"))), "bad request");
  EXPECT_EQ(ErrorOf(ada.Send(AddItem(ada, "lucky_clover", 2'000'000'000))), "");
  EXPECT_EQ(ItemsIn(ada.Send(AddItem(ada, "champion_ribbon", 0))), 4u);
}

TEST_P(HostileClientsTest, DocumentsAreBoundedInSizeAndNumber) {
  ProtocolClient ada = Player("Ada");
  EXPECT_EQ(ErrorOf(ada.Send(Document("big", std::string(300 << 10, 'x')))), "bad request");
  for (int i = 0; i < 64; ++i)
    ASSERT_EQ(ErrorOf(ada.Send(Document(fmt::format("n{}", i), "{}"))), "") << i;
  EXPECT_EQ(ErrorOf(ada.Send(Document("one-more", "{}"))), "bad request");
  // One that is kept may still change.
  EXPECT_EQ(ErrorOf(ada.Send(Document("n3", R"({"a":1})"))), "");
}

TEST_P(HostileClientsTest, AChatThreadIsBoundedInPlayers) {
  ProtocolClient ada = Player("Ada");
  ProtocolClient bo = Player("Bo");
  orbell::ChatRequests::RequestStartNewChatThread start;
  start.Message = "hello";
  for (std::int64_t i = 1; i <= 60; ++i) start.RecipientUserIds.push_back(bo.UserId + i * 1000);
  start.RecipientUserIds.push_back(bo.UserId);
  EXPECT_EQ(ErrorOf(ada.Send(start)), "bad request");
  start.RecipientUserIds = {bo.UserId};
  EXPECT_EQ(ErrorOf(ada.Send(start)), "");
}

TEST_P(HostileClientsTest, TextThatIsNotUtf8IsRefusedAndNotStored) {
  ProtocolClient ada = Player("Ada");
  for (const std::string bad : {"\xff\xfe", "caf\xc3", "\xed\xa0\x80"}) {
    const Json answer = ada.Send(Document("n", "{\"a\":\"" + bad + "\"}"));
    EXPECT_TRUE(ada.LastStatus == 400 || ErrorOf(answer) == "bad request") << ada.LastStatus;
  }
  orbell::RequestReadUserState2 read;
  read.UserStateType = "private_client_read_write_type";
  read.UserStateNamespace = "n";
  const Json stored = ada.Send(read);
  EXPECT_EQ(ErrorOf(stored), "");
  EXPECT_EQ(TryGetMember<std::string>(stored, "userStateData").value_or(""), "");
}

TEST_P(HostileClientsTest, ABodyThatUnpacksBeyondTheLimitIsRefused) {
  ProtocolClient ada = Player("Ada");
  // A few kilobytes on the wire.
  const Json answer = ada.Send(Document("n", std::string(3 << 20, 'a')));
  EXPECT_EQ(ada.LastStatus, 413);
  EXPECT_TRUE(answer.is_null());
  EXPECT_EQ(ErrorOf(ada.Send(Document("n", "{}"))), "");
}

TEST_P(HostileClientsTest, WrongPasswordsMakeTheAccountAndTheDeviceWait) {
  VirtualClock clock;
  {
    Player("Ada");
  }
  ProtocolClient thief(server->Address(), "thief-device");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ErrorOf(thief.Login("Ada", "guess")), "wrong password");
  // Even the right password waits now, from any device, and a wrong one costs no hashing.
  EXPECT_EQ(ErrorOf(thief.Login("Ada", "right-password")), "too many attempts");
  ProtocolClient owner(server->Address(), "owner-device");
  EXPECT_EQ(ErrorOf(owner.Login("Ada", "right-password")), "too many attempts");
  // The device that failed waits for other names too.
  EXPECT_EQ(ErrorOf(thief.Login("Nobody", "guess")), "too many attempts");

  clock.Jump(TimeSpan(3s));
  EXPECT_EQ(ErrorOf(owner.Login("Ada", "right-password")), "");
  // Success forgets the failures: three more are free again.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ErrorOf(owner.Login("Ada", "guess")), "wrong password");
  EXPECT_EQ(ErrorOf(owner.Login("Ada", "right-password")), "");
}

TEST_P(HostileClientsTest, AStormOfWrongLoginsLeavesAnotherPlayersAnswersFast) {
  ProtocolClient ada = Player("Ada");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf(ProtocolClient(server->Address()).Login("Ada", "guess")), "wrong password");
  const auto oneHash = std::chrono::steady_clock::now() - started;

  std::vector<std::future<void>> storm;
  for (int i = 0; i < 4; ++i) {
    storm.push_back(std::async(std::launch::async, [this, i] {
      Player(fmt::format("Victim{}", i));
      // A new device each time, as an attacker would.
      for (int j = 0; j < 12; ++j)
        ProtocolClient(server->Address(), fmt::format("d{}-{}", i, j))
            .Login(fmt::format("Victim{}", i), "guess");
    }));
  }
  std::vector<std::chrono::steady_clock::duration> answers;
  orbell::RequestGetMultipleBalances balances;
  balances.Currencies = {1};
  for (int i = 0; i < 30; ++i) {
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(ErrorOf(ada.Send(balances)), "");
    answers.push_back(std::chrono::steady_clock::now() - sent);
  }
  for (auto& attacker : storm) attacker.get();
  std::ranges::nth_element(answers, answers.begin() + answers.size() / 2);
  EXPECT_LT(answers[answers.size() / 2], oneHash / 2);
}

TEST_P(HostileClientsTest, SilentAndHalfOpenConnectionsLeaveOtherRequestsUnharmed) {
  std::vector<int> sockets;
  for (int i = 0; i < 64; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place{.sin_family = AF_INET,
                      .sin_port = htons(static_cast<uint16_t>(server->Port()))};
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
    const std::string_view half = i % 2 ? "POST /api/user/login HTTP/1.1\r\nHost: x\r\n" : "";
    ASSERT_EQ(send(socket, half.data(), half.size(), 0), std::ssize(half));
    sockets.push_back(socket);
  }
  httplib::Client http(server->Address());
  http.set_read_timeout(2);
  for (int i = 0; i < 5; ++i) {
    const auto answer = http.Get("/content/none.json");
    ASSERT_TRUE(answer) << i;
    EXPECT_EQ(answer->status, 404);
  }
  for (const int socket : sockets) close(socket);
}

TEST_P(HostileClientsTest, AConnectionIsKeptForTheRequestsThatFollowAndClosedWhenAsked) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in place{.sin_family = AF_INET,
                    .sin_port = htons(static_cast<uint16_t>(server->Port()))};
  place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
  // Sent together, answered in turn.
  const std::string requests =
      "GET /a HTTP/1.1\r\nHost: x\r\n\r\nGET /b HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(send(socket, requests.data(), requests.size(), 0), std::ssize(requests));
  std::string answers;
  char chunk[4096];
  for (ssize_t size; (size = recv(socket, chunk, sizeof chunk, 0)) > 0;)
    answers.append(chunk, size);
  close(socket);
  EXPECT_EQ(std::ranges::count(answers, 'H') >= 2, true);
  EXPECT_EQ(answers.find("HTTP/1.1 404", answers.find("HTTP/1.1 404") + 1) != answers.npos, true);
  EXPECT_NE(answers.find("Connection: keep-alive"), answers.npos);
  EXPECT_NE(answers.find("Connection: close"), answers.npos);
}

TEST_P(HostileClientsTest, SettingsAreTheContentsWithTheCallersOwnTermsAndTime) {
  VirtualClock clock;
  ProtocolClient ada = Player("Ada");
  const auto settings = [](ProtocolClient& client) {
    return FromJson<orbell::Settings>(client.Send(orbell::RequestSettings()));
  };
  const orbell::Settings first = settings(ada);
  ASSERT_NE(first.GetProperty("HasAcceptedTerms"), nullptr);
  EXPECT_EQ(first.GetProperty("HasAcceptedTerms")->Value, "true");
  EXPECT_EQ(first.Timestamp, Clock::UtcNow().ToUnixMilliseconds());

  clock.Jump(TimeSpan(5s));
  server->With(
      [](Api& api) { api.Content().Patch("settings/Changed.json", ParseJson(R"({"Size": 3})")); });
  const orbell::Settings later = settings(ada);
  EXPECT_EQ(later.Timestamp, Clock::UtcNow().ToUnixMilliseconds());
  EXPECT_EQ(later.Properties.size(), first.Properties.size() + 1);
  ASSERT_NE(later.GetProperty("Changed"), nullptr);
  EXPECT_EQ(later.GetProperty("Changed")->Value, R"({"Size":3})");
}

TEST_P(HostileClientsTest, APlayerInAnEventRoomWritesOnlyTheirOwnState) {
  ProtocolClient ada = Player("Ada");
  ProtocolClient bo = Player("Bo");
  const auto join = [](ProtocolClient& player, std::int64_t participantId) {
    orbell::RequestStartMatchmaking request;
    request.ParticipantId = participantId;
    request.MatchmakerTemplateName = "event_matchmaker_template";
    request.MatchmakerParameters = orbell::MatchmakerParameters{
        .ClientParameters = {{"eventId", "weekly"}, {"maxParticipants", "5"}}};
    return player.Send(request);
  };
  const auto write = [](ProtocolClient& player, const std::string& room, std::int64_t participantId,
                        const std::string& state) {
    orbell::RequestMultiplayerInvokeEngineCommands request;
    request.ParticipantId = participantId;
    request.RoomId = room;
    request.Commands = {{.Payload = state, .Command = "update_participant_state"}};
    return player.Send(request);
  };
  // Bo's state in the room as Ada last saw it; null when Bo has none.
  const auto stateOfBo = [&bo](const Json& answer) -> Json {
    const auto room = FromJson<orbell::MultiplayerRoomResponse>(answer).Room;
    const Json state = ParseJson(room->GameState->JsonText);
    for (const Json& entry : state.at("participantStates").at("states").as_array()) {
      if (entry.at("userId").to_number<std::int64_t>() == bo.UserId) return entry.at("byteState");
    }
    return nullptr;
  };

  // Another player's id is no clan of Ada's.
  EXPECT_EQ(ErrorOf(join(ada, bo.UserId)), "wrong user");
  const std::string room = FromJson<orbell::MatchmakingResponse>(join(ada, 0)).RoomId;
  ASSERT_FALSE(room.empty());
  ASSERT_EQ(FromJson<orbell::MatchmakingResponse>(join(bo, bo.UserId)).RoomId, room);
  const Json bos = write(bo, room, bo.UserId, "Ym8=");
  ASSERT_EQ(ErrorOf(bos), "");
  ASSERT_FALSE(stateOfBo(bos).is_null());

  EXPECT_EQ(ErrorOf(write(ada, room, bo.UserId, "YWRh")), "wrong user");
  const Json own = write(ada, room, ada.UserId, "YWRh");
  ASSERT_EQ(ErrorOf(own), "");
  EXPECT_EQ(stateOfBo(own), stateOfBo(bos));
}

TEST_P(HostileClientsTest, AStrangerCannotReadARoomByLeavingOrDecliningIt) {
  ProtocolClient ada = Player("Ada");
  ProtocolClient bo = Player("Bo");
  ProtocolClient cy = Player("Cy");
  orbell::RequestMultiplayerCreateRoom create;
  create.RoomTemplateName = "round_based";
  create.Invitees = {bo.UserId};
  create.Commands = {{.Payload = "e30=", .Command = "join_game"}};
  const Json created = ada.Send(create);
  ASSERT_EQ(ErrorOf(created), "");
  const std::string room = FromJson<orbell::MultiplayerRoomResponse>(created).Room->Id;

  const auto decline = [&room](ProtocolClient& player) {
    orbell::RequestMultiplayerDeclineRoomInvite request;
    request.RoomId = room;
    request.Commands = {{.GenericPayload = R"({"inviter":1})", .Command = "decline_game"}};
    return player.Send(request);
  };
  const auto leave = [&room](ProtocolClient& player) {
    orbell::RequestMultiplayerLeaveRoom request;
    request.RoomId = room;
    return player.Send(request);
  };
  for (const Json& answer : {decline(cy), leave(cy)}) {
    EXPECT_EQ(ErrorOf(answer), "wrong user");
    EXPECT_FALSE(answer.as_object().contains("room"));
  }
  // A decline sent again, as a kept request is after a kill, answers the room once more.
  ASSERT_EQ(ErrorOf(decline(bo)), "");
  EXPECT_EQ(FromJson<orbell::MultiplayerRoomResponse>(decline(bo)).Room->Id, room);
  ASSERT_EQ(ErrorOf(leave(ada)), "");
  EXPECT_EQ(ErrorOf(leave(ada)), "");
}

INSTANTIATE_TEST_SUITE_P(Stores, HostileClientsTest,
                         testing::Values(Dialect::SQLite, Dialect::PostgreSQL),
                         [](const auto& store) {
                           return store.param == Dialect::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace tessary::server
