/*
 * Keeps the on/off state shared by the controls, shows it as a tint, and gives them a helper for
 * moving a value over real time.
 */
#include "platform/engine/ui/controls/control.h"

#include <algorithm>
#include <utility>

#include "platform/core/async/main_loop.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/ui/events/hit_area.h"

namespace tessary {
namespace {

constexpr Color kDimmed{0.85f, 0.85f, 0.85f, 0.55f};

}  // namespace

bool Control::IsInteractable() const {
  return _interactable && CanvasGroup::AllowsInteraction(Object());
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) ShowInteractable();
}

void Control::Describe(Fields& f) { f("Interactable", _interactable)("Dims", _dims); }

void Control::Awake() {
  HitArea::Ensure(Object());
  ShowInteractable();
}

void Control::ShowInteractable() {
  if (!_dims) return;
  for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>(Include::Inactive)) {
    // Graphics whose nearest control is a nested one are left to that one, which has its own
    // state.
    if (graphic->GetComponentInParent<Control>() != this) continue;
    graphic->SetTint(_interactable ? Color::White() : kDimmed);
  }
}

float Control::Approach(float value, float target, Seconds duration) {
  // A frame of 15 ms with a duration of 60 ms gives a step of 0.25. The clamp makes the last step
  // land on the target.
  const auto step = static_cast<float>(MainLoop::Current().UnscaledDeltaTime() / duration);
  return std::clamp(target, value - step, value + step);
}

}  // namespace tessary
