#include "app/ui/navigation/ui_animation_view.h"

#include "platform/core/async/waits.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void UIAnimationView::Describe(Fields& f) {
  NavigationLayerView::Describe(f);
  f("Animation", _animation)("ShowClip", _showClip)("HideClip", _hideClip);
  f("ResumeClip", _resumeClip)("SuspendClip", _suspendClip);
}

// Waits by the clip's length in whole milliseconds, so that one that loops or is replaced holds
// nothing up.
Task<> UIAnimationView::Play(Clip clip) {
  if (!_animation || !clip) co_return;
  _animation->Clip = clip;
  _animation->Play().Forget();
  co_await Delay(std::chrono::floor<std::chrono::milliseconds>(clip->Length()));
}

}  // namespace tessary
