#include "foundation/screens/hopping_row.h"

#include <algorithm>
#include <cmath>

#include "platform/core/async/main_loop.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/renderer.h"

namespace tessary {
namespace {

// Both as shares of the period.
constexpr double kHopLength = 0.4;
constexpr double kLag = 0.13;

// Nobody sees a hop under a sheet, and standing still there keeps the frames from being drawn.
bool IsCovered(SceneObject& row) {
  const Renderer& renderer = Renderer::Current();
  for (SceneObject& child : row.EachChild()) {
    const Graphic* graphic = child.GetComponent<Graphic>();
    if (graphic && !renderer.IsCovered(*graphic)) return false;
  }
  return true;
}

}  // namespace

void HoppingRow::Update() {
  if (IsCovered(Object())) return;
  MainLoop& loop = MainLoop::Current();
  double cycles = loop.RealTime() / _period;
  // While all stand, the loop may sleep until the next one leaves the ground.
  double nextHop = 1;
  for (SceneObject& child : Object().EachChild()) {
    const double share = cycles - std::floor(cycles);
    const double hop = share / kHopLength;
    const double lift = hop < 1 ? 4 * hop * (1 - hop) : 0;
    RectTransform& transform = child.GetTransform();
    transform.SetLocalPosition(Vec2{transform.LocalPosition().x, _height * lift});
    nextHop = std::min(nextHop, hop < 1 ? 0 : 1 - share);
    cycles -= kLag;
  }
  loop.WakeAt(loop.RealTime() + _period * nextHop);
}

}  // namespace tessary
