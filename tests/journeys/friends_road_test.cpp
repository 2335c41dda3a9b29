// Two new players on one server, each on a device of their own: Ada shares the invite link by
// finger, Bea opens it as she first starts the game, and they are friends; they chat, and play a
// room of rounds against each other until it is finished. Each device is launched in turn, as the
// two play by turns. The same seed must give the same road, step by step.
#include <fmt/format.h>

#include "backend/multiplayer/round_based_backend.h"
#include "backend/multiplayer/support/duel_room.h"
#include "backend/services/chat/chat_methods.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/user/i_user_methods.h"
#include "features/social/friends/tessary_friends_service.h"
#include "framework/quenby/chat/chat_system.h"
#include "framework/quenby/services/service_base.h"
#include "main/support/road_test.h"
#include "platform/engine/input/clipboard.h"
#include "server/local_server.h"

namespace tessary {
namespace {

using multiplayer::RoundStatus;
using multiplayer::testing_rooms::Duel;
using multiplayer::testing_rooms::Points;
using DuelPlayer = multiplayer::testing_rooms::Player;

class Duels final : public multiplayer::RoundBasedBackend<DuelPlayer, Points, Duel> {
 public:
  using RoundBasedBackend::RoundBasedBackend;
};

constexpr Seconds kSettle = 3s;
constexpr int kRounds = 2;

class FriendsRoad final : public RoadTest {
 public:
  explicit FriendsRoad(int seed)
      : RoadTest(seed), shared(server::ServerOptions{.DataDirectory = files.Path() / "shared"}) {
    flags.Server = shared.ApiUrl();
  }

  std::vector<std::string> Walk() {
    // Ada's first start, and the link she shares from the friends tab.
    As("ada");
    AcceptFirstStart();
    PlayUntilTheMenuOpens();
    DoTheGuidedTask();
    ada = Me();
    Step("in the menu");
    Tap("FriendsButton");
    Advance(2s);
    Tap("//Search/Invite");
    Advance(2s);
    Tap("InvitesLayer//Share");
    if (!RunUntil([this] { return Sees("ShareSheet"); }, 20s))
      throw std::runtime_error("No share sheet");
    const std::string link = Clipboard::GetText();
    EXPECT_THAT(link, testing::HasSubstr("&uid=" + std::to_string(ada) + "&"));
    Tap("ShareSheet//BackToGame");
    Advance(1s);
    Step("shared the link");

    // Bea opens it as she starts the game for the first time, and writes to her new friend.
    As("bea", link);
    AcceptFirstStart();
    PlayUntilTheMenuOpens();
    DoTheGuidedTask();
    bea = Me();
    WaitForFriend(ada);
    // Her friends tab shows Ada.
    Tap("FriendsButton");
    Advance(2s);
    EXPECT_TRUE(SeesText(Friends().GetFriends().at(0)->DisplayName()));
    Tap("HomeButton");
    Advance(1s);
    Step("a friend of ada");
    Send(ada, "Thanks for the link! A game?");
    // A room of rounds against her, with Bea's first round in it.
    std::optional<multiplayer::OrbellResult<std::shared_ptr<Duel>>> created;
    Rooms().CreateNewRoomAndInviteFriend(
        multiplayer::RoomTemplateName("round_based"), DuelPlayer{"bea"},
        {std::make_shared<multiplayer::UserParticipant>(ada)},
        multiplayer::ClientParameters{{"maxRounds", std::to_string(kRounds)}},
        [&](auto result) { created = std::move(result); });
    room = Wait(created)->Id();
    Play(20);
    Step("wrote and played");

    // Ada reads her, answers, accepts the room and plays both her rounds.
    As("ada");
    OpenTheMenu();
    WaitForFriend(bea);
    Step("a friend of bea");
    EXPECT_THAT(Read(bea), testing::ElementsAre("bea: Thanks for the link! A game?"));
    Send(bea, "Gladly, good luck!");
    Refresh();
    const auto invites = Rooms().GetAllReceivedInvites();
    if (invites.size() != 1) throw std::runtime_error("Ada has no invitation to the room");
    std::optional<multiplayer::OrbellResult<std::shared_ptr<Duel>>> accepted;
    invites.front()->AcceptInvite(DuelPlayer{"ada"},
                                  [&](auto result) { accepted = std::move(result); });
    Wait(accepted);
    Play(25);
    EXPECT_EQ(Held()->GetStatus(), RoundStatus::NextRoundPlayable);
    Play(15);
    EXPECT_EQ(Held()->GetStatus(), RoundStatus::WaitingForOpponent);
    Step("answered and played");

    // Bea reads the answer and plays the last round.
    As("bea");
    OpenTheMenu();
    EXPECT_THAT(Read(ada), testing::ElementsAre("bea: Thanks for the link! A game?",
                                                "ada: Gladly, good luck!"));
    Play(30);
    EXPECT_EQ(Held()->GetStatus(), RoundStatus::Finished);
    Step("played the last round");

    // And both see the room finished.
    As("ada");
    OpenTheMenu();
    const auto finished = Held();
    EXPECT_EQ(finished->GetStatus(), RoundStatus::Finished);
    std::vector<int> hers;
    for (const auto& round : finished->GetOpponentRounds())
      hers.push_back(round.RoundPayload().Value);
    EXPECT_THAT(hers, testing::ElementsAre(20, 30));
    EXPECT_EQ(finished->GetOpponentPlayerPayload()->Name, "bea");
    Step("sees the end");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    return Notes();
  }

 private:
  void TestBody() override {}

  // Closes the device that is running and launches that player's, with a link if one is given.
  void As(const std::string& player, const std::string& link = "") {
    duels.reset();
    Close();
    flags.DataDir = files.Path() / player;
    flags.Link = link;
    Launch();
    who = player;
  }
  void OpenTheMenu() {
    if (!RunUntil([this] { return HasStartedUp() && IsInMenu() && !Tappable().empty(); }))
      throw std::runtime_error(who + "'s menu did not open");
    Advance(kSettle);
    PutAsideWhatStandsInTheWay();
  }

  std::int64_t Me() { return Service<vantor::IUserMethods>().GetUserId(); }
  social::TessaryFriendsService& Friends() {
    return quenby::DefaultService<social::TessaryFriendsService>();
  }
  void WaitForFriend(std::int64_t id) {
    Friends().FriendsServiceUpdated(true);
    if (!RunUntil([&] { return Friends().IsFriends(id); }, 20s))
      throw std::runtime_error(who + " has no friend " + std::to_string(id));
  }

  quenby::IChatSystem& Chat() { return Service<quenby::IChatSystem>(); }
  void Send(std::int64_t to, const std::string& text) {
    const auto sent = Chat().SendMessage(Chat().GetChatConversationWith(to), text);
    if (!RunUntil([&] { return sent.Result.IsDone(); }, 20s))
      throw std::runtime_error("The message was not sent");
    sent.Result.Result();
  }
  // The conversation with that player, as "sender: message" lines.
  std::vector<std::string> Read(std::int64_t with) {
    // As the chat's screen would on opening: the threads that changed since are fetched.
    Service<vantor::IChatMethods>().RefreshAll().Forget();
    std::vector<std::string> lines;
    RunUntil(
        [&] {
          lines.clear();
          for (const auto& conversation : Chat().GetAllChatConversationsWith(with)) {
            for (const auto& message : conversation.Messages)
              lines.push_back((message.WasSentByMe ? who : Other()) + ": " + message.Message);
          }
          return !lines.empty();
        },
        20s);
    return lines;
  }
  std::string Other() const { return who == "ada" ? "bea" : "ada"; }

  Duels& Rooms() {
    auto& vantor = Service<vantor::IVantor>();
    if (!duels) duels = std::make_unique<Duels>(vantor.Multiplayer(), vantor.ClientPushHandler());
    return *duels;
  }
  void Refresh() {
    bool done = false;
    Service<vantor::IVantor>().Multiplayer().Refresh([&](const auto&) { done = true; });
    if (!RunUntil([&] { return done; }, 20s)) throw std::runtime_error("The rooms did not refresh");
  }
  std::shared_ptr<Duel> Held() {
    Refresh();
    auto held = Rooms().GetRoom(room);
    if (!held) throw std::runtime_error(who + " does not hold the room");
    return held;
  }
  void Play(int points) {
    std::optional<multiplayer::OrbellResult<std::shared_ptr<Duel>>> played;
    Held()->PlayRound(Points(points), [&](auto result) { played = std::move(result); });
    Wait(played);
  }
  template <class T>
  T Wait(std::optional<multiplayer::OrbellResult<T>>& answer) {
    if (!RunUntil([&] { return answer.has_value(); }, 20s))
      throw std::runtime_error("The room did not answer");
    if (answer->HasError()) throw std::runtime_error(*answer->Error());
    return answer->Result();
  }

  void Step(const std::string& step) {
    std::string more = fmt::format("friends {}", Friends().GetFriends().size());
    if (!room.empty() && duels) {
      Refresh();
      if (const auto held = Rooms().GetRoom(room)) {
        more += fmt::format(" room round {} status {} mine {}", held->GetCurrentRoundIndex(),
                            static_cast<int>(held->GetStatus()), held->GetMyRounds().size());
        if (held->HasOpponent())
          more += fmt::format(" theirs {}", held->GetOpponentRounds().size());
      }
    }
    Note(who + ": " + step, more);
  }

  server::LocalServer shared;
  std::unique_ptr<Duels> duels;
  std::string who, room;
  std::int64_t ada = 0, bea = 0;
};

TEST(FriendsRoadTest, TwoNewPlayersBecomeFriendsByALinkChatAndPlayARoomTogetherTwiceAlike) {
  const std::vector<std::string> road = FriendsRoad(5).Walk();
  EXPECT_EQ(FriendsRoad(5).Walk(), road);
}

}  // namespace
}  // namespace tessary
