/*
 * Plays the mascot's cheer, and each late update applies the state of picture swaps and rig
 * guides. The mascot's calls share _showing, which decides whether Animate does anything.
 */
#include "app/ui/components/character_rig.h"

#include <utility>

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

void Sorrel2DRender::Show(bool shouldShow) {
  Object().SetActive(shouldShow);
  _showing = shouldShow;
}

void Sorrel2DRender::Animate(SorrelAnimation anim, std::function<void()> onComplete) {
  if (_showing) Cheer(anim, std::move(onComplete)).Forget();
}

void Sorrel2DRender::Fade(bool show, Seconds duration, std::function<void()> onComplete) {
  // Set before the fade has run, so Animate is already ignored during a fade-out.
  _showing = show;
  const Tween fade = Tween::Fade(_image, show ? 1 : 0, duration).With(Ease::OutCubic);
  if (onComplete) fade.OnComplete(*this, std::move(onComplete));
}

Task<> Sorrel2DRender::Cheer(SorrelAnimation anim, std::function<void()> onComplete) {
  _animation->Loop = false;
  _animation->Play("SorrelExited").Forget();
  // `onComplete` waits for this first clip only, not for the idle loop. The clip has to exist, as
  // its length is read unchecked.
  co_await Delay(_animation->FindClip("SorrelExited")->Length());
  if (anim == SorrelAnimation::ExcitedAndIdle) {
    _animation->Loop = true;
    _animation->Play("SorrelExitedIdle").Forget();
  }
  if (onComplete) onComplete();
}

void AnimationObjectToggler::LateUpdate() {
  // With three entries only 0 and 1 are switched; a Selector of 2 turns both off.
  for (int i = 0; i + 1 < std::ssize(_swapObjects); ++i) {
    if (_swapObjects[i]) _swapObjects[i]->SetActive(i == Selector);
  }
}

void RigGizmosHelper::OnEnable() {
  // Collected anew at each enabling; a guide added later is not picked up until the next one.
  _gizmos.clear();
  for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>()) {
    if (graphic->Object().Layer() == kGizmosLayer) _gizmos.emplace_back(graphic);
  }
}

void RigGizmosHelper::LateUpdate() {
  for (const auto& gizmo : _gizmos) {
    if (gizmo && gizmo->IsEnabled() != _toggleGizmos) gizmo->SetEnabled(_toggleGizmos);
  }
}

}  // namespace tessary
