// Clips what is at and below its object to the object's rectangle, for drawing and the pointer.
#pragma once

#include "platform/engine/scene/scene_object.h"

namespace tessary {

class RectMask final : public Component {
 public:
  Rect WorldRect() const;

  void Describe(Fields& f) override;
  void OnFieldsChanged() override;

 private:
  Insets _padding;
};

}  // namespace tessary
