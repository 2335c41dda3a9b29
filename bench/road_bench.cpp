// The player's road, headless, as it costs in real time and memory: from a launch to a menu that
// can be used, one whole game played by dragging, and what a hundred games leave behind. The
// budgets are 1 s beyond the game's own fixed waits, 1 s, 120 MB resident and less than 5% growth
// from the 10th game to the 100th. The hundred games are measured once more with every frame shown
// in a real window, drawn by the engine's own pixels, where a display is reachable.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "app/game/flow/core_meta_controller.h"
#include "main/support/game_flow_test.h"
#include "main/support/puzzle_test.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/draw/window.h"
#include "platform/engine/scene/world.h"
#include "puzzle/model/support/test_game.h"

namespace tessary {
namespace {

constexpr int kVeteranLevel = 7;
constexpr int kGames = 100;
constexpr int kSettledGame = 10;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What the process holds, once the allocator has given back the pages that it keeps spare.
double ResidentMegabytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

class Road final : public GameFlowTest {
 public:
  // Real and virtual seconds from a launch to a menu that answers a tap.
  std::pair<double, double> TimeToMenu() {
    const double start = WallSeconds();
    Launch();
    const double virtualStart = MainLoop::Current().RealTime().count();
    RunUntil([this] { return HasStartedUp() && IsInMenu() && !Tappable().empty(); });
    return {WallSeconds() - start, MainLoop::Current().RealTime().count() - virtualStart};
  }

  // One game from the menu's play button to the menu again, won or lost by decree.
  void PlayOneGame(bool win) {
    CloseWhatTheMenuShows();
    Service<CoreMetaController>().LoadCoreWithRandomOpponent();
    // A tap while the popup is still opening counts for nothing.
    WaitFor("StartButton");
    Advance(1s);
    // Now and then a time-limited offer comes up by itself over it.
    if (Sees("OfferPopup")) {
      Tap("OfferPopup//CloseButton");
      Advance(1s);
    }
    Tap("StartButton");
    Advance(3s);
    // Now and then the game is themed, and the player picks a theme first.
    if (Sees("ChooseCategoryView")) Tap(Find(By::Name, "ChooseButton").front().Area.Center());
    WaitForPuzzle();
    Finish(win ? 60 : 20);
    Tap("GoHomeButton");
    // Now and then an advert stands between the game and the menu.
    RunUntil([this] { return Sees("TestAdvert") || IsInMenu(); });
    if (Sees("TestAdvert")) Tap("TestAdvert//Close", 10s);
    WaitForMenu();
    // After every few wins the weekly wheel opens over the menu with a free spin, and stays over
    // whatever comes next until it is turned.
    if (Sees("SpinnersView")) {
      Tap("SpinButton");
      Advance(8s);
      WaitUntilGone("SpinnersView");
    }
    // The fixture keeps every line that the game logs and every event that it tracks; that is not
    // the game's memory.
    log.Clear();
    if (events) events->All.clear();
  }

  // The offers and the events put their popups over the menu now and then; the player closes them.
  void CloseWhatTheMenuShows() {
    for (int closed = 0; closed < 10; ++closed) {
      const auto tappable = Tappable();
      const auto close = std::ranges::find_if(tappable, [](const auto& found) {
        return found.Path.starts_with("/Menu/Layers/") && found.Name == "CloseButton";
      });
      if (close == tappable.end()) return;
      Tap(close->Area.Center());
      Advance(2s);
    }
  }

  static bool IsInMenu() { return World::Current().ActiveScene().Name() == "RenovationMeta"; }

  using GameFlowTest::Close;
  using GameFlowTest::OpenAsVeteran;

 private:
  void TestBody() override {}
};

void StartToMenu(benchmark::State& state) {
  Road road;
  road.OpenAsVeteran(kVeteranLevel);
  road.Close();
  double waits = 0;
  for ([[maybe_unused]] auto launch : state) {
    const auto [real, virtualTime] = road.TimeToMenu();
    state.SetIterationTime(real);
    waits = virtualTime;
    road.Close();
  }
  state.counters["virtual s"] = waits;
  state.counters["MB"] = ResidentMegabytes();
}

class WholeGame final : public puzzle::PuzzleTest {
 public:
  double Play() {
    OpenGame(puzzle::LargestShippedBoard());
    const double start = WallSeconds();
    for (WaitForMyTurn(); !InGame<puzzle::GameStateController>().IsGameOver(); WaitForMyTurn()) {
      PlaceTiles();
      EndTurn();
    }
    return WallSeconds() - start;
  }

 private:
  void TestBody() override {}
};

void WholeGameHeadless(benchmark::State& state) {
  for ([[maybe_unused]] auto game : state) state.SetIterationTime(WholeGame().Play());
}

// Besides the figures at the 10th and the 100th game, the least of the five games up to each, which
// leaves out what only one menu shows, such as the large pictures of a popup that opened on it.
void PlayAHundredGames(benchmark::State& state, Road& road) {
  constexpr int kSpan = 5;
  double settled = 0, most = 0;
  double leastSettled = 1e9, leastLast = 1e9;
  for (int game = 1; game <= kGames; ++game) {
    road.PlayOneGame(game % 2 == 0);
    const double resident = ResidentMegabytes();
    if (game == kSettledGame) settled = resident;
    if (game > kSettledGame - kSpan && game <= kSettledGame)
      leastSettled = std::min(leastSettled, resident);
    if (game > kGames - kSpan) leastLast = std::min(leastLast, resident);
    most = std::max(most, resident);
  }
  state.counters["MB at 10"] = settled;
  state.counters["MB at 100"] = ResidentMegabytes();
  state.counters["most MB"] = most;
  state.counters["growth %"] = 100 * (ResidentMegabytes() / settled - 1);
  state.counters["least growth %"] = 100 * (leastLast / leastSettled - 1);
}

// As the program sets it at its start.
constexpr int kArenas = 2;

void MemoryOverAHundredGames(benchmark::State& state) {
  mallopt(M_ARENA_MAX, kArenas);
  for ([[maybe_unused]] auto run : state) {
    Road road;
    road.OpenAsVeteran(kVeteranLevel);
    PlayAHundredGames(state, road);
  }
}

// The same games, with each frame's picture worked out and shown as the desktop loop shows it, but
// on the fixture's virtual clock, so that a game takes seconds rather than minutes.
void MemoryOverAHundredGamesInAWindow(benchmark::State& state) {
  // As the desktop loop sets it: large pictures get pages of their own.
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_ARENA_MAX, kArenas);
  for ([[maybe_unused]] auto run : state) {
    std::unique_ptr<Window> window;
    try {
      window = std::make_unique<Window>("Tessary", Screen::kDefaultSize, WindowDrawing::OwnPixels);
    } catch (const std::runtime_error& failure) {
      state.SkipWithError(failure.what());
      return;
    }
    int shown = 0;
    {
      Road road;
      road.OpenAsVeteran(kVeteranLevel);
      MainLoop::Current().Poll(LoopTiming::EndOfFrame, [&window, &shown] {
        Renderer& renderer = Renderer::Current();
        shown += window->Present(renderer.Render(), renderer.Changes()) ? 1 : 0;
        return false;
      });
      PlayAHundredGames(state, road);
    }
    state.counters["frames shown"] = shown;
  }
}

BENCHMARK(StartToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeGameHeadless)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverAHundredGames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOverAHundredGamesInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessary
