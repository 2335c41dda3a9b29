// The second arrangement of the footer's buttons, which a remote setting can choose.
#pragma once

#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace tessary::puzzle {

class FooterViewButtonsLayout final : public Component {
 public:
  void SetAlternativeLayout();

  void Describe(Fields& f) override;

 private:
  struct ButtonPlacement {
    Handle<SceneObject> Object;
    Handle<SceneObject> Placement;

    void Describe(Fields& f) { f("Object", Object)("Placement", Placement); }
  };

  std::vector<ButtonPlacement> _buttonPlacements;
  std::vector<Handle<SceneObject>> _objectsToEnable;
  std::vector<Handle<SceneObject>> _objectsToDisable;
};

}  // namespace tessary::puzzle
