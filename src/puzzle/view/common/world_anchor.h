// Marks a rectangle of the interface as a place that things of the board fly to or from.
#pragma once

#include "platform/engine/scene/scene_object.h"

namespace tessary::puzzle {

class WorldAnchor final : public Component {
 public:
  // A node of the board's world that lies under the rectangle now; one of its units fits into it.
  SceneObject& Node();

 private:
  // Whatever rests on the node follows a window that is resized.
  void LateUpdate() override;
  void OnDestroy() override;
  void Fit();

  Handle<SceneObject> _node;
  Rect _fittedTo;
};

}  // namespace tessary::puzzle
