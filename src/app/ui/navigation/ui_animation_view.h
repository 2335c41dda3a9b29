// A layer's view whose four animations are clips. A step without a clip ends at once.
#pragma once

#include "app/ui/navigation/navigation_layer_view.h"
#include "platform/engine/animation/clip_player.h"

namespace tessary {

class UIAnimationView : public NavigationLayerView {
 public:
  void Describe(Fields& f) override;

 protected:
  Task<> ShowAnimation() override { return Play(_showClip); }
  Task<> HideAnimation() override { return Play(_hideClip); }
  Task<> ResumeAnimation() override { return Play(_resumeClip); }
  Task<> SuspendAnimation() override { return Play(_suspendClip); }

  Handle<ClipPlayer> _animation;

 private:
  using Clip = std::shared_ptr<AnimationClip>;

  Task<> Play(Clip clip);

  Clip _showClip;
  Clip _hideClip;
  Clip _resumeClip;
  Clip _suspendClip;
};

}  // namespace tessary
