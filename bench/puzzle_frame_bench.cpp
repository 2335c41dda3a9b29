// Our own CPU time for each frame of a whole game on the largest board, played by dragging: input,
// updates, animation, saving, layout and batching. 99% of the frames have 2 ms, and none 16 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include "main/support/puzzle_test.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

// Of this thread alone, so that neither the server nor a busy machine counts.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

// Renders every frame, as a window would. Background work is the first to be called in a frame.
class FrameMeter final : public Owner, private IBackgroundWork {
 public:
  FrameMeter() {
    MainLoop& loop = MainLoop::Current();
    loop.AddBackgroundWork(*this, *this);
    loop.On(LoopTiming::EndOfFrame).Subscribe(*this, [this] {
      MostDrawCalls = std::max(MostDrawCalls, Renderer::Current().Render().Batches.size());
      Costs.push_back(CpuMilliseconds() - _start);
    });
  }

  std::vector<double> Costs;
  std::size_t MostDrawCalls = 0;

 private:
  void Finish() override {}
  void Deliver() override { _start = CpuMilliseconds(); }

  double _start = 0;
};

class WholeGame final : public PuzzleTest {
 public:
  void Play(benchmark::State& state) {
    OpenGame(LargestShippedBoard());
    Screen::Resize({1080, 2160});
    // A headless run has drawn nothing so far: this opens the fonts and makes the atlas.
    const double start = CpuMilliseconds();
    Renderer::Current().Render();
    state.counters["first picture ms"] = CpuMilliseconds() - start;

    FrameMeter meter;
    for (WaitForMyTurn(); !InGame<GameStateController>().IsGameOver(); WaitForMyTurn()) {
      PlaceTiles();
      EndTurn();
    }

    std::vector<double>& costs = meter.Costs;
    std::ranges::sort(costs);
    state.counters["frames"] = static_cast<double>(costs.size());
    state.counters["median ms"] = costs[costs.size() / 2];
    state.counters["99% ms"] = costs[costs.size() * 99 / 100];
    state.counters["worst ms"] = costs.back();
    state.counters["draw calls"] = static_cast<double>(meter.MostDrawCalls);
  }

 private:
  void TestBody() override {}
};

void FramesOfAWholeGame(benchmark::State& state) {
  for ([[maybe_unused]] auto game : state) WholeGame().Play(state);
}

BENCHMARK(FramesOfAWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessary::puzzle
