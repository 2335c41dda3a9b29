// Our own CPU time for one frame (update, layout and batching, but not rasterising) of a busy
// scene. The budget is 2 ms and 40 draw calls.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>

#include "platform/core/async/main_loop.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/text/text.h"

namespace tessary {
namespace {

// Times single frames of a generated scene, once with tweens running and once with nothing
// animated. The scene is built under a fresh loop and world, run through untimed frames, and then
// advanced and rendered once per benchmark iteration. The last draw list kept supplies the
// reported counters.
constexpr int kSprites = 1000;
constexpr int kTexts = 100;
constexpr int kTweens = 200;
constexpr Seconds kFrame{1.0 / 60};

template <class T>
T& Add(SceneObject& parent, Vec2 position, Vec2 size) {
  SceneObject& object = SceneObject::Create("Item", &parent);
  object.GetTransform().SetAnchoredPosition(position);
  object.GetTransform().SetSize(size);
  return object.AddComponent<T>();
}

void Animate(Graphic& graphic, int kind) {
  // Any kind other than 0, 1 or 2 fades.
  const Tween tween = kind == 0   ? Tween::Scale(graphic, 1.5f, 0.7s)
                      : kind == 1 ? Tween::AnchoredMove(graphic, Vec2{0}, 1.3s)
                      : kind == 2 ? Tween::RotateBy(graphic, 90, 0.9s)
                                  : Tween::Fade(graphic, 0.2f, 0.5s);
  tween.Loops(Tween::kForever, LoopType::Yoyo);
}

void BuildScene(bool isMoving) {
  constexpr std::array kPictures{"art/coin", "art/gem", "art/tile", "emoji:🦊", "icon:settings"};
  Screen::Resize({1080, 2160});
  SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Object();
  for (int i = 0; i < kSprites; ++i) {
    // 25 columns by 40 rows, centred on the anchor: x runs from -480 to 480 and y from -975 to
    // 975.
    const Vec2 place{i % 25 * 40 - 480, i / 25 * 50 - 975};
    Image& image = Add<Image>(canvas, place, Vec2{36});
    // Remainders 5 and 6 wrap to pictures 0 and 1, so these two come up twice as often as the
    // others.
    image.SetSprite(Sprite::Parse(kPictures[i % 7 % kPictures.size()]));
    // Every fifth sprite moves, and since 5 % 4 is 1, successive ones take kinds 0, 1, 2, 3 in
    // turn, 50 of each.
    if (isMoving && i % (kSprites / kTweens) == 0) Animate(image, i % 4);
    // Every tenth sprite gets a text; both counts must stay at or below kSprites, or the divisor
    // becomes zero.
    if (i % (kSprites / kTexts) != 0) continue;
    Text& text = Add<Text>(canvas, place, {200, 120});
    text.SetText(fmt::format("Text number {} is long enough to wrap over several lines", i));
  }
}

void Frame(benchmark::State& state, bool isMoving) {
  MainLoop loop;
  World world;
  BuildScene(isMoving);
  Renderer& renderer = Renderer::Current();
  DrawList shown;
  const auto runFrame = [&] {
    loop.Advance(kFrame);
    // The comparison, and the copy when the list changed, are part of the measured time.
    if (const DrawList& list = renderer.Render(); list != shown) shown = list;
  };
  // Two virtual seconds, longer than the slowest tween's 1.3 s leg, keep first-time work out of
  // the timing.
  for (int warmUp = 0; warmUp < 120; ++warmUp) runFrame();
  for ([[maybe_unused]] auto frame : state) runFrame();
  state.counters["draw calls"] = static_cast<double>(shown.Batches.size());
  state.counters["vertices"] = static_cast<double>(shown.Vertices.size());
}

BENCHMARK_CAPTURE(Frame, Busy, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Idle, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessary
