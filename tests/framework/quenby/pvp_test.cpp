// Player-versus-player games of rounds in the local server's rooms, between two players on their
// own devices, through the game system; and the system's routing with no handler.
#include "framework/quenby/pvp/pvp_game_service.h"
#include "framework/quenby/pvp/round_based_game_implementation.h"
#include "framework/quenby/pvp/suggested_opponent_system.h"
#include "framework/quenby/support/social_rig.h"

namespace tessary::quenby {
namespace {

// What a player keeps for the whole game, apart from the rounds.
struct DuelPlayer : IPlayerStateData {
  std::string Name;
  void Describe(Fields& f) { f("Name", Name); }
};

struct DuelRound : IRoundData {
  // Has to be written out, because the constructor with points takes away the one the language
  // would supply.
  DuelRound() = default;
  explicit DuelRound(int points) : Points(points) {}
  // The points of a round are its score, and the tests below count on a game's score being the sum
  // of them.
  double GetScore() const override { return Points; }
  void Describe(Fields& f) { f("Points", Points); }
  int Points = 0;
};

class Duel final : public RoundBasedGame<DuelPlayer, DuelRound, Duel> {};

// A game type of three rounds against a friend, for the tests.
class DuelGame final : public RoundBasedGameImplementation<DuelPlayer, DuelRound, Duel> {
 public:
  // Register is called here and not in the base's constructor, where Name and the other overrides
  // would not reach this class yet. Making the object is thus enough to have "duel" known.
  DuelGame(IPlayersSystem& players, IPvpGameSystem& games, vantor::IVantor& vantor,
           IMotorEventsProvider& motor)
      : RoundBasedGameImplementation(players, games, vantor, motor) {
    Register();
  }
  std::string Name() const override { return "duel"; }
  std::string TemplateName() const override { return "round_based"; }
  std::vector<std::string> AcceptedTemplates() const override { return {"round_based"}; }
  std::string MatchmakerTemplateName() const override { return "two_players"; }
  int TotalRounds() const override { return 3; }
  OpponentType MatchmakerOpponentType() const override { return OpponentType::Human; }
  // The cast drops any fraction; the duel's scores are whole numbers, so nothing is lost here.
  std::int64_t GetFinalQuality(const Duel& game, const DuelRound&) const override {
    return static_cast<std::int64_t>(game.GetPlayerScore());
  }
};

class PvpTest : public LoopTest {
 protected:
  PvpTest() {
    rig.Configure = [](ContainerBuilder& builder) {
      builder.Register<PvpGameSystem>().As<IPvpGameSystem>();
      builder.Register<DuelGame>();
      builder.Register<SuggestedOpponentSystem>().As<ISuggestedOpponentSystem>();
    };
    // Bea is made through the rig alone: she only has to exist and have an id. Ann comes last and
    // through the fixture's Become, so tests start on her device with her events counted.
    bea = rig.Become("bea");
    ann = Become("ann");
  }

  // Changes the device's player and sets up what that player's game system needs. The counters run
  // on across players, so tests compare them with an earlier value.
  std::int64_t Become(const std::string& device) {
    const std::int64_t id = rig.Become(device);
    // Fetched for its effect: the game type registers itself when it is made, and without that
    // "duel" would have no handler.
    rig.Get<DuelGame>();
    Games().OnGameListingRefreshed.Subscribe(owner, [this] { ++listings; });
    Games().OnGameRefreshed.Subscribe(owner, [this](const PvpGamePtr&) { ++refreshes; });
    return id;
  }
  IPvpGameSystem& Games() { return rig.Get<IPvpGameSystem>(); }
  // The refresh answers through a callback, so the loop runs until that has come. Lists read
  // afterwards show what the server has.
  void Refresh() {
    bool done = false;
    rig.backend.Client().Multiplayer().Refresh([&](const auto&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }
  // Refreshes first, so the snapshot includes what the other player did on another device. It is
  // null when the system has no such game.
  PvpGamePtr Game(const std::string& id) {
    Refresh();
    return Games().GetGameWithId(id);
  }
  // Plays one round for the player now on the device, who must be able to move. It returns after
  // the server has answered, so the device can change hands next.
  void Play(const std::string& id, int points) {
    const PvpGamePtr game = Game(id);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->GameDetailedStatus, GameDetailedStatus::NextRoundPlayable);
    Await(Games().UpdateGame(game, std::make_shared<DuelRound>(points)));
  }

  SocialRig rig;
  std::int64_t ann = 0, bea = 0;
  int listings = 0, refreshes = 0;
};

TEST_F(PvpTest, AnInvitedFriendAcceptsBothPlayTheirRoundsAndEqualSumsDraw) {
  const PvpGamePtr sent = Await(
      Games().InviteToGame(bea, {.GameType = "duel", .ClientParameters = {{{"maxRounds", "3"}}}}));
  EXPECT_GE(listings, 2) << "at once and when the room is made";
  const std::string id = sent->GetRoomId();
  Refresh();
  const auto waiting = Games().ListInvitesFromMe({"duel"});
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0]->GetRoomId(), id);
  // The inviter need not wait for the answer: a round can be played while the invitation is still
  // open.
  EXPECT_EQ(waiting[0]->GameDetailedStatus, GameDetailedStatus::NextRoundPlayable);
  EXPECT_EQ(waiting[0]->Opponent.UserId, bea);

  Become("bea");
  Refresh();
  const auto invites = Games().ListInvitesToMe({"duel"});
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_EQ(invites[0]->GameStatus, GameStatus::InviteToPlayer);
  EXPECT_EQ(invites[0]->Opponent.UserId, ann);
  // Taken before the call, because the count also holds what earlier steps raised.
  const int before = refreshes;
  // Kept as a task so that the prediction can be checked before the server's answer is awaited.
  const Task<PvpGamePtr> accepted = Games().AcceptGame(invites[0]);
  EXPECT_GT(refreshes, before) << "the predicted snapshot is told at once";
  EXPECT_EQ(Await(accepted)->GameStatus, GameStatus::Active);

  // Ann scores 10, 11 and 12, Bea 12, 11 and 10. Both come to 33, so the game is a draw although
  // two of the rounds are not level.
  for (int round = 0; round < 3; ++round) {
    Become("ann");
    Play(id, 10 + round);
    // Ann has moved and Bea has not, so Ann cannot play the next round yet.
    EXPECT_EQ(Game(id)->GameDetailedStatus, GameDetailedStatus::WaitingForOpponent);
    Become("bea");
    Play(id, 12 - round);
  }
  const PvpGamePtr finished = Game(id);
  EXPECT_EQ(finished->GameStatus, GameStatus::Finished);
  EXPECT_EQ(finished->GameDetailedStatus, GameDetailedStatus::Draw);
  EXPECT_EQ(finished->GetPlayerScore(), 33);
  // Types are not made unique: naming "duel" twice lists the one game twice.
  EXPECT_EQ(Games().ListFinishedGames({"duel", "duel"}).size(), 2u);
  EXPECT_TRUE(Games().ListActiveGames({"duel"}).empty());

  // The other side reads the result from the server as well and must come to the same end.
  Become("ann");
  EXPECT_EQ(Game(id)->GameDetailedStatus, GameDetailedStatus::Draw);
}

// A room that the server lists damaged (here with four players, whom a duel cannot place) is left
// out of the lists, and the player's other games are still listed and played.
// An opponent whose record is at hand is shown at once; the game system hears of no snapshot that
// is still being built.
TEST_F(PvpTest, AListingTellsOfNoHalfBuiltSnapshot) {
  const PvpGamePtr sent = Await(
      Games().InviteToGame(bea, {.GameType = "duel", .ClientParameters = {{{"maxRounds", "3"}}}}));
  int halfBuilt = 0, told = 0;
  // An owner of its own, declared after the counters that the callback refers to, so it goes
  // before they do.
  Owner watcher;
  Games().OnGameRefreshed.Subscribe(watcher, [&](const PvpGamePtr& game) {
    ++told;
    const auto* duel = dynamic_cast<const Duel*>(game.get());
    // A duel has 3 rounds, so any other number, or a game that is no duel, counts as not fully
    // built.
    if (!duel || duel->TotalRounds != 3) ++halfBuilt;
  });
  for (int listing = 0; listing < 3; ++listing) {
    Refresh();
    const auto waiting = Games().ListInvitesFromMe({"duel"});
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0]->Opponent.UserId, bea);
    // The condition never holds, so the loop simply runs for a second and lets late answers raise
    // their events.
    RunUntil([] { return false; }, 1s);
  }
  EXPECT_EQ(halfBuilt, 0) << "of " << told << " snapshots told";
}

TEST_F(PvpTest, ADamagedRoomIsLeftOutOfTheListsAndTheOtherGamesStay) {
  // Both are only needed as accounts with ids; the device goes back to ann before the games are
  // made.
  const std::int64_t cat = rig.Become("cat"), dan = rig.Become("dan");
  Become("ann");
  const PvpGamePtr damaged = Await(Games().InviteToGame(bea, {.GameType = "duel"}));
  const PvpGamePtr kept = Await(Games().InviteToGame(cat, {.GameType = "duel"}));
  // Writes two more participants straight into the server's table. With ann and bea that makes
  // four in the damaged room, while the other room keeps two.
  rig.backend.Server().With([&](server::Api& api) {
    for (const std::int64_t user : {cat, dan})
      api.Db().Execute("INSERT INTO room_participants VALUES(?, ?, ?, 1, 0)",
                       {damaged->GetRoomId(), user, user});
  });
  Refresh();
  std::vector<std::string> listed;
  for (const PvpGamePtr& game : Games().ListInvitesFromMe({"duel"}))
    listed.push_back(game->GetRoomId());
  EXPECT_THAT(listed, testing::ElementsAre(kept->GetRoomId()));
  // The damaged game cannot be reached by its id either, though the test still holds the snapshot
  // from before.
  EXPECT_FALSE(Games().GetGameWithId(damaged->GetRoomId()));
  EXPECT_TRUE(Games().GetGameWithId(kept->GetRoomId()));

  // A move that the player chose on the damaged game before the lists left it out fails as any
  // refused move does, whether the room was damaged before it or by the server's answer to it;
  // the other game still takes one.
  const std::vector<std::pair<const char*, std::function<Task<PvpGamePtr>()>>> moves = {
      {"accept", [&] { return Games().AcceptGame(damaged); }},
      {"decline", [&] { return Games().DeclineGame(damaged); }},
      {"resign", [&] { return Games().ResignGame(damaged); }},
      {"round", [&] { return Games().UpdateGame(damaged, std::make_shared<DuelRound>(5)); }},
      {"end", [&] { return Games().UpdateGame(damaged, std::make_shared<PlayerEndState>()); }}};
  for (const auto& [name, move] : moves) {
    // Starting the move must not throw; the refusal has to arrive through the task. The optional
    // keeps that task so it can be awaited outside the first check.
    std::optional<Task<PvpGamePtr>> refused;
    EXPECT_NO_THROW(refused = move()) << name;
    ASSERT_TRUE(refused) << name;
    EXPECT_THAT([&] { Await(*refused); }, testing::ThrowsMessage<std::runtime_error>(
                                              testing::HasSubstr("cannot be read as a game")))
        << name;
  }
  Refresh();
  EXPECT_FALSE(Games().GetGameWithId(damaged->GetRoomId()));
  // Resigning ends the other game as usual, so the five refused moves have not held it up.
  EXPECT_EQ(Await(Games().ResignGame(kept))->GameStatus, GameStatus::Finished);
}

TEST_F(PvpTest, AGameOfNoKnownTypeIsRefusedAndAForeignUpdateToo) {
  // The handler registered itself when it was made, so the system is given the same one a second
  // time before the rest is checked.
  Games().RegisterGameHandler(rig.Get<DuelGame>());
  const auto refused = Games().InviteToGame(bea, {.GameType = "chess"});
  // Refused on the device: the task is already done without the loop having run.
  ASSERT_TRUE(refused.IsDone());
  // The inner catch checks the message and throws the error on, so that the outer check can see
  // its type.
  EXPECT_THROW(
      try { refused.Result(); } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No handler for game: chess");
        throw;
      },
      std::runtime_error);
  EXPECT_TRUE(Games().ListActiveGames({"chess"}).empty());
  const int before = listings;
  // One second more than the 30 of the period, so a refresh falls within it whenever the last one
  // was.
  RunUntil([&] { return listings > before; }, 31s);
  EXPECT_GT(listings, before) << "the rooms are refreshed every 30 seconds";

  const PvpGamePtr sent = Await(Games().InviteToGame(bea, {.GameType = "duel"}));
  const Task<PvpGamePtr> odd = Games().UpdateGame(sent, std::make_shared<PlayerEndState>());
  EXPECT_TRUE(Await(odd)) << "an end state is recorded";
  // An update of a type that the game does not know. Call and wait are one expression, so it makes
  // no difference which of them throws.
  struct Odd : IGameUpdate {};
  EXPECT_THROW(Await(Games().UpdateGame(sent, std::make_shared<Odd>())), std::invalid_argument);
}

TEST_F(PvpTest, OnlinePlayersOfTheSameBucketAreSuggestedOnceTheSuggestionsStart) {
  std::int64_t cat = 0;
  // After the loop cat holds the id of the second player; bea has hers from the fixture.
  for (const std::string device : {"bea", "cat"}) {
    cat = Become(device);
    rig.Get<ISuggestedOpponentSystem>().SetPlayerOnlineCriteria("duels", 3);
    // The game's presence ping carries what was set.
    auto& queue = rig.backend.Client().QueueExecutor();
    queue.UpdateApplicationActivity(queue.ApplicationActivityStatus(), true);
    // Lets the ping reach the server before the device passes to the next player.
    rig.backend.Settle();
  }
  Become("ann");
  auto& suggested = rig.Get<ISuggestedOpponentSystem>();
  std::vector<std::vector<OpponentSuggestion>> told;
  suggested.OnSuggestedOpponentsChanged.Subscribe(
      owner, [&](const std::vector<OpponentSuggestion>& list) { told.push_back(list); });
  // The namespace and the reference value of 3 match what both players set above.
  suggested.StartSuggestedOpponentSuggestions({.StatsToFetch = std::vector<StatsToFetch>{{"wins"}},
                                               .Namespace = "duels",
                                               .ReferenceValue = 3,
                                               .NumberOfSuggestions = 10},
                                              10s);
  // Starting gives no list at once; the first one comes with the event.
  EXPECT_TRUE(suggested.GetSuggestions().empty());
  ASSERT_TRUE(RunUntil([&] { return !told.empty(); }, 15s));
  ASSERT_EQ(suggested.GetSuggestions().size(), 2u);
  // Compared as a set, since the order of the suggestions is not promised. Ann, who asks, is not
  // among them.
  std::set<std::int64_t> ids;
  for (const auto& suggestion : suggested.GetSuggestions()) ids.insert(suggestion.Player.UserId);
  EXPECT_EQ(ids, (std::set<std::int64_t>{bea, cat}));
  // Only "wins" was asked for, so there is no entry under another name.
  EXPECT_FALSE(
      suggested.GetSuggestions()[0].EntryForName(vantor::StatisticName::FromName("losses")));

  suggested.StopSuggestedOpponentSuggestions();
  told.clear();
  // 25 seconds cover two periods of 10, so a search that still ran would have had time to tell of
  // a new list.
  RunUntil([&] { return !told.empty(); }, 25s);
  EXPECT_TRUE(told.empty()) << "stopped";
}

TEST(SuggestedOpponentRequests, StatisticsAreAskedForOncePerPeriodInTheOrderTheyFirstCome) {
  using enum vantor::StatisticAggregationPeriod;
  EXPECT_TRUE(SuggestedOpponentSystem::StatisticsRequests({}).empty());
  const auto requests = SuggestedOpponentSystem::StatisticsRequests(
      {.StatsToFetch = std::vector<StatsToFetch>{{"a", Daily}, {"b", AllTime}, {"c", Daily}}});
  // "a" and "c" share the daily period and go into one request, placed first because "a" comes
  // first. "b" gets the second, so three statistics need two requests.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].StatisticAggregationPeriod, Daily);
  // The names come out with ":default" added, although the test gave none.
  EXPECT_EQ(vantor::ToTexts(requests[0].StatisticNames),
            (std::vector<std::string>{"a:default", "c:default"}));
  EXPECT_EQ(requests[1].StatisticAggregationPeriod, AllTime);
}

}  // namespace
}  // namespace tessary::quenby
