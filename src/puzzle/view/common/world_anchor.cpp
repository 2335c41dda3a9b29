/*
 * Creates a separate node on first request and keeps it centred over the object's rectangle,
 * scaled to its shorter side.
 */
#include "puzzle/view/common/world_anchor.h"

#include <algorithm>
#include <utility>

#include "platform/engine/draw/projection.h"

namespace tessary::puzzle {

SceneObject& WorldAnchor::Node() {
  if (!_node) _node = SceneObject::Create(Object().Name() + "Anchor");
  Fit();
  return *_node;
}

void WorldAnchor::LateUpdate() {
  if (_node) Fit();
}

void WorldAnchor::Fit() {
  const Rect area = WorldToScreen(*_node).Inverse().Bounds(ScreenRectOf(Object()));
  // The new area is stored and compared with the last one in one step, so a still rectangle leaves
  // the node untouched.
  if (std::exchange(_fittedTo, area) == area) return;
  _node->GetTransform().SetPosition(area.Center());
  _node->GetTransform().SetLocalScale(std::min(area.Size().x, area.Size().y));
}

void WorldAnchor::OnDestroy() {
  if (_node) _node->Destroy();
}

}  // namespace tessary::puzzle
