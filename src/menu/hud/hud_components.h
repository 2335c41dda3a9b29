// Small components of the menu's scene.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/text/text.h"

namespace tessary::menu {

// How the play button looks when the next opponent is a hard one.
class DifficultBotVisualContainer final : public Component {
 public:
  void Describe(Fields& f) override;

  Color RedColor;  // Of the button's box.
  FontName RedFont{"heading"};
  Handle<SceneObject> DifficultBotText;
};

// Removes components that were only needed for the first frame, such as a layout.
class RemoveComponentsOnStart final : public Component {
 public:
  void Describe(Fields& f) override { f("ComponentsToRemove", _componentsToRemove); }

 private:
  void Start() override { RemoveAfterAFrame().Forget(); }
  Task<> RemoveAfterAFrame();

  std::vector<Handle<Component>> _componentsToRemove;
};

// Bobs a pointer for as long as it is enabled.
class LookHereAnimation final : public Component {
 public:
  void Kill() { _bob.Kill(); }
  void Describe(Fields& f) override { f("Target", _target); }

 private:
  void OnEnable() override { Bob(); }
  void OnDisable() override { Kill(); }
  void Bob();

  Handle<RectTransform> _target;
  Tween _bob;
};

}  // namespace tessary::menu
