/*
 * Moves a tab button between its resting and its active look. Show runs three things side by side:
 * a sequence for the label and the lifted icon, the image's fade, and the button's share of the
 * bar. Initialize has to come first, as it works out the resting share. A press only raises the
 * button's index and leaves the look to whoever listens.
 */
#include "menu/tabs/menu_button.h"

#include "platform/core/text/unicode.h"

namespace tessary::menu {
namespace {

constexpr Seconds kAnimationTime = 0.3s;
constexpr float kActiveIconHeight = 76;
constexpr float kActiveIconScale = 1.3f;

}  // namespace

void ButtonExpander::Initialize(int buttonCount) {
  const auto count = static_cast<float>(buttonCount);
  // With five buttons and 1.4, each resting one gets (5 - 1.4) / 4 = 0.9, and 4 * 0.9 + 1.4 is 5
  // again. A single button takes 1, which avoids a division by zero.
  _standardShare = buttonCount > 1 ? (count - _expandMultiplier) / (count - 1) : 1;
  Shrink(0s);
}

void ButtonExpander::Resize(float share, Seconds duration) {
  // Otherwise the old tween would go on writing the share against the new one.
  _resize.Kill();
  if (duration <= 0s) return SetShare(share);
  _resize = Tween::Value(*this, _share, share, duration, [this](float value) {
              SetShare(value);
            }).With(Ease::Linear);
}

void ButtonExpander::SetShare(float share) {
  // Kept so that a resize that interrupts another starts from the width reached.
  _share = share;
  // With no minimum or preferred width, the flexible share alone decides the button's width.
  _layoutElement->Set(Orientation::Horizontal, {.Min = 0, .Preferred = 0, .Flexible = share});
}

void ButtonExpander::Describe(Fields& f) {
  f("LayoutElement", _layoutElement)("ExpandMultiplier", _expandMultiplier);
}

void ImageAlphaFader::Fade(float alpha, Seconds duration) {
  _fade.Kill();
  Image& image = _image ? *_image : RequireComponent<Image>();
  if (duration <= 0s) return image.SetAlpha(alpha);
  _fade = Tween::Fade(image, alpha, duration);
}

void MenuButton::Initialize(int tabIndex, const MenuButtonConfig& config, int buttonCount,
                            Ease ease) {
  _tabIndex = tabIndex;
  _ease = ease;
  Label()->SetTerm(ToLower(config.Name));
  SetIcon(config.Icon);
  _buttonExpander->Initialize(buttonCount);
  SetActiveTabWithoutAnimation(false);
}

void MenuButton::SetAsActiveTab(bool active) { Show(active, kAnimationTime); }

void MenuButton::SetActiveTabWithoutAnimation(bool active) {
  Show(active, 0s);
  // Applies the sequence's end values at once, since Show builds a sequence even for a duration of
  // zero.
  _animation.Complete();
}

void MenuButton::Show(bool active, Seconds duration) {
  _animation.Kill();
  const float height = active ? kActiveIconHeight : 0;
  _animation =
      Sequence(*this)
          .Append(Tween::Fade(Label(), active ? 1 : 0, duration))
          .Join(Tween::LocalMove(_lifted, Axis::Y, height, duration).With(_ease))
          .Join(Tween::Scale(_lifted, active ? kActiveIconScale : 1, duration).With(_ease));
  _imageAlphaFader->Fade(active ? 1 : 0, duration);
  active ? _buttonExpander->Expand(duration) : _buttonExpander->Shrink(duration);
}

void MenuButton::OnClick() {
  UITextIconButton::OnClick();
  MenuButtonPressed.Raise(_tabIndex);
}

void MenuButton::Describe(Fields& f) {
  UITextIconButton::Describe(f);
  f("ButtonExpander", _buttonExpander)("ImageAlphaFader", _imageAlphaFader)("Lifted", _lifted);
}

}  // namespace tessary::menu
