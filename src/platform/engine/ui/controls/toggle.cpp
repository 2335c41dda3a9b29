/*
 * Adds an on/off state to a button and shows it with a check, a track colour and a sliding knob.
 * The state changes at once, while _shown follows it over several frames in Update, and Show draws
 * both. Within a group, switching one toggle on switches the others off.
 */
#include "platform/engine/ui/controls/toggle.h"

#include <utility>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

constexpr Seconds kSlideTime = 120ms;

}  // namespace

void Toggle::SetOn(bool on) {
  if (std::exchange(_isOn, on) == on) return;
  Show();
  if (const auto* group = GetComponentInParent<ToggleGroup>(); group && on) {
    for (Toggle* other : group->Object().GetComponentsInChildren<Toggle>(Include::Inactive)) {
      // Goes no deeper, since a toggle being switched off skips this branch. The others raise
      // their ValueChanged before this one does.
      if (other != this) other->SetOn(false);
    }
  }
  ValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  if (std::exchange(_isOn, on) == on) return;
  // Set to its end at once, so Update finds nothing left to slide.
  _shown = on ? 1 : 0;
  Show();
}

void Toggle::Describe(Fields& f) {
  Button::Describe(f);
  f("IsOn", _isOn)("Check", _check)("Knob", _knob);
  f("Track", _track)("OnColor", _onColor)("OffColor", _offColor);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const auto* group = GetComponentInParent<ToggleGroup>();
  // In a group, the toggle that is on stays on unless the group lets a tap take the choice back.
  if (!_isOn || !group || group->AllowsSwitchOff()) SetOn(!_isOn);
  // After SetOn, so a listener of Clicked reads the new state.
  Button::OnPointerClick(event);
}

void Toggle::Awake() {
  Button::Awake();
  _shown = _isOn ? 1 : 0;
  Show();
}

void Toggle::Update() {
  Button::Update();
  const float shown = Approach(_shown, _isOn ? 1 : 0, kSlideTime);
  if (std::exchange(_shown, shown) != shown) Show();
}

void Toggle::Show() {
  if (_check) _check->SetActive(_isOn);
  if (_track) _track->SetColor(Lerp(_offColor, _onColor, _shown));
  if (_knob) {
    RectTransform& knob = _knob->GetTransform();
    knob.SetAnchors({_shown, knob.AnchorMin().y}, {_shown, knob.AnchorMax().y});
  }
}

void ToggleGroup::Describe(Fields& f) { f("AllowSwitchOff", _allowSwitchOff); }

}  // namespace tessary
