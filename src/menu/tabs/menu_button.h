// A button of the bottom menu. The active one widens, lifts its icon and shows its name.
#pragma once

#include "app/ui/common/ui_button.h"
#include "menu/tabs/main_menu_config.h"
#include "platform/engine/ui/layout/layout_element.h"

namespace tessary::menu {

// Drives a button's share of the bar. The shares always add up to the bar's width, whatever that
// is.
class ButtonExpander final : public Component {
 public:
  void Initialize(int buttonCount);
  void Expand(Seconds duration) { Resize(_expandMultiplier, duration); }
  void Shrink(Seconds duration) { Resize(_standardShare, duration); }

  void Describe(Fields& f) override;

 private:
  void Resize(float share, Seconds duration);
  void SetShare(float share);

  Handle<LayoutElement> _layoutElement;
  // Both in even shares of the bar.
  float _expandMultiplier = 1.4f;
  float _standardShare = 1;
  float _share = 1;
  Tween _resize;
};

class ImageAlphaFader final : public Component {
 public:
  void Fade(float alpha, Seconds duration);
  void Describe(Fields& f) override { f("Image", _image); }

 private:
  Handle<Image> _image;  // The object's own, unless another is named.
  Tween _fade;
};

class MenuButton final : public UITextIconButton {
 public:
  void Initialize(int tabIndex, const MenuButtonConfig& config, int buttonCount, Ease ease);
  void SetAsActiveTab(bool active);
  void SetActiveTabWithoutAnimation(bool active);

  void Describe(Fields& f) override;

  Event<int> MenuButtonPressed;

 private:
  void OnClick() override;
  void Show(bool active, Seconds duration);

  Handle<ButtonExpander> _buttonExpander;
  Handle<ImageAlphaFader> _imageAlphaFader;
  Handle<RectTransform> _lifted;  // What holds the icon.
  int _tabIndex = 0;
  Ease _ease = Ease::OutCubic;
  Tween _animation;
};

}  // namespace tessary::menu
