/*
 * Queues the objects that need layout and works the queue off in rounds. MarkDirty climbs to the
 * topmost group concerned and stores it in `_dirtyRoots`; Flush, run in the frame's Layout phase
 * or by RebuildNow, sends ArrangeTree down from each root, once per axis. Arranging can change
 * rectangles and so mark objects again, which is why Flush repeats until the queue is empty or the
 * round limit is reached.
 */
#include "platform/engine/ui/layout/layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log/log.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/ui/layout/fitters.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace tessary {
namespace {

// Laying one object out may mark others. Nesting needs a few rounds; more means two controllers
// undo each other's work.
constexpr int kMaxRounds = 16;
constexpr float kSizeTolerance = 0.01f;

}  // namespace

void LayoutController::MarkDirty() { Layout::MarkDirty(Object()); }

void LayoutController::Resize(RectTransform& rect, Orientation axis, float size) {
  Vec2 wanted = rect.Size();
  // The exchange puts the new size into `wanted` and returns the old one to compare; the other
  // axis keeps its value.
  if (std::abs(std::exchange(wanted[Index(axis)], size) - size) > kSizeTolerance) {
    rect.SetSize(wanted);
  }
}

Layout::Layout() {
  World::Current().On(FramePhase::Layout).Subscribe(*this, [this] { Flush(); });
  Graphic::PreferredSizeChanged().Subscribe(*this, [](Graphic& graphic) {
    if (EnabledComponent<ContentFitter>(&graphic.Object())) MarkDirty(graphic.Object());
  });
}

void Layout::MarkDirty(SceneObject& object) {
  if (!object.IsActiveInHierarchy() || object.IsDestroyed()) return;
  // A child's size can alter every group in the unbroken chain above it, so layout starts at the
  // top of that chain.
  SceneObject* root = &object;
  while (EnabledComponent<LayoutGroup>(root->Parent())) root = root->Parent();

  auto& roots = World::Current().System<Layout>()._dirtyRoots;
  const auto isRoot = [root](const Handle<SceneObject>& other) { return other.Get() == root; };
  if (std::ranges::none_of(roots, isRoot)) roots.emplace_back(root);
}

void Layout::RebuildNow(SceneObject& object) {
  MarkDirty(object);
  World::Current().System<Layout>().Flush();
}

void Layout::ArrangeTree(SceneObject& object, Orientation axis) {
  // Fitters first: a group arranges its children within the size that they give it.
  LayoutGroup* group = nullptr;
  for (LayoutController* controller : object.GetComponents<LayoutController>()) {
    if (!controller->IsActiveAndEnabled()) continue;
    if (auto* found = dynamic_cast<LayoutGroup*>(controller)) {
      group = found;
    } else {
      controller->Arrange(axis);
    }
  }
  if (!group) return;
  static_cast<LayoutController*>(group)->Arrange(axis);
  // The descent ends at an object without an enabled group; a group further down is a root of its
  // own.
  for (SceneObject* child : object.Children()) ArrangeTree(*child, axis);
}

void Layout::Flush() {
  for (int round = 0; !_dirtyRoots.empty(); ++round) {
    // Emptying the queue first lets marks made while arranging gather for the next round without
    // disturbing this loop.
    const auto roots = std::exchange(_dirtyRoots, {});
    for (const auto& root : roots) {
      if (!root) continue;
      // Rounds 0 to 15 do the work. A root still waiting after them is reported, and the rest of
      // that round is dropped.
      if (round == kMaxRounds)
        return Log::Error("The layout of " + root->Path() + " never settles");
      for (const Orientation axis : {Orientation::Horizontal, Orientation::Vertical})
        ArrangeTree(*root, axis);
    }
  }
}

}  // namespace tessary
