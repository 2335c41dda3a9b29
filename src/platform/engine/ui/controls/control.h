// The base of the things that a player operates. One that is switched off is dimmed.
#pragma once

#include "platform/core/events/event.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary {

class Control : public Component, public IPointerHandler {
 public:
  // Also false below a canvas group that forbids interaction.
  bool IsInteractable() const override;
  void SetInteractable(bool interactable);

  void Describe(Fields& f) override;

 protected:
  void Awake() override;

  // Moves `value` towards `target` at a pace that crosses from 0 to 1 in `duration` of real time.
  static float Approach(float value, float target, Seconds duration);

 private:
  void ShowInteractable();

  bool _interactable = true;
  bool _dims = true;
};

}  // namespace tessary
