// The add-ons that follow the page on screen.
#pragma once

#include <vector>

#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"
#include "puzzle/view/tutorial/slides/scroll_addon_base.h"

namespace tessary::puzzle {

// Plays that page's animation, and no other.
class ScrollSlideAnimationActivator final : public ScrollAddonBase {
 private:
  void OnSlideChanged(int index) override;
};

class ScrollSlideDataToAction final : public ScrollAddonBase {
 public:
  // Also for the first page, at the start.
  Event<int, const ScrollSlideConfig&> OnSlide;

 private:
  void OnSlideChanged(int index) override { OnSlide.Raise(index, Slide(index)); }
};

// The title and the buttons around the pages.
class ScrollSlideDataToStaticView final : public ScrollAddonBase {
 public:
  void Describe(Fields& f) override;

 private:
  void OnSlideChanged(int index) override;

  Handle<Text> _titleText;
  Handle<Text> _skipButtonText;
  Handle<SceneObject> _prevButton;
  Handle<SceneObject> _nextButton;
  // Optional: each stands in while its counterpart is hidden.
  Handle<SceneObject> _inactivePrevButton;
  Handle<SceneObject> _inactiveNextButton;
  Term _skipText;
  Term _closeText;
};

// A dot for each page; the authored one is the first.
class ScrollSlideIndicator final : public ScrollAddonBase {
 public:
  void Describe(Fields& f) override;

 private:
  void Start() override;
  void OnSlideChanged(int index) override;

  Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
  Color _activeColor;
  Handle<Image> _dot;
  std::vector<Handle<Image>> _dots;
};

}  // namespace tessary::puzzle
