/*
 * Moves HUD elements between their rest position and an offset from it, singly or through nested
 * groups.
 */
#include "menu/hud/hud_animator.h"

namespace tessary::menu {

Vec2 HudAnimation::Rest() {
  // Kept from the first call on, so later calls made in mid-slide still return the original place.
  if (!_preHidePosition) _preHidePosition = GetTransform().AnchoredPosition();
  return *_preHidePosition;
}

Tween HudAnimation::MoveTo(Vec2 position) {
  _move.Kill();
  return _move = Tween::AnchoredMove(*this, position, _animationDuration).With(_ease);
}

void HudAnimation::Describe(Fields& f) {
  f("Ease", _ease)("AnimateBy", _animateBy)("AnimationDuration", _animationDuration);
}

void HudAnimator::InstantShowHud() {
  for (const Handle<HudAnimation>& animation : _animations) animation->InstantShow();
}

// Show and Hide dispatch virtually through the pointer, so custom animations raise their events
// instead.
void HudAnimator::ForAll(void (HudAnimation::*step)()) {
  for (const Handle<HudAnimation>& animation : _animations) (*animation.*step)();
  for (const Handle<HudAnimator>& group : _subHudAnimators) group->ForAll(step);
}

void HudAnimator::Describe(Fields& f) {
  f("Animations", _animations)("SubHudAnimators", _subHudAnimators);
}

}  // namespace tessary::menu
