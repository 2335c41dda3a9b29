// Widens the tapped element of a row, such as a day tab, and gives it the chosen look; the one
// widened before goes back to its own width and the plain look. The widths are animated.
#pragma once

#include "framework/quenby/actions/action.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/ui/layout/layout_element.h"

namespace tessary::quests {

class SetLayoutElementWidthAndSprite final : public quenby::ControllerAction<> {
 public:
  static constexpr Seconds kWidthAnimationDuration{0.25};

  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;
  static Task<> AnimateWidth(LayoutElement& layoutElement, float targetWidth);

  float _targetWidth = 0;
  Sprite _expandedSprite;
  Sprite _collapsedSprite;
  Handle<Image> _image;
  Handle<LayoutElement> _layoutElement;
};

}  // namespace tessary::quests
