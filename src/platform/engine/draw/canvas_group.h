// Fades everything at and below its object, and decides whether it takes input.
#pragma once

#include "platform/engine/scene/scene_object.h"

namespace tessary {

class CanvasGroup final : public Component {
 public:
  // False if a group at or above the object forbids it.
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsRaycasts(const SceneObject& object);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);

  // Whether the controls below respond.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Whether the graphics below catch the pointer at all.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoresParentGroups() const { return _ignoreParentGroups; }

  void Describe(Fields& f) override;
  void OnFieldsChanged() override;

 private:
  static bool AllAllow(const SceneObject& object, bool CanvasGroup::* flag);

  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace tessary
