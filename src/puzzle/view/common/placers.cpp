/*
 * Works out local scales from what surrounds an object: its parent's world scale, or the height
 * that the camera shows.
 */
#include "puzzle/view/common/placers.h"

#include "platform/engine/draw/screen.h"

namespace tessary::puzzle {

void SetLossyScale::Apply() {
  const SceneObject* parent = Object().Parent();
  const Vec2 outer = parent ? parent->GetTransform().WorldScale() : Vec2{1};
  // A parent flattened to 0 on either axis would mean dividing by zero.
  if (outer.x != 0 && outer.y != 0) GetTransform().SetLocalScale(_scale / outer);
}

void ScreenFit::Awake() {
  GetTransform().SetLocalScale(2 * std::abs(_camera->ScreenToWorldPoint(Screen::Size()).y));
}

}  // namespace tessary::puzzle
