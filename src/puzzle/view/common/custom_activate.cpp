/*
 * Routes showing and hiding through the object's activator. Without an enabled one, the active
 * flag is set directly, the delay is ignored and the callback runs at once. With one, the
 * activator receives the callback, and the delay too when showing.
 */
#include "puzzle/view/common/custom_activate.h"

#include "platform/core/log/log.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::puzzle {

void CustomActivatorScaleAnimation::Show(Seconds delay, Done) {
  // A hide that is still running would otherwise go on driving the same scale.
  _tweener.Kill();
  // Each show starts from nothing, even if the object was already at full size.
  GetTransform().SetLocalScale(0);
  _tweener = Tween::Scale(this, 1.0f, 0.5s).With(Ease::OutElastic, 1, 1).After(delay);
}

void CustomActivatorScaleAnimation::Hide(Done) {
  _tweener.Kill();
  _tweener = Tween::Scale(this, 0.0f, 0.12s).With(Ease::InCubic);
}

void CustomActivate(Handle<SceneObject> object, bool active, Seconds delay, Done callback) {
  if (!object) {
    return Log::Warning("CustomActivate(false) can not be called on object that was destroyed");
  }
  CustomActivator* activator = EnabledComponent<CustomActivator>(&*object);
  if (!activator) {
    object->SetActive(active);
    if (callback) callback();
  } else if (active) {
    // The object is activated before its activator is asked to animate it.
    object->SetActive(true);
    activator->Show(delay, std::move(callback));
  } else if (object->IsActiveInHierarchy()) {
    // Hiding an object that is already inactive in the hierarchy starts no animation and does not
    // run the callback.
    activator->Hide(std::move(callback));
  }
}

bool IsActivated(Handle<SceneObject> object) {
  if (!object) {
    Log::Warning("CustomActivate Is activated can not be called on object that was destroyed");
    return false;
  }
  const CustomActivator* activator = object->GetComponent<CustomActivator>();
  return activator ? activator->IsActive() : object->IsActiveInHierarchy();
}

}  // namespace tessary::puzzle
