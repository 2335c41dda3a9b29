/*
 * Walks the shipped game by finger from its first start through its games to the menu. PlayTheGame
 * is the heart of it: it waits for the player's move, clears prompts, places tiles and ends the
 * turn until the game is over, and PlayUntilTheMenuOpens repeats that until a menu scene is
 * active. Loops that could go on forever have a limit, past which Stuck throws with the path of a
 * snapshot. Note collects a line per step, and these lines explain a road that did not reach the
 * menu.
 */
#include "main/support/road_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game/flow/meta_layer.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/game/game_state_controller.h"

namespace tessary {
namespace {

constexpr int kMostAsides = 10;
constexpr float kAboveTheFingertip = 12;
// A bot's turn, with its flights, is over well within this.
constexpr Seconds kStall = 15s;
// Counted over a whole call of PlayTheGame; a good turn in between does not reset the count.
constexpr int kMostStalls = 6;
constexpr int kMostGamesToOpenTheMenu = 8;

// What stands between a player and the next move, and the button that puts it aside.
constexpr std::array kAsides = {"SkipButton", "TapToContinue", "ContinueButton",
                                "OkButton",   "EndTurnAnyway", "NoThanks"};

}  // namespace

// Passing true leaves the shipped settings unpatched, so tutorials and multipliers stay in. The
// seed replaces the base's fixed one before any launch.
RoadTest::RoadTest(int seed) : PuzzleTest(true) {
  flags.Seed = seed;
  leavesSplash = true;
}

// Expects all three prompts in this order, so it suits a data directory on which nothing has been
// accepted yet.
void RoadTest::AcceptFirstStart() {
  for (const char* button : {"ConsentSheet//ButtonYes", "Terms//OKButton", "AllowNotifications"})
    Tap(button, 60s);
}

bool RoadTest::IsInMenu() {
  const std::string_view scene = World::Current().ActiveScene().Name();
  return scene == MetaLayer::kRenovationMetaScene || scene == MetaLayer::kAsyncMetaScene;
}

puzzle::CoreScope* RoadTest::Puzzle() {
  return World::Current().FindComponent<puzzle::CoreScope>();
}

bool RoadTest::IsAGameOn() {
  return IsPlaying() && !InGame<puzzle::GameStateController>().IsGameOver();
}

// Compares whole names, not paths, and looks only among the controls that can be tapped now; a
// control that is merely visible does not count.
bool RoadTest::IsTappable(std::string_view name) const {
  return std::ranges::any_of(Tappable(),
                             [&](const FoundObject& found) { return found.Name == name; });
}

bool RoadTest::SeesAnAside() const {
  return Sees("ClueZoomTutorial/StartPrompt") || Sees("ClueZoomTutorial/ClosePrompt") ||
         std::ranges::any_of(kAsides, [this](const char* aside) { return IsTappable(aside); });
}

void RoadTest::Stuck(const std::string& what) {
  throw std::runtime_error(what + "; see " + Snapshot("road").string());
}

// Plays at most eight games: the check at the start of the ninth round throws, with the notes of
// the games so far in its message.
void RoadTest::PlayUntilTheMenuOpens() {
  for (int games = 1; !IsInMenu(); ++games) {
    if (games > kMostGamesToOpenTheMenu)
      Stuck("The menu never opened: " + fmt::format("{}", fmt::join(_notes, "; ")));
    PlayTheGame();
    Note(fmt::format("game {}", games));
    Tap(Sees("GoHomeButton") ? "GoHomeButton" : "PlayAgainButton");
    // The outcome is not checked here: if neither came, the next round either waits for a game and
    // reports its absence or has run out of rounds.
    RunUntil([this] { return IsInMenu() || IsAGameOn(); });
  }
}

void RoadTest::DoTheGuidedTask() {
  Advance(3s);
  // Tapped by its place, because the guide over the menu takes the tap itself and hides the
  // controls beneath it.
  Tap(Find("TaskButton").Area.Center());
  Tap("Price");
  Advance(3s);
  PutAsideWhatStandsInTheWay();
  if (Sees("TaskPopup")) Tap("TaskPopup//CloseButton");
  Advance(1s);
}

// A line reads like "game 1: Coin 70 Swap 2 score 52:40", followed by `more`, the scene and the
// language. The score appears only while a puzzle's scope is up.
void RoadTest::Note(std::string step, std::string_view more) {
  std::string line = step + ":";
  for (const CurrencyModel* model : Service<ICurrencyModelProvider>().Models())
    line += fmt::format(" {} {}", model->GetCurrencyId(), model->GetAmount());
  if (IsPlaying()) {
    const auto& scores = InGame<puzzle::GameState>().AggregatedScores;
    line += fmt::format(" score {}:{}", scores.Local, scores.Opponent);
  }
  if (!more.empty()) line += fmt::format(" {}", more);
  line += fmt::format(" in {} ({})", World::Current().ActiveScene().Name(),
                      Terms::Current().Language());
  _notes.push_back(std::move(line));
}

// Each round clears what shows and gives the game a second to bring up the next thing. A prompt
// still there after ten rounds throws.
void RoadTest::PutAsideWhatStandsInTheWay() {
  for (int tries = 0; SeesAnAside(); ++tries) {
    if (tries == kMostAsides) Stuck("The player is stuck behind a prompt");
    // The clue that the hand points at opens larger, and a second tap closes it. The fingertip
    // touches the clue from below, and the cell under the hand may hold letters.
    if (Sees("ClueZoomTutorial/StartPrompt")) {
      const Rect hand = Find("ClueZoomTutorial/Pointer").Area;
      // The y axis grows downwards, so this lies above the hand: with its upper edge at 500 the
      // tap goes to 488.
      Tap(Vec2{hand.Center().x, hand.Min.y - kAboveTheFingertip});
    }
    if (Sees("ClueZoomTutorial/ClosePrompt"))
      Tap(Find("ClueZoomTutorial/ClosePrompt").Area.Center());
    for (const char* aside : kAsides) {
      // Asked anew for each button, since the tap before may have taken this one away.
      if (IsTappable(aside)) Tap(aside);
    }
    Advance(1s);
  }
}

// Moves the clock to a minute past the moment the bot plays: with 1200 seconds to go it jumps
// 1260. It stops at the first such game and leaves others waiting.
bool RoadTest::WaitForABotOnABreak() {
  auto& games = Service<AsyncGamesModel>();
  if (!games.IsEnabled()) return false;
  for (const AsyncGamePtr& game : games.GetAllGames()) {
    if (AsyncGamesModel::IsBotTurnState(*game) && game->IsOnLunch()) {
      Time().Jump(TimeSpan::FromSeconds(games.SecondsUntilBotPlay(*game) + 60));
      return true;
    }
  }
  return false;
}

// `turns` counts from the call, not from the start of the game: with 3 turns behind the player and
// a value of 2, it returns at 5.
void RoadTest::PlayTheGame(std::optional<int> turns) {
  if (!RunUntil(IsPlaying)) Stuck("No game began");
  auto& game = InGame<puzzle::GameStateController>();
  const auto myMove = [&] {
    return game.IsToMove(puzzle::PlayerType::Local) && !game.IsTurnHeld();
  };
  const int before = State().AggregatedTurns.Local;
  for (int stalls = 0; !game.IsGameOver();) {
    // Fifteen seconds without a move have three explanations, tried in order: a prompt, a bot on a
    // break, and a real stall. Only the last adds to the count.
    if (!RunUntil([&] { return game.IsGameOver() || myMove(); }, kStall)) {
      if (SeesAnAside()) {
        PutAsideWhatStandsInTheWay();
      } else if (!WaitForABotOnABreak() && ++stalls == kMostStalls) {
        Stuck("The game stood still");
      }
      continue;
    }
    if (game.IsGameOver()) break;
    // Tested when the player is to move again, so the opponent's answer to the last turn is over
    // by the time this returns.
    if (turns && State().AggregatedTurns.Local - before >= *turns) return;
    Advance(0.6s);
    // A prompt may have come up during the pause and would catch the drags meant for the tiles.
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
      Stuck("The turn did not end");
    }
  }
  RunUntil([this] { return Sees("GoHomeButton") || Sees("PlayAgainButton"); });
}

}  // namespace tessary
