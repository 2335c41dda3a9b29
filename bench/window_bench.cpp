// What the window costs, in the process's CPU time over all its threads, to show a frame: in full
// for 480 plain textured quads that tile it, which is the floor that a busy frame is measured
// against, and again when one of them moves and only its part is redrawn; on the graphics card and
// in the engine's own pixels. It needs a display and says so where there is none.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/draw/window.h"

namespace tessary {
namespace {

constexpr glm::ivec2 kWindow{540, 1080};
constexpr glm::ivec2 kTiles{20, 24};
constexpr int kPicture = 64;

DrawList Tiles(const std::shared_ptr<Texture>& picture, float shift) {
  DrawList list;
  list.Size = kWindow;
  const glm::vec2 tile = glm::vec2(kWindow) / glm::vec2(kTiles);
  for (int i = 0; i < kTiles.x * kTiles.y; ++i) {
    const glm::vec2 at = glm::vec2(i % kTiles.x, i / kTiles.x) * tile + (i == 0 ? shift : 0.0f);
    const int first = static_cast<int>(list.Vertices.size());
    const Pixel ink{255, 255, 255, 255};
    list.Vertices.push_back({at.x, at.y, 0, 0, ink});
    list.Vertices.push_back({at.x + tile.x, at.y, 1, 0, ink});
    list.Vertices.push_back({at.x + tile.x, at.y + tile.y, 1, 1, ink});
    list.Vertices.push_back({at.x, at.y + tile.y, 0, 1, ink});
    for (const int corner : {0, 1, 2, 0, 2, 3}) list.Indices.push_back(first + corner);
  }
  list.Batches.push_back(
      {picture, {0, 0, kWindow.x, kWindow.y}, 0, static_cast<int>(list.Indices.size())});
  return list;
}

std::shared_ptr<Texture> Picture() {
  Bitmap pixels({kPicture, kPicture});
  for (int y = 0; y < kPicture; ++y) {
    for (int x = 0; x < kPicture; ++x) {
      pixels.Row(y)[x] = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 160,
                          255};
    }
  }
  return std::make_shared<Texture>(std::move(pixels));
}

void Present(benchmark::State& state, bool isWhole, WindowDrawing drawing) {
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>("Tessary", kWindow, drawing);
  } catch (const std::runtime_error& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  const std::shared_ptr<Texture> picture = Picture();
  const DrawList lists[] = {Tiles(picture, 0), Tiles(picture, 4)};
  // The first tile, where it was and where it is.
  const Damage moved{.Areas = {{-1, -1, 33, 50}}};
  const Damage everything{.Everything = true};
  window->Present(lists[0], everything);
  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    ++frame;
    window->Present(lists[frame % 2], isWhole ? everything : moved);
  }
}

BENCHMARK_CAPTURE(Present, WholeWindowOf480Quads, true, WindowDrawing::GraphicsCard)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Present, OneQuadMoved, false, WindowDrawing::GraphicsCard)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// The same, drawn by the engine and shown through the window system without OpenGL.
BENCHMARK_CAPTURE(Present, OwnPixelsWholeWindowOf480Quads, true, WindowDrawing::OwnPixels)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Present, OwnPixelsOneQuadMoved, false, WindowDrawing::OwnPixels)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessary
