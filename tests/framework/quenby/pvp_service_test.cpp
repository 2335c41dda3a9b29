// The lists of games that screens show, kept by the game service from a handler that the test
// plays, and the random-opponent request's result model.
#include "framework/quenby/pvp/pvp_game_service.h"
#include "framework/quenby/support/quenby_test.h"

namespace tessary::quenby {
namespace {

class TestGame final : public AbstractPvpGame {
 public:
  // Inside this class the plain names GameStatus and OpponentType mean the members, so the enums
  // need the quenby:: in front.
  explicit TestGame(std::string id = "", quenby::GameStatus status = quenby::GameStatus::Active)
      : _id(std::move(id)) {
    GameStatus = status;
  }
  PvpImplementation GetImplementationType() const override {
    return PvpImplementation::RoundBasedBackend;
  }
  const std::string& GameImplementationName() const override { return _name; }
  void SetGameImplementationName(std::string name) override { _name = std::move(name); }
  quenby::OpponentType OpponentType() const override { return OpponentType::Human; }
  void SetOpponentType(quenby::OpponentType) override {}
  std::map<std::string, std::string> GetPlayerEndState() const override { return {}; }
  // The id given at construction serves as the room id, by which two separate objects can stand
  // for the same game.
  std::string GetRoomId() const override { return _id; }
  double GetPlayerScore() const override { return Score; }
  double GetOpponentScore() const override { return 0; }
  // Open to the tests, which change it to see whether a row was updated.
  double Score = 0;

 private:
  std::string _id, _name = "test";
};

class GameRow final : public PvpGameModel {
 public:
  Observable<double> Score{*this, "Score"};
  // Without a game the score is -1, which cannot be mistaken for a game that stands at 0.
  void Update(const PvpGamePtr& game) override { Score = game ? game->GetPlayerScore() : -1; }
};

// Serves the games that the test puts in its lists.
class ListedGames final : public IPvpGameHandler, public Owner {
 public:
  // The same text as the GameType that the tests ask for.
  std::string Name() const override { return "test"; }
  std::vector<PvpGamePtr> GetAllReceivedInvites() override { return {}; }
  std::vector<PvpGamePtr> GetAllSentInvites() override { return {}; }
  std::vector<PvpGamePtr> ListActiveGames() override { return Active; }
  std::vector<PvpGamePtr> ListFinishedGames() override { return Finished; }
  PvpGamePtr GetGameWithId(const std::string&) override { return nullptr; }
  PvpGameResult AcceptGame(const PvpGamePtr& game) override { return PvpGameResult(game); }
  PvpGameResult DeclineGame(const PvpGamePtr& game) override { return PvpGameResult(game); }
  PvpGameResult ResignGame(const PvpGamePtr& game) override { return PvpGameResult(game); }
  // Shares its promise with the random-opponent call below, so resolving Found answers both.
  Task<PvpGamePtr> InviteToGame(std::int64_t, std::map<std::string, std::string>) override {
    return Found;
  }
  Task<PvpGamePtr> StartRandomOpponentGame(MatchmakingParameters) override { return Found; }
  PvpGameResult UpdateGame(const PvpGamePtr& game, const GameUpdatePtr&) override {
    return PvpGameResult(game);
  }
  void OnTimerUpdate() override { ++Turns; }

  std::vector<PvpGamePtr> Active, Finished;
  // Open until a test resolves it, which lets a test look at the model while the search is still
  // running.
  Promise<PvpGamePtr> Found;
  int Turns = 0;
};

class PvpServiceTest : public QuenbyTest {
 protected:
  PvpServiceTest() {
    // The type has to be known before the "Row" descriptor, which names it as its schema, is
    // loaded.
    assets.Types().Add<GameRow>();
    assets.AddText("Games", "<PvpGameService/>");
    assets.AddText("Row", R"(<ModelDescriptor Schema="GameRow"/>)");
    builder.RegisterInstance<IPvpGameSystem>(system);
    Start();
    // Done by hand, since nothing in the container makes this handler.
    system.RegisterGameHandler(handler);
  }

  // Asking for the model is also what makes the service keep lists for the type, and the second
  // test calls it for that effect alone.
  std::shared_ptr<PvpGameListModel> Lists() {
    PvpGameListModelParameters parameters;
    parameters.GameType = "test";
    // Both lists build their rows from the same descriptor, so a row from one could pass for a row
    // of the other; the tests tell them apart by pointer.
    parameters.ActiveGames = parameters.FinishedGames = assets.Load<ModelDescriptor>("Row");
    return std::dynamic_pointer_cast<PvpGameListModel>(Service().GetModel(&parameters));
  }
  // Counts on the assets giving back the same service at each call, so that lists asked for
  // earlier are still known to it.
  PvpGameService& Service() { return *assets.Load<PvpGameService>("Games"); }

  // The system without rooms: only its routing and events are used.
  class RoutingOnly final : public IPvpGameSystem, public Owner {
   public:
    // A finished task with no game, for the operations that these tests do not look at.
    static Task<PvpGamePtr> None() { return Task<PvpGamePtr>::Resolved(nullptr); }
    // Keeps one handler and sends the list and random-opponent calls to it whatever type they
    // name. It has to be set before any of those calls.
    void RegisterGameHandler(IPvpGameHandler& handler) override { _handler = handler; }
    void RegisterPlayerStateHandler(IPlayerStateHandler&) override {}
    std::vector<PvpGamePtr> ListActiveGames(const std::vector<std::string>&) override {
      return _handler->ListActiveGames();
    }
    std::vector<PvpGamePtr> ListFinishedGames(const std::vector<std::string>&) override {
      return _handler->ListFinishedGames();
    }
    std::vector<PvpGamePtr> ListInvitesToMe(const std::vector<std::string>&) override { return {}; }
    std::vector<PvpGamePtr> ListInvitesFromMe(const std::vector<std::string>&) override {
      return {};
    }
    Task<PvpGamePtr> InviteToGame(std::int64_t, InviteParameters) override { return None(); }
    Task<PvpGamePtr> StartRandomOpponentGame(MatchmakingParameters parameters) override {
      return _handler->StartRandomOpponentGame(std::move(parameters));
    }
    Task<PvpGamePtr> AcceptGame(const PvpGamePtr&) override { return None(); }
    Task<PvpGamePtr> DeclineGame(const PvpGamePtr&) override { return None(); }
    Task<PvpGamePtr> UpdateGame(const PvpGamePtr&, const GameUpdatePtr&) override { return None(); }
    Task<PvpGamePtr> ResignGame(const PvpGamePtr&) override { return None(); }
    PvpGamePtr GetGameWithId(const std::string&) override { return nullptr; }
    PlayerStatePtr CreatePlayerState(const std::string&) override { return nullptr; }
    // Both triggers raise their event within the call, so a test can check the lists right after
    // it.
    void TriggerGameListingRefreshed() override { OnGameListingRefreshed.Raise(); }
    void TriggerGameRefreshed(const PvpGamePtr& game) override { OnGameRefreshed.Raise(game); }

   private:
    Handle<IPvpGameHandler> _handler;
  };

  RoutingOnly system;
  ListedGames handler;
};

TEST_F(PvpServiceTest, ListsKeepTheirModelsWhileTheirGamesStayAndRebuildWhenTheyMove) {
  const auto game = std::make_shared<TestGame>("a");
  handler.Active = {game, std::make_shared<TestGame>("b")};
  const auto lists = Lists();
  ASSERT_EQ(lists->ActiveGames().size(), 2u);
  // Kept to compare by pointer later: the same pointer means the model was kept, another one means
  // it was rebuilt.
  const PvpGameModelPtr row = lists->ActiveGames()[0];

  // A new object with the id of the first game, as a fresh snapshot would be. The row takes its
  // score of 7, so games are matched by id and not by object.
  auto again = std::make_shared<TestGame>("a");
  again->Score = 7;
  system.TriggerGameRefreshed(again);
  EXPECT_EQ(std::dynamic_pointer_cast<GameRow>(row)->Score(), 7) << "updated where it is";
  system.TriggerGameListingRefreshed();
  EXPECT_EQ(lists->ActiveGames()[0], row) << "the same games keep their models";

  // Game "a" moves from the active to the finished list while "b" stays, again as a new object.
  handler.Finished = {again};
  handler.Active = {std::make_shared<TestGame>("b")};
  system.TriggerGameListingRefreshed();
  EXPECT_EQ(lists->ActiveGames().size(), 1u);
  ASSERT_EQ(lists->FinishedGames().size(), 1u);
  // Moving between lists does not carry the model along: the finished list has built its own.
  EXPECT_NE(lists->FinishedGames()[0], row);
}

TEST_F(PvpServiceTest, ARandomOpponentFillsThePendingModelOnlyWhenTheListsAreShown) {
  auto result = std::make_shared<MatchingResultModel>();
  // The handler's promise is still open here, so an empty PendingGame cannot come from a failed
  // search.
  Service().RequestRandomOpponentGame({.GameType = "test"}, result);
  EXPECT_FALSE(result->PendingGame()) << "no screen has asked for the lists of this type";

  // The returned model is dropped; the service now knows the type, and the same request fills the
  // result.
  Lists();
  Service().RequestRandomOpponentGame({.GameType = "test"}, result);
  // The row is there before an opponent is found, so a screen has something to show, and HasGame
  // tells that it is still empty.
  ASSERT_TRUE(result->PendingGame());
  EXPECT_FALSE(result->HasGame());
  auto found = std::make_shared<TestGame>("c");
  found->Score = 3;
  handler.Found.Resolve(PvpGamePtr(found));
  // The answer reaches the result through the loop, so it is run until HasGame turns true.
  RunUntil([&] { return result->HasGame(); });
  // The score of 3 shows that the pending row has been updated from the game that was found.
  EXPECT_EQ(std::dynamic_pointer_cast<GameRow>(result->PendingGame())->Score(), 3);
}

}  // namespace
}  // namespace tessary::quenby
