// A new player's first week, as the game ships, by finger: consent and terms, the first games
// until the menu opens, a paid game with a booster, a purchase, a renovation task, a change of
// language and a restart. The same seed must give the same road, step by step.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "main/support/puzzle_test.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary {
namespace {

constexpr int kMostGamesToOpenTheMenu = 8;
constexpr Seconds kSettle = 3s;
constexpr int kMostAsides = 10;
// A bot's turn, with its flights, is over well within this.
constexpr Seconds kStall = 15s;
constexpr int kMostStalls = 6;

// What stands between a player and the next move, and the button that puts it aside.
constexpr std::array kAsides = {"SkipButton", "TapToContinue", "ContinueButton",
                                "OkButton",   "EndTurnAnyway", "NoThanks"};

class FirstWeek final : public puzzle::PuzzleTest {
 public:
  explicit FirstWeek(int seed) : PuzzleTest(true) {
    flags.Seed = seed;
    leavesSplash = true;
  }

  // The road, and a line for each step of it: where the player is and what they hold.
  std::vector<std::string> Walk() {
    Launch();
    for (const char* button : {"ConsentSheet//ButtonYes", "Terms//OKButton", "AllowNotifications"})
      Tap(button, 60s);
    Note("first start");

    int games = 0;
    while (!IsInMenu()) {
      if (++games > kMostGamesToOpenTheMenu)
        throw std::runtime_error(
            "The menu never opened: " + fmt::format("{}", fmt::join(_notes, "; ")) + " " +
            Snapshot("first_week").string());
      PlayTheGame();
      Note(fmt::format("game {}", games));
      Snapshot(fmt::format("first_week_game_{}", games));
      Tap(Sees("GoHomeButton") ? "GoHomeButton" : "PlayAgainButton");
      RunUntil([this] { return IsInMenu() || IsAGameOn(); });
    }
    Note("menu");

    // The menu's guide points at the task list, and lets only that place be tapped.
    Advance(3s);
    Tap(Find("TaskButton").Area.Center());
    Tap("Price");
    Advance(kSettle);
    PutAsideWhatStandsInTheWay();
    if (Sees("TaskPopup")) Tap("TaskPopup//CloseButton");
    Advance(1s);
    Note("task");

    Tap("PlayButton");
    WaitFor("StartButton");
    Advance(1s);
    Tap("Boosters//WildTile");
    Tap("StartButton");
    Advance(kSettle);
    if (Sees("ChooseCategoryView")) Tap(Find(By::Name, "ChooseButton").front().Area.Center());
    PlayTheGame();
    Note("paid game");
    Tap("GoHomeButton");
    RunUntil(IsInMenu);
    Advance(kSettle);
    PutAsideWhatStandsInTheWay();

    Tap("ShopButton");
    Tap("gems_handful/Buy");
    Tap("TestPurchaseSheet//Buy");
    Advance(kSettle);
    Note("purchase");

    Tap("SettingsButton");
    Tap("Language");
    Advance(1s);
    Tap(Find("Spanish").Area.Center());
    Tap("SaveButton");
    Advance(kSettle);
    Note("language");

    Close();
    Launch();
    RunUntil([this] { return HasStartedUp() && IsInMenu() && !Tappable().empty(); });
    Advance(kSettle);
    Note("restart");
    return _notes;
  }

 private:
  void TestBody() override {}

  static bool IsInMenu() { return World::Current().ActiveScene().Name() == "RenovationMeta"; }
  static puzzle::CoreScope* Puzzle() { return World::Current().FindComponent<puzzle::CoreScope>(); }
  static bool IsPlaying() { return Puzzle() && Puzzle()->Initialized(); }
  bool IsAGameOn() { return IsPlaying() && !InGame<puzzle::GameStateController>().IsGameOver(); }

  bool IsTappable(std::string_view name) const {
    return std::ranges::any_of(Tappable(),
                               [&](const FoundObject& found) { return found.Name == name; });
  }

  bool SeesAnAside() const {
    return Sees("ClueZoomTutorial/StartPrompt") || Sees("ClueZoomTutorial/ClosePrompt") ||
           std::ranges::any_of(kAsides, [this](const char* aside) { return IsTappable(aside); });
  }

  void PutAsideWhatStandsInTheWay() {
    for (int tries = 0; SeesAnAside(); ++tries) {
      if (tries == kMostAsides)
        throw std::runtime_error("Stuck behind " + Snapshot("first_week").string());
      // The clue that the hand points at opens larger, and a second tap closes it.
      if (Sees("ClueZoomTutorial/StartPrompt")) Tap(Find("ClueZoomTutorial/Pointer").Area.Center());
      if (Sees("ClueZoomTutorial/ClosePrompt"))
        Tap(Find("ClueZoomTutorial/ClosePrompt").Area.Center());
      for (const char* aside : kAsides) {
        if (IsTappable(aside)) Tap(aside);
      }
      Advance(1s);
    }
  }

  // Every tile goes where it belongs, until the game is over.
  void PlayTheGame() {
    if (!RunUntil(IsPlaying)) throw std::runtime_error("No game began");
    auto& game = InGame<puzzle::GameStateController>();
    const auto myMove = [&] {
      return game.IsToMove(puzzle::PlayerType::Local) && !game.IsTurnHeld();
    };
    for (int stalls = 0; !game.IsGameOver();) {
      if (!RunUntil([&] { return game.IsGameOver() || myMove(); }, kStall)) {
        if (SeesAnAside()) {
          PutAsideWhatStandsInTheWay();
        } else if (++stalls == kMostStalls) {
          throw std::runtime_error("The game stood still; see " + Snapshot("first_week").string());
        }
        continue;
      }
      if (game.IsGameOver()) break;
      Advance(0.6s);
      if (SeesAnAside()) {
        PutAsideWhatStandsInTheWay();
        continue;
      }
      PlaceTiles();
      // A rack that is used up may end the turn by itself.
      RunUntil([&] { return IsTappable("EndTurnButton") || !myMove(); }, 5s);
      if (IsTappable("EndTurnButton")) {
        EndTurn();
      } else if (++stalls == kMostStalls) {
        throw std::runtime_error("The turn did not end; see " + Snapshot("first_week").string());
      }
    }
    RunUntil([this] { return Sees("GoHomeButton") || Sees("PlayAgainButton"); });
  }

  void Note(std::string step) {
    std::string line = step + ":";
    for (const CurrencyModel* model : Service<ICurrencyModelProvider>().Models())
      line += fmt::format(" {} {}", model->GetCurrencyId(), model->GetAmount());
    if (IsPlaying()) {
      const auto& scores = InGame<puzzle::GameState>().AggregatedScores;
      line += fmt::format(" score {}:{}", scores.Local, scores.Opponent);
    }
    line += fmt::format(" in {} ({})", World::Current().ActiveScene().Name(),
                        Terms::Current().Language());
    _notes.push_back(std::move(line));
  }

  std::vector<std::string> _notes;
};

TEST(FirstWeekTest, ANewPlayerWalksTheRoadAndTheSameSeedWalksItAgain) {
  const std::vector<std::string> road = FirstWeek(7).Walk();
  EXPECT_EQ(road.back().substr(0, 8), "restart:");
  EXPECT_THAT(road.back(), testing::HasSubstr("(es)"));
  EXPECT_EQ(FirstWeek(7).Walk(), road);
}

}  // namespace
}  // namespace tessary
