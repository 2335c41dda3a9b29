// Fits something laid out at one unit a cell into a rectangle of the interface, as large as it goes
// and centred, and keeps it there when the window changes.
#pragma once

#include <optional>

#include "platform/engine/draw/camera.h"
#include "puzzle/view/common/size.h"

namespace tessary::puzzle {

class UiTo3D final : public Component, public ISize {
 public:
  void SetSize(glm::ivec2 size) override;
  SceneObject& GetTargetTransform() const { return *_targetTransform; }
  void Describe(Fields& f) override;

 private:
  void LateUpdate() override { Fit(); }
  void Fit();

  Handle<SceneObject> _sourceTransform;
  Handle<SceneObject> _targetTransform;
  Handle<Camera> _camera;
  std::optional<Vec2> _size;
};

}  // namespace tessary::puzzle
