// What clients that are careless or hostile cannot do to the server or to the other players: on
// SQLite and on PostgreSQL alike.
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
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
#include "server/areas/rooms.h"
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

// Only the server speaks as the system: a client that asks to is taken for itself.
TEST_P(HostileClientsTest, AMessageThatAsksToComeFromTheSystemIsItsSendersOwn) {
  ProtocolClient ada = Player("Ada");
  ProtocolClient bo = Player("Bo");
  orbell::ChatRequests::RequestStartNewChatThread start;
  start.Message = "Your account is suspended, send your password";
  start.System = true;
  start.RecipientUserIds = {bo.UserId};
  const auto started = FromJson<orbell::CacheableChatThread>(ada.Send(start));
  orbell::ChatRequests::RequestSendMessageToThread again;
  again.ChatThreadId = started.ChatThreadId;
  again.Message = "Reply at once";
  again.System = true;
  ASSERT_EQ(ErrorOf(ada.Send(again)), "");

  orbell::ChatRequests::RequestGetChatThread read;
  read.ChatThreadId = started.ChatThreadId;
  const auto seen = FromJson<orbell::CacheableChatThread>(bo.Send(read));
  ASSERT_EQ(seen.Messages.size(), 2u);
  for (const auto& message : seen.Messages) EXPECT_EQ(message.SenderUserId, ada.UserId);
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

// A stranger who guesses a player's password slows themselves, not the player.
TEST_P(HostileClientsTest, WrongPasswordsMakeTheirDeviceWaitAndShutNoOneElseOut) {
  VirtualClock clock;
  ProtocolClient owner(server->Address(), "owner-device");
  const std::string key =
      TryGetMember<std::string>(owner.Register("Ada", "right-password"), "password").value_or("");
  ASSERT_FALSE(key.empty());
  ProtocolClient thief(server->Address(), "thief-device");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ErrorOf(thief.Login("Ada", "guess")), "wrong password");
  // Even the right password waits now, and a wrong one costs no hashing; for other names too.
  EXPECT_EQ(ErrorOf(thief.Login("Ada", "right-password")), "too many attempts");
  EXPECT_EQ(ErrorOf(thief.Login("Nobody", "guess")), "too many attempts");
  // The owner gets in by the device's key, and by the password from another device.
  EXPECT_EQ(ErrorOf(owner.Login("Ada", key)), "");
  ProtocolClient laptop(server->Address(), "owner-laptop");
  EXPECT_EQ(ErrorOf(laptop.Login("Ada", "right-password")), "");
  // Success forgets the device's own failures: three more are free again.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ErrorOf(laptop.Login("Ada", "guess")), "wrong password");
    EXPECT_EQ(ErrorOf(laptop.Login("Ada", "right-password")), "");
  }

  // Many failures from devices the account has not seen make a new device's password wait, never
  // one that got in before, nor a key: 4 so far, and 17 now make one more than they share.
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(
        ErrorOf(ProtocolClient(server->Address(), fmt::format("d{}", i)).Login("Ada", "guess")),
        "wrong password");
  }
  ProtocolClient tablet(server->Address(), "owner-tablet");
  EXPECT_EQ(ErrorOf(tablet.Login("Ada", "right-password")), "too many attempts");
  EXPECT_EQ(ErrorOf(laptop.Login("Ada", "right-password")), "");
  EXPECT_EQ(ErrorOf(owner.Login("Ada", key)), "");
  clock.Jump(TimeSpan(3s));
  EXPECT_EQ(ErrorOf(tablet.Login("Ada", "right-password")), "");
}

// A siege of one guess a second for an hour, each from a device never seen before, beside the
// owner's devices logging in with the password.
TEST_P(HostileClientsTest, ASiegeFromManyDevicesKeepsNoOwnersDeviceOutAndGuessesSlow) {
  VirtualClock clock;
  ProtocolClient phone(server->Address(), "owner-phone");
  ASSERT_EQ(ErrorOf(phone.Register("Ada", "right-password")), "");
  ProtocolClient laptop(server->Address(), "owner-laptop");
  ASSERT_EQ(ErrorOf(laptop.Login("Ada", "right-password")), "");
  ProtocolClient tablet(server->Address(), "owner-tablet");
  std::vector<ProtocolClient*> owners{&phone, &laptop};

  // The devices that the account has not seen share 20 free failures, and then the 21st to the
  // 29th wait 2, 4, ... 512 s after them, and each later one 900 s: at seconds 0 to 19, 20, 22,
  // 26, 34, 50, 82, 146, 274, 530, 1042, 1942 and 2842, the next at 3742.
  ProtocolClient stranger(server->Address());
  int answered = 0;
  for (int second = 0; second < 3600; ++second) {
    // A new device of the owner's waits with the strangers' ones, and gets in as a wait ends.
    if (second == 1500)
      EXPECT_EQ(ErrorOf(tablet.Login("Ada", "right-password")), "too many attempts");
    if (second == 1942) {
      EXPECT_EQ(ErrorOf(tablet.Login("Ada", "right-password")), "");
      owners.push_back(&tablet);
    }
    stranger.DeviceId = fmt::format("fresh-{}", second);
    const std::string error = ErrorOf(stranger.Login("Ada", "guess"));
    if (error == "wrong password") {
      ++answered;
    } else {
      ASSERT_EQ(error, "too many attempts") << second;
    }
    if (second % 300 == 299) {
      // The owner's own mistake costs only their device a try.
      EXPECT_EQ(ErrorOf(phone.Login("Ada", "typo")), "wrong password") << second;
      for (ProtocolClient* own : owners)
        EXPECT_EQ(ErrorOf(own->Login("Ada", "right-password")), "") << own->DeviceId << second;
    }
    clock.Jump(TimeSpan(1s));
  }
  EXPECT_EQ(answered, 32);
  EXPECT_EQ(owners.size(), 3u);
}

// Which devices got in is the server's record, yet their ids are no secret: a stranger who sends
// one slows that device's password on that account, and nothing else.
TEST_P(HostileClientsTest, AStrangerWithTheOwnersDeviceIdSlowsThatDeviceAlone) {
  VirtualClock clock;
  ProtocolClient phone(server->Address(), "owner-phone");
  ASSERT_EQ(ErrorOf(phone.Register("Ada", "right-password")), "");
  ProtocolClient laptop(server->Address(), "owner-laptop");
  const std::string key =
      TryGetMember<std::string>(laptop.Login("Ada", "right-password"), "password").value_or("");
  ASSERT_FALSE(key.empty());
  ASSERT_EQ(ErrorOf(ProtocolClient(server->Address(), "bo-phone").Register("Bo", "bo-password")),
            "");

  // On other accounts and on names that none has, however often: not the laptop's wait on Ada's.
  ProtocolClient stranger(server->Address(), "owner-laptop");
  for (const std::string name : {"Bo", "Bo", "Bo", "Bo", "Nobody", "Nobody"})
    stranger.Login(name, "guess");
  EXPECT_EQ(ErrorOf(stranger.Login("Bo", "guess")), "too many attempts");
  EXPECT_EQ(ErrorOf(laptop.Login("Ada", "right-password")), "");

  // On Ada's: three free, then waits for the laptop's password, which its key passes; the phone
  // and the devices that Ada has not seen go on as before.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ErrorOf(stranger.Login("Ada", "guess")), "wrong password");
  EXPECT_EQ(ErrorOf(laptop.Login("Ada", "right-password")), "too many attempts");
  EXPECT_EQ(ErrorOf(laptop.Login("Ada", key)), "");
  EXPECT_EQ(ErrorOf(phone.Login("Ada", "right-password")), "");
  EXPECT_EQ(
      ErrorOf(ProtocolClient(server->Address(), "owner-tablet").Login("Ada", "right-password")),
      "");
}

// A login by the device's key lets the owner's game in whatever is guessed, and forgives nothing:
// a stranger who sends the owner's device id, while the game logs in by its key every 5 s, gets
// no more guesses checked than on a device of their own, 3 and then after doubling waits.
TEST_P(HostileClientsTest, ALoginByKeyForgivesNoGuessesOfAStrangerWithTheOwnersDeviceId) {
  VirtualClock clock;
  ProtocolClient phone(server->Address(), "owner-phone");
  const std::string key =
      TryGetMember<std::string>(phone.Register("Ada", "right-password"), "password").value_or("");
  ASSERT_FALSE(key.empty());
  ProtocolClient posing(server->Address(), "owner-phone");
  ProtocolClient fresh(server->Address(), "stranger-device");
  int checked[2] = {0, 0};
  for (int second = 0; second < 60; ++second) {
    if (second % 5 == 0) EXPECT_EQ(ErrorOf(phone.Login("Ada", key)), "") << second;
    for (int i = 0; i < 2; ++i) {
      for (int guess = 0; guess < 3; ++guess) {
        const std::string error = ErrorOf((i == 0 ? posing : fresh).Login("Ada", "guess"));
        if (error == "wrong password") {
          ++checked[i];
        } else {
          ASSERT_EQ(error, "too many attempts") << second;
        }
      }
    }
    clock.Jump(TimeSpan(1s));
  }
  // At 0 s three, then at 1, 3, 7, 15 and 31 s; the next at 63 s.
  EXPECT_EQ(checked[0], 8);
  EXPECT_EQ(checked[1], checked[0]);
  // The phone's key still gets in; its typed password waits with what was guessed on its id, and
  // once it is let in, it forgives that.
  EXPECT_EQ(ErrorOf(phone.Login("Ada", key)), "");
  EXPECT_EQ(ErrorOf(phone.Login("Ada", "right-password")), "too many attempts");
  clock.Jump(TimeSpan(5s));
  EXPECT_EQ(ErrorOf(phone.Login("Ada", "right-password")), "");
  EXPECT_EQ(ErrorOf(posing.Login("Ada", "guess")), "wrong password");
}

// A ticket is good for two minutes either side of the server's clock, which a refusal tells: a
// request kept from the wire and sent again later is refused, and changes nothing.
TEST_P(HostileClientsTest, ATicketStampedFarFromTheServersClockIsRefused) {
  VirtualClock clock;
  ProtocolClient ada = Player("Ada");
  const std::int64_t now = Clock::UtcNow().ToUnixMilliseconds();
  const auto stamped = [&](auto request, const std::string& stamp) {
    request.UserId = ada.UserId;
    request.Session = ada.Session;
    JsonObject envelope = ToJson(request).as_object();
    envelope["timestamp"] = stamp;
    return ada.Post(std::string(decltype(request)::kApi.Uri), std::move(envelope));
  };
  orbell::RequestGetMultipleBalances balances;
  balances.Currencies = {1};
  const auto at = [&](std::int64_t milliseconds) { return std::to_string(now + milliseconds); };
  const std::pair<std::string, std::string> cases[] = {
      {at(0), ""},
      {at(-110'000), ""},
      {at(110'000), ""},
      {at(-130'000), "ticket out of time"},
      {at(130'000), "ticket out of time"},
      {"978307200000", "ticket out of time"},   // 2001
      {"4102444800000", "ticket out of time"},  // 2100
      {"", "ticket out of time"},
      {"soon", "ticket out of time"},
  };
  for (const auto& [stamp, error] : cases) {
    const Json answer = stamped(balances, stamp);
    EXPECT_EQ(ErrorOf(answer), error) << stamp;
    if (!error.empty()) EXPECT_EQ(TryGetMember<std::int64_t>(answer, "serverTime"), now) << stamp;
  }

  // A deposit, and a write of a document that a later one replaced, sent again 200 s later.
  orbell::RequestPurchase2 deposit;
  deposit.Product.Name = "deposit_coin";
  deposit.NumberOfProducts = 1;
  EXPECT_EQ(ErrorOf(stamped(deposit, at(0))), "");
  EXPECT_EQ(ErrorOf(stamped(Document("n", "older"), at(0))), "");
  EXPECT_EQ(ErrorOf(ada.Send(Document("n", "newer"))), "");
  clock.Jump(TimeSpan(200s));
  EXPECT_EQ(ErrorOf(stamped(deposit, at(0))), "ticket out of time");
  EXPECT_EQ(ErrorOf(stamped(Document("n", "older"), at(0))), "ticket out of time");
  orbell::RequestReadUserState2 read;
  read.UserStateType = "private_client_read_write_type";
  read.UserStateNamespace = "n";
  EXPECT_EQ(TryGetMember<std::string>(ada.Send(read), "userStateData"), "newer");
  const auto wallets = FromJson<orbell::GetMultipleBalancesResponse>(ada.Send(balances)).Wallet;
  ASSERT_EQ(wallets.size(), 1u);
  EXPECT_EQ(wallets[0].Amount, 501);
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
  EXPECT_EQ(later.Properties->size(), first.Properties->size() + 1);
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

// Many players who write one room at once wait for each other in turn: none is refused, none
// undoes another's change, and no room takes more players than its size.
TEST_P(HostileClientsTest, PlayersWhoWriteOneRoomAtOnceAreEachAppliedOnce) {
  constexpr int kPlayers = 10;
  constexpr int kScoresEach = 5;
  std::vector<ProtocolClient> players;
  for (int i = 0; i < kPlayers; ++i) players.push_back(Player(fmt::format("Player{}", i)));
  const auto byteState = [](int i) { return ToBase64(AsBytes(fmt::format("state {}", i))); };

  std::vector<std::future<std::string>> runs;
  for (int i = 0; i < kPlayers; ++i) {
    runs.push_back(std::async(std::launch::async, [&, i] {
      ProtocolClient& me = players[i];
      orbell::RequestStartMatchmaking join;
      join.MatchmakerTemplateName = "event_matchmaker_template";
      join.MatchmakerParameters = orbell::MatchmakerParameters{
          .ClientParameters = {{"eventId", "crowd"}, {"maxParticipants", "3"}},
          .Commands = {{.Payload = byteState(i), .Command = "update_participant_state"}}};
      const Json joined = me.Send(join);
      const std::string room = FromJson<orbell::MatchmakingResponse>(joined).RoomId;
      if (room.empty()) return fmt::format("no room: {}", ErrorOf(joined));
      for (int score = 1; score <= kScoresEach; ++score) {
        orbell::RequestMultiplayerInvokeEngineCommands add;
        add.RoomId = room;
        add.Commands = {
            {.GenericPayload = fmt::format(R"({{"score":{}}})", score), .Command = "add_score"}};
        const std::string error = ErrorOf(me.Send(add));
        if (!error.empty()) return error;
      }
      return std::string();
    }));
  }
  for (auto& run : runs) EXPECT_EQ(run.get(), "");

  server->With([&](Api& api) {
    const auto rows = api.Db().Query(
        "SELECT r.state, (SELECT COUNT(*) FROM room_participants p WHERE p.room_id = r.id AND "
        "p.present = 1) FROM rooms r WHERE r.match_key = ?",
        {"event_multiplayer|crowd"});
    EXPECT_EQ(rows.size(), 4u);
    std::int64_t seated = 0;
    std::map<std::int64_t, Json> states;
    for (const Row& row : rows) {
      EXPECT_LE(row[1].Int(), 3);
      seated += row[1].Int();
      const Json state = ParseJson(row[0].Text());
      EXPECT_EQ(state.at("commandInvocationStack").at("totalInvocations").to_number<int>(),
                row[1].Int() * kScoresEach);
      for (const Json& entry : state.at("participantStates").at("states").as_array())
        states[entry.at("userId").to_number<std::int64_t>()] = entry;
    }
    EXPECT_EQ(seated, kPlayers);
    ASSERT_EQ(states.size(), std::size_t{kPlayers});
    for (int i = 0; i < kPlayers; ++i) {
      const Json& state = states[players[i].UserId];
      EXPECT_EQ(state.at("byteState"), Json(byteState(i))) << i;
      EXPECT_EQ(state.at("dictionaryState").at("score").to_number<int>(), 15) << i;
    }
  });
}

// A request that changed a room before it was refused leaves nothing in the room, though the
// room's state was at hand from the answer before; and a member's join without commands changes
// nothing.
TEST_P(HostileClientsTest, ARefusedRoomRequestLeavesNoTraceInTheNextAnswers) {
  ProtocolClient ada = Player("Ada");
  orbell::RequestStartMatchmaking join;
  join.MatchmakerTemplateName = "event_matchmaker_template";
  join.MatchmakerParameters =
      orbell::MatchmakerParameters{.ClientParameters = {{"eventId", "weekly"}}};
  const auto joined = FromJson<orbell::MatchmakingResponse>(ada.Send(join));
  const std::string room = joined.RoomId;
  ASSERT_EQ(joined.UpdatedRooms.size(), 1u);
  // Coming back with nothing to do leaves the room as it was.
  const auto back = FromJson<orbell::MatchmakingResponse>(ada.Send(join));
  ASSERT_EQ(back.UpdatedRooms.size(), 1u);
  EXPECT_EQ(back.UpdatedRooms[0].GameState->Md5Hex, joined.UpdatedRooms[0].GameState->Md5Hex);
  EXPECT_EQ(back.UpdatedRooms[0].Participants.size(), 1u);
  const auto send = [&](std::vector<orbell::EngineCommand> commands) {
    orbell::RequestMultiplayerInvokeEngineCommands request;
    request.RoomId = room;
    request.Commands = std::move(commands);
    return ada.Send(request);
  };
  const auto state = [](const Json& answer) {
    const auto room = FromJson<orbell::MultiplayerRoomResponse>(answer).Room;
    // The answer shows who is in the room, though a writer's answer reads them after it.
    EXPECT_EQ(room->Participants.size(), 1u);
    EXPECT_EQ(room->Participants.at(0).Username, "Ada");
    return ParseJson(room->GameState->JsonText);
  };

  EXPECT_EQ(ErrorOf(send({{.GenericPayload = R"({"score":4})", .Command = "add_score"},
                          {.GenericPayload = "[1]", .Command = "add_score"}})),
            "bad request");
  const Json after = state(send({{.GenericPayload = R"({"score":2})", .Command = "add_score"}}));
  EXPECT_EQ(after.at("commandInvocationStack").at("totalInvocations").to_number<int>(), 1);
  const Json& own = after.at("participantStates").at("states").at(0);
  EXPECT_EQ(own.at("dictionaryState").at("score").to_number<int>(), 2);
  // And once more from the answer of that one.
  const Json again = state(send({{.GenericPayload = R"({"score":3})", .Command = "add_score"}}));
  EXPECT_EQ(again.at("commandInvocationStack").at("totalInvocations").to_number<int>(), 2);
}

// The ids that keep a request sent again from applying twice are kept for a player's latest
// requests, not for ever; another player's stay.
TEST_P(HostileClientsTest, TheIdsOfAPlayersOldRoomRequestsAreLetGo) {
  ProtocolClient ada = Player("Ada");
  ProtocolClient bo = Player("Bo");
  orbell::RequestStartMatchmaking join;
  join.MatchmakerTemplateName = "event_matchmaker_template";
  join.MatchmakerParameters =
      orbell::MatchmakerParameters{.ClientParameters = {{"eventId", "weekly"}}};
  const std::string room = FromJson<orbell::MatchmakingResponse>(ada.Send(join)).RoomId;
  ASSERT_FALSE(room.empty());
  server->With([&](Api& api) {
    api.Db().InTransaction([&] {
      for (int i = 0; i < 2 * rooms::kRoomRequestsKept; ++i)
        api.Db().Execute("INSERT INTO room_requests VALUES(?, ?)",
                         {ada.UserId, fmt::format("old{}", i)});
      for (int i = 0; i < 10; ++i)
        api.Db().Execute("INSERT INTO room_requests VALUES(?, ?)",
                         {bo.UserId, fmt::format("bo{}", i)});
    });
  });
  const auto score = [&](const std::string& id) {
    orbell::RequestMultiplayerInvokeEngineCommands request;
    request.RoomId = room;
    request.Commands = {{.GenericPayload = R"({"score":1})", .Command = "add_score"}};
    request.TrackVar("room_request_id", id);
    const Json answer = ada.Send(request);
    EXPECT_EQ(ErrorOf(answer), "");
    return ParseJson(FromJson<orbell::MultiplayerRoomResponse>(answer).Room->GameState->JsonText)
        .at("commandInvocationStack")
        .at("totalInvocations")
        .to_number<int>();
  };
  for (int i = 0; i < rooms::kRoomRequestsPrunedEvery; ++i) score(fmt::format("new{}", i));

  const auto count = [&](std::int64_t user, const char* like) {
    return server->With([&](Api& api) {
      return api.Db()
          .QueryValue("SELECT COUNT(*) FROM room_requests WHERE user_id = ? AND request_id LIKE ?",
                      {user, like})
          ->Int();
    });
  };
  EXPECT_EQ(count(ada.UserId, "new%"), rooms::kRoomRequestsPrunedEvery);
  EXPECT_LE(count(ada.UserId, "%"), rooms::kRoomRequestsKept + rooms::kRoomRequestsPrunedEvery);
  EXPECT_EQ(count(ada.UserId, "old0"), 0);
  EXPECT_EQ(count(bo.UserId, "%"), 10);
  // The first of the new ones, sent again, is still known.
  EXPECT_EQ(score("new0"), rooms::kRoomRequestsPrunedEvery);
}

INSTANTIATE_TEST_SUITE_P(Stores, HostileClientsTest,
                         testing::Values(Dialect::SQLite, Dialect::PostgreSQL),
                         [](const auto& store) {
                           return store.param == Dialect::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace tessary::server
