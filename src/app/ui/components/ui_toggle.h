// The on/off switch of the settings: it flips itself and reports. Its template is ToggleSwitch.
#pragma once

#include <functional>

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary {

class UIToggle final : public Component, public IPointerHandler {
 public:
  // Shows the state at once. `onClick` gets each new one.
  void Setup(bool defaultValue, std::function<void(bool)> onClick);
  bool IsOn() const { return _isEnabled; }

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& f) override;

 private:
  Vec2 KnobPosition() const;
  Color TrackColor() const { return _isEnabled ? _enabledColor : _disabledColor; }
  void StopTweens();

  Handle<Image> _background;
  Handle<SceneObject> _indicator;
  Color _enabledColor{0.42f, 0.86f, 0.37f, 1};
  Color _disabledColor{0.46f, 0.55f, 0.67f, 1};

  bool _isEnabled = false;
  std::function<void(bool)> _onClick;
  Tween _indicatorTween;
  Tween _colorTween;
};

}  // namespace tessary
