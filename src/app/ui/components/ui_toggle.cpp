/*
 * Flips a switch on each click, sliding its knob and tinting its track, then reports the new
 * state. Both looks are derived from _isEnabled, so it has to change before they are asked for.
 */
#include "app/ui/components/ui_toggle.h"

#include <utility>

namespace tessary {
namespace {

constexpr float kDisabledPercentValue = 0.3f;
constexpr float kEnabledPercentValue = 0.7f;
constexpr Seconds kAnimDuration = 0.5s;

}  // namespace

void UIToggle::Setup(bool defaultValue, std::function<void(bool)> onClick) {
  _isEnabled = defaultValue;
  _onClick = std::move(onClick);
  // Otherwise a slide from an earlier click would carry the knob away from the position set here.
  StopTweens();
  _indicator->GetTransform().SetLocalPosition(KnobPosition());
  _background->SetColor(TrackColor());
}

void UIToggle::OnPointerClick(const PointerEvent&) {
  _isEnabled = !_isEnabled;
  StopTweens();
  _indicatorTween =
      Tween::LocalMove(_indicator, KnobPosition(), kAnimDuration).With(Ease::InOutExpo);
  _colorTween = Tween::Tint(_background, TrackColor(), kAnimDuration);
  // Last, and on a copy: the listener may set the switch up anew, or close its screen.
  if (const auto onClick = _onClick) onClick(_isEnabled);
}

void UIToggle::Describe(Fields& f) {
  f("Background", _background)("Indicator", _indicator);
  f("EnabledColor", _enabledColor)("DisabledColor", _disabledColor);
}

Vec2 UIToggle::KnobPosition() const {
  const float share = _isEnabled ? kEnabledPercentValue : kDisabledPercentValue;
  // On a track 100 wide the knob sits at 20 when on and at -20 when off.
  return {_background->GetTransform().Size().x * (share - 0.5f), 0};
}

void UIToggle::StopTweens() {
  _indicatorTween.Kill();
  _colorTween.Kill();
}

}  // namespace tessary
