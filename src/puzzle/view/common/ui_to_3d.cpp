/*
 * Turns a rectangle of the interface into world space, then scales and centres the target in it,
 * again each frame.
 */
#include "puzzle/view/common/ui_to_3d.h"

#include "platform/engine/draw/projection.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::puzzle {

void UiTo3D::SetSize(glm::ivec2 size) {
  _size = Vec2{size};
  // Without this the fit could measure a rectangle that the layout has yet to update.
  if (_sourceTransform) Layout::RebuildNow(*_sourceTransform);
  Fit();
}

void UiTo3D::Describe(Fields& f) {
  f("SourceTransform", _sourceTransform)("TargetTransform", _targetTransform)("Camera", _camera);
}

void UiTo3D::Fit() {
  if (!_size || !_sourceTransform) return;
  const Rect area = _camera->WorldToScreen().Inverse().Bounds(ScreenRectOf(*_sourceTransform));
  const Vec2 scale = area.Size() / *_size;
  // The smaller ratio keeps both axes inside: 4 by 3 cells in an area of 12 by 6 get a scale of 2.
  _targetTransform->GetTransform().SetLocalScale(std::min(scale.x, scale.y));
  _targetTransform->GetTransform().SetPosition(area.Center());
}

}  // namespace tessary::puzzle
