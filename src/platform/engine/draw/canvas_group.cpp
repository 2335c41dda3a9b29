/*
 * Answers whether input is allowed by walking from the object towards the root until an enabled
 * group forbids it or ignores its parents, and keeps alpha within 0 to 1.
 */
#include "platform/engine/draw/canvas_group.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/world.h"

namespace tessary {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  return AllAllow(object, &CanvasGroup::_interactable);
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  return AllAllow(object, &CanvasGroup::_blocksRaycasts);
}

bool CanvasGroup::AllAllow(const SceneObject& object, bool CanvasGroup::* flag) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    const CanvasGroup* group = above->GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) continue;
    if (!(group->*flag)) return false;
    // The group's own flag has been asked by now; only those above it are skipped.
    if (group->_ignoreParentGroups) break;
  }
  return true;
}

void CanvasGroup::SetAlpha(float alpha) {
  // Compares the clamped values, so setting 1.2 over 1 marks nothing.
  if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha)) World::MarkChanged();
}

void CanvasGroup::Describe(Fields& f) {
  f("Alpha", _alpha)("Interactable", _interactable)("BlocksRaycasts", _blocksRaycasts);
  f("IgnoreParentGroups", _ignoreParentGroups);
}

void CanvasGroup::OnFieldsChanged() {
  _alpha = Clamp01(_alpha);
  World::MarkChanged();
}

}  // namespace tessary
