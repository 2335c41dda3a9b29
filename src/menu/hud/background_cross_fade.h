// Blends one background picture into the next. The front image shows the present picture, and
// uncovers the new one behind it.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"

namespace tessary::menu {

class BackgroundCrossFade final : public Component {
 public:
  void FadeToImage(Sprite sprite, Seconds duration);
  // For a drag: 0 is the present picture and 1 the new one.
  void FadeByAmount(Sprite sprite, float percentage);
  void ChangeInstantly(Sprite sprite);
  // A picture that keeps its shape is cropped to fill the screen.
  void SetPreserveAspect(bool preserve);

  void Describe(Fields& f) override { f("ImageA", _back)("ImageB", _front); }

 private:
  Handle<Image> _back;
  Handle<Image> _front;
  Tween _fade;
};

}  // namespace tessary::menu
