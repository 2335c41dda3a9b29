/*
 * Animates two waiting signs from Update: one colours its graphics by their distance behind a
 * moving offset, the other rewrites its text with a changing number of dots. The text component
 * keeps the undotted text from Awake and puts it back when disabled.
 */
#include "app/ui/common/loading_components.h"

#include "platform/core/async/main_loop.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr std::size_t kMaxDotsCount = 3;

}  // namespace

void LoadingIndicatorComponent::Describe(Fields& f) {
  f("Parts", _parts)("StartColor", _startColor)("EndColor", _endColor)("Speed", _speed);
}

void LoadingIndicatorComponent::Update() {
  const auto count = static_cast<float>(_parts.size());
  const auto step = static_cast<float>(MainLoop::Current().DeltaTime().count()) * _speed;
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    _offset += step;
    // Subtracting the count keeps the distance wrapping round. With four parts and a rounded
    // offset of 1, parts 0 to 3 get 0.25, 0, 0.75 and 0.5 of the way to the end colour.
    const float behind = std::abs(static_cast<float>(i) - std::nearbyint(_offset) - count);
    _parts[i]->SetColor(Lerp(_startColor, _endColor, std::fmod(behind, count) / count));
  }
}

void LoadingTextComponent::Describe(Fields& f) { f("UpdateRate", _updateRate); }

void LoadingTextComponent::Awake() {
  _text = RequireComponent<Text>();
  _originalText = _text->GetText();
}

void LoadingTextComponent::OnEnable() {
  _totalDotsCount = 0;
  _lastUpdateTime = MainLoop::Current().Time();
}

void LoadingTextComponent::Update() {
  const Seconds now = MainLoop::Current().Time();
  // A text without the original in it was set from elsewhere; it becomes the new base and is
  // redrawn at once.
  const bool replaced = _text->GetText().find(_originalText) == std::string::npos;
  if (replaced) _originalText = _text->GetText();
  if (!replaced && now - _lastUpdateTime <= _updateRate) {
    // The next dot is due in game time; the frame loop counts in real time.
    MainLoop& loop = MainLoop::Current();
    // Stopped game time never reaches the next dot, and would divide by zero. At half speed, 0.2 s
    // of game time is 0.4 s of real time.
    if (loop.TimeScale() > 0)
      loop.WakeAt(loop.RealTime() + (_lastUpdateTime + _updateRate - now) / loop.TimeScale());
    return;
  }
  _text->SetText(_originalText + std::string(_totalDotsCount++ % (kMaxDotsCount + 1), '.'));
  _lastUpdateTime = now;
}

void LoadingTextComponent::OnDisable() {
  if (_text) _text->SetText(_originalText);
}

}  // namespace tessary
