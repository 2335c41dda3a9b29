// Small components of the menu's scene.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/text/text.h"

namespace tessary {
class Canvas;
}

namespace tessary::menu {

// How the play button looks when the next opponent is a hard one.
class DifficultBotVisualContainer final : public Component {
 public:
  void Describe(Fields& f) override;

  Color RedColor;  // Of the button's box.
  FontName RedFont{"heading"};
  Handle<SceneObject> DifficultBotText;
};

// Keeps a rectangle clear of the notch above and, by as much as asked, of the bar below, once it
// wakes under a canvas.
class SafeAreaContainer final : public Component {
 public:
  void ApplyVerticalSafeArea(const Canvas& canvas);
  // The insets as last applied, in the canvas's reference units.
  float BottomUnits() const { return _bottomUnits; }
  float TopUnits() const { return _topUnits; }
  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<RectTransform> _safeAreaRect;
  float _topAmount = 1;
  float _bottomAmount = 0;
  float _bottomUnits = 0;
  float _topUnits = 0;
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
