// Slides the controls that lie over the scenery off the screen and back.
#pragma once

#include <optional>

#include "platform/core/events/event.h"
#include "platform/engine/animation/tween.h"

namespace tessary::menu {

class HudAnimation : public Component {
 public:
  virtual void Show() { MoveTo(Rest()); }
  virtual void Hide() { MoveTo(Rest() + _animateBy); }
  void InstantShow() { MoveTo(Rest()).Complete(); }
  void InstantHide() { MoveTo(Rest() + _animateBy).Complete(); }

  void Describe(Fields& f) override;

 private:
  // Where it was before it first moved, so that a hide during a slide loses nothing.
  Vec2 Rest();
  Tween MoveTo(Vec2 position);

  Ease _ease = Ease::OutCubic;
  Vec2 _animateBy{0};
  Seconds _animationDuration = 0.4s;
  std::optional<Vec2> _preHidePosition;
  Tween _move;
};

// For an element that another component animates.
class HudAnimationCustom final : public HudAnimation {
 public:
  void Show() override { AnimateShow.Raise(); }
  void Hide() override { AnimateHide.Raise(); }

  Event<> AnimateShow;
  Event<> AnimateHide;
};

class HudAnimator final : public Component {
 public:
  void HideHud() { ForAll(&HudAnimation::Hide); }
  void ShowHud() { ForAll(&HudAnimation::Show); }
  void InstantHideHud() { ForAll(&HudAnimation::InstantHide); }
  // Leaves the nested groups as they are.
  void InstantShowHud();

  void Describe(Fields& f) override;

 private:
  void ForAll(void (HudAnimation::*step)());

  std::vector<Handle<HudAnimation>> _animations;
  std::vector<Handle<HudAnimator>> _subHudAnimators;
};

}  // namespace tessary::menu
