/*
 * Draws two kinds of progress bar. One sizes a rectangle to a share of its container; the other
 * turns a value and a list of thresholds into a fill amount, with a glow that pulses on each
 * change. Both show their first value at once and animate later ones from what is on screen, after
 * stopping the animation still under way.
 */
#include "app/ui/widgets/bar_widgets.h"

#include <algorithm>

namespace tessary::widgets {
namespace {

constexpr float kOriginalGlowIntensity = 0.1f;
constexpr float kGlowAlphaPerIntensity = 0.4f;

}  // namespace

void Fill::Describe(Fields& f) {
  Widget::Describe(f);
  f("FillContainer", _fillContainer)("Bar", _fill);
  f("GrowDuration", _growDuration)("ShrinkDuration", _shrinkDuration);
}

void Fill::OnInputsChanged(bool isInitialChange) {
  _change.Kill();
  const float target = _progress.Value();
  if (isInitialChange) return Show(target);
  // Starting from `_shown` lets an interrupted change go on without a jump. By default 0.2 to 0.8
  // takes 1.5 s and the way back 0.15 s.
  const Seconds duration = target > _shown ? _growDuration : _shrinkDuration;
  _change = Tween::Value(*this, _shown, target, duration, [this](float share) {
              Show(share);
            }).With(Ease::InOutCubic);
}

void Fill::Show(float share) {
  // Remembered so that a resized container can be filled to the same share: 0.25 is 75 wide in 300
  // and 100 in 400.
  _shown = share;
  _fill->SetSize({_fillContainer->Size().x * share, _fill->Size().y});
}

// Each threshold gets an equal part of the bar, filled in proportion within its own range. For
// thresholds 10, 50, 100 and a value of 30, one step is complete and the second half done, so the
// result is (1 + 0.5) / 3 = 0.5. The value is clamped to the last threshold, so the search always
// finds a step.
float SteppedRewardSlider::CalculateFillAmount(std::span<const int> thresholds, int current) {
  if (thresholds.empty() || thresholds.back() < 1) return 0;
  const int reached = std::clamp(current, 0, thresholds.back());
  const auto step = std::ranges::find_if(thresholds, [&](int end) { return reached <= end; });
  const int start = step == thresholds.begin() ? 0 : step[-1];
  return ((step - thresholds.begin()) + InverseLerp(start, *step, reached)) / thresholds.size();
}

void SteppedRewardSlider::Describe(Fields& f) {
  Widget::Describe(f);
  f("Slider", _slider)("FillImage", _fillImage)("GlowImage", _glowImage);
  f("OnValueChanged", _onValueChangedActions);
  f("AnimationSpeed", _animationSpeed)("TargetGlowIntensity", _targetGlowIntensity);
}

void SteppedRewardSlider::SetupPorts(PortBuilder& ports) {
  _currentValueInput = ports.CreateInput<int>("CurrentValue");
  _listObject = ports.CreateInput("List object for Reward Thresholds");
  _output = ports.CreateOutput<float>("FillAmount");
}

// The first value is shown and sent at once, without running the actions. Later ones are sent, and
// the actions run, when the fill's animation completes.
void SteppedRewardSlider::OnInputsChanged(bool isInitialChange) {
  const float fill = CalculateFillAmount(Thresholds(), _currentValueInput.Value());
  if (isInitialChange) {
    ShowGlow(kOriginalGlowIntensity);
    ShowFill(fill);
    return _output.Send(fill);
  }
  Tween::KillAll(*this);
  // The fuller the bar, the brighter the pulse: at half full with a target of 2 the peak is 1, an
  // alpha of 0.4.
  PulseGlow(fill * _targetGlowIntensity);
  Tween::Value(*this, _fillImage->FillAmount(), fill, _animationSpeed,
               [this](float now) { ShowFill(now); })
      .With(Ease::InOutSine)
      .OnComplete(*this, [this, fill] { SendOutput(fill); });
}

// Anything but a list gives no thresholds and so an empty bar. Null rewards and those without the
// property are left out and take no step.
std::vector<int> SteppedRewardSlider::Thresholds() const {
  std::vector<int> thresholds;
  const DynamicValue list = _listObject.Value();
  if (const auto* rewards = list.TryAs<quenby::ModelList>()) {
    for (const auto& reward : *rewards) {
      if (reward && reward->HasProperty("Threshold"))
        thresholds.push_back(reward->Item("Threshold").As<int>());
    }
  }
  return thresholds;
}

void SteppedRewardSlider::ShowFill(float fill) {
  _fillImage->SetFillAmount(fill);
  if (_glowImage) _glowImage->SetFillAmount(fill);
  if (_slider) _slider->SetValue(fill);
}

void SteppedRewardSlider::ShowGlow(float intensity) {
  _glowIntensity = intensity;
  if (_glowImage) _glowImage->SetAlpha(Clamp01(intensity * kGlowAlphaPerIntensity));
}

void SteppedRewardSlider::PulseGlow(float peak) {
  const auto glow = [this](float from, float to) {
    // Each half takes half the time, so the glow is back at rest as the fill arrives.
    return Tween::Value(*this, from, to, _animationSpeed / 2, [this](float now) { ShowGlow(now); })
        .With(Ease::InOutSine);
  };
  Sequence(*this).Append(glow(_glowIntensity, peak)).Append(glow(peak, kOriginalGlowIntensity));
}

void SteppedRewardSlider::SendOutput(float fill) {
  // Sent before the actions run, so that they find the new value in place.
  _output.Send(fill);
  Run(_onValueChangedActions);
}

}  // namespace tessary::widgets
