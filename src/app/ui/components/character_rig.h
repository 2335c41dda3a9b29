// The mascot, and the small helpers that characters made of separate pictures use.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/graphic.h"

namespace tessary {

enum class SorrelAnimation { Excited, ExcitedAndIdle };

class Sorrel2DRender final : public Component {
 public:
  void Show(bool shouldShow);
  // Does nothing, and calls nothing, unless the mascot is showing.
  void Animate(SorrelAnimation anim, std::function<void()> onComplete = {});
  void Fade(bool show, Seconds duration, std::function<void()> onComplete = {});

  void Describe(Fields& f) override { f("Animation", _animation)("Picture", _image); }

 private:
  Task<> Cheer(SorrelAnimation anim, std::function<void()> onComplete);

  Handle<ClipPlayer> _animation;
  Handle<CanvasGroup> _image;  // Holds the whole rig.
  bool _showing = false;
};

// Lets a clip pick one of several pictures, such as open and closed eyes. The last of the list is
// never switched.
class AnimationObjectToggler final : public Component {
 public:
  void Describe(Fields& f) override { f("Selector", Selector)("SwapObjects", _swapObjects); }

  int Selector = 0;

 private:
  void LateUpdate() override;

  std::vector<Handle<SceneObject>> _swapObjects;
};

// Shows or hides the guides that an animator leaves in a rig.
class RigGizmosHelper final : public Component {
 public:
  // The layer "CharacterGizmos".
  static constexpr int kGizmosLayer = 30;

  void Describe(Fields& f) override { f("ToggleGizmos", _toggleGizmos); }

 private:
  void OnEnable() override;
  void LateUpdate() override;

  bool _toggleGizmos = true;
  std::vector<Handle<Graphic>> _gizmos;
};

}  // namespace tessary
