// Widgets that fill a bar.
#pragma once

#include <span>
#include <vector>

#include "app/ui/widgets/widget.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/ui/controls/slider.h"

namespace tessary::widgets {

// Grows slowly and shrinks quickly to "Progress", a share of its container's width.
class Fill final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override { _progress = ports.CreateInput("Progress", 0.0f); }
  void OnInputsChanged(bool isInitialChange) override;
  // A layout may size the container only after the first value has arrived.
  void OnRectChanged() override { Show(_shown); }
  void Show(float share);

  Handle<RectTransform> _fillContainer;
  Handle<RectTransform> _fill;
  Seconds _growDuration = 1.5s;
  Seconds _shrinkDuration = 0.15s;

  Input<float> _progress;
  float _shown = 0;
  Tween _change;
};

// A bar on which every reward's step is equally wide, however far apart the thresholds lie. The
// rewards are models with a property "Threshold", in rising order.
class SteppedRewardSlider final : public Widget {
 public:
  static float CalculateFillAmount(std::span<const int> thresholds, int current);

  // For a view that lets the slider report by itself.
  void OnSliderValueChanged() { SendOutput(_slider->Value()); }

  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  ActionList Actions() const override { return _onValueChangedActions; }
  std::vector<int> Thresholds() const;
  void ShowFill(float fill);
  void ShowGlow(float intensity);
  void PulseGlow(float peak);
  void SendOutput(float fill);

  Handle<tessary::Slider> _slider;
  Handle<tessary::Image> _fillImage;
  Handle<tessary::Image> _glowImage;  // Lies over the fill.
  ActionList _onValueChangedActions;
  Seconds _animationSpeed = 0.5s;
  float _targetGlowIntensity = 2;

  Input<int> _currentValueInput;
  Input<> _listObject;
  Output<float> _output;
  float _glowIntensity = 0;
};

}  // namespace tessary::widgets
