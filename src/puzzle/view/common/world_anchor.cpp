#include "puzzle/view/common/world_anchor.h"

#include <algorithm>

#include "platform/engine/draw/projection.h"

namespace tessary::puzzle {

SceneObject& WorldAnchor::Node() {
  if (!_node) _node = SceneObject::Create(Object().Name() + "Anchor");
  const Rect area = WorldToScreen(*_node).Inverse().Bounds(ScreenRectOf(Object()));
  _node->GetTransform().SetPosition(area.Center());
  _node->GetTransform().SetLocalScale(std::min(area.Size().x, area.Size().y));
  return *_node;
}

void WorldAnchor::OnDestroy() {
  if (_node) _node->Destroy();
}

}  // namespace tessary::puzzle
