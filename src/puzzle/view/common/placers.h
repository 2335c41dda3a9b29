// Small components that place or scale an object by the board's size or by the screen's.
#pragma once

#include "platform/engine/draw/camera.h"
#include "puzzle/view/common/size.h"

namespace tessary::puzzle {

// Puts an object on the centre of a cell, given as a fraction of a board that is centred on the
// origin: at (0, 0) the object's own space has cell (x, y) at (x, y).
class CoordinatePlacer final : public Component, public ISize {
 public:
  void SetSize(glm::ivec2 size) override {
    _targetTransform->GetTransform().SetLocalPosition(0.5f + (_offset - 0.5f) * Vec2{size});
  }
  void Describe(Fields& f) override { f("TargetTransform", _targetTransform)("Offset", _offset); }

 private:
  Handle<SceneObject> _targetTransform;
  Vec2 _offset{0};
};

// Gives its object a scale in the world, whatever that of its parent.
class SetLossyScale final : public Component, public ISize {
 public:
  void Apply();
  void SetSize(glm::ivec2) override { Apply(); }
  void Describe(Fields& f) override { f("WorldScale", _scale); }

 private:
  float _scale = 1;
};

// Scales its object so that one unit reaches from the top of the screen to its bottom.
class ScreenFit final : public Component {
 public:
  void Describe(Fields& f) override { f("Camera", _camera); }

 private:
  void Awake() override;

  Handle<Camera> _camera;
};

}  // namespace tessary::puzzle
