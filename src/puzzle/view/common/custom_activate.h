// Shows and hides an object through its activator, if it has one, so that the object decides
// whether that is animated.
#pragma once

#include "platform/engine/animation/tween.h"
#include "puzzle/view/common/done.h"

namespace tessary::puzzle {

class CustomActivator : public Component {
 public:
  virtual void Show(Seconds delay, Done callback) = 0;
  virtual void Hide(Done callback) = 0;
  virtual bool IsActive() const { return _active; }

 protected:
  void OnDisable() override { _active = false; }

  bool _active = false;
};

// Springs up from nothing, and shrinks away; the hidden object stays active, at no size.
class CustomActivatorScaleAnimation final : public CustomActivator {
 public:
  void Show(Seconds delay, Done callback) override;
  void Hide(Done callback) override;

 private:
  Tween _tweener;
};

void CustomActivate(Handle<SceneObject> object, bool active, Seconds delay = {},
                    Done callback = {});
bool IsActivated(Handle<SceneObject> object);

}  // namespace tessary::puzzle
