/*
 * Plays the ready-made screen transitions. The old screen's PlayOut and the new one's PlayIn run
 * side by side without a link between them, so both work out direction, timing and the screen on
 * top from the same settings and the same flag. A screen that PlayOut leaves shifted, clear or
 * flat is put back by ResetToInitialState or, for the covering slide, by its next PlayIn.
 */
#include "framework/quenby/navigation/transitions/screen_transitions.h"

#include "framework/quenby/navigation/screen_root.h"
#include "platform/core/async/waits.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary::quenby {
namespace {

// The right or top side, or the opposite one.
Vec2 Side(Orientation direction, bool isRightOrTop) {
  Vec2 side{0};
  side[Index(direction)] = isRightOrTop ? 1 : -1;
  return side;
}

Task<> WaitBehindSiblings(ScreenRoot& screen, Seconds duration) {
  // Its own index, not its transition order: a sibling that is no screen may come before it.
  const int index = screen.Object().SiblingIndex();
  // The first sibling is drawn behind the others, so the moving screen passes over this one.
  screen.Object().SetAsFirstSibling();
  co_await Delay(duration);
  // The old place has to come back, as ScreenRoot numbers sibling screens by it when it registers
  // them.
  screen.Object().SetSiblingIndex(index);
}

void SetVerticalScale(const ScreenRoot& screen, float scale) {
  screen.GetTransform().SetLocalScale({screen.GetTransform().LocalScale().x, scale});
}

}  // namespace

Task<> SlideTransition::PlayIn(ScreenRoot& screen, bool isMovingForward) const {
  return _slide.In(screen.Object(), Side(_direction, isMovingForward));
}

Task<> SlideTransition::PlayOut(ScreenRoot& screen, bool isMovingForward) const {
  // The opposite side from the one the new screen enters by, so both travel the same way: going
  // forward horizontally, one goes from (1, 0) to the centre while the other goes from there to
  // (-1, 0).
  return _slide.Out(screen.Object(), -Side(_direction, isMovingForward));
}

void SlideTransition::ResetToInitialState(ScreenRoot& screen, bool /*isMovingForward*/) const {
  // Otherwise the screen would still be out of sight when a transition that does not place it
  // brings it back.
  screen.GetTransform().SetAnchoredPosition(Vec2{0});
}

void SlideTransition::Describe(Fields& f) {
  _slide.Describe(f);
  f("Direction", _direction);
}

// PlayIn and PlayOut both ask this, so exactly one of the two screens moves and the other waits.
bool CoverSlideTransition::IncomingScreenMoves(bool isMovingForward) const {
  return _behaviour == Behaviour::AlwaysCover ||
         (_behaviour == Behaviour::CoverForwardUncoverBack && isMovingForward);
}

Vec2 CoverSlideTransition::EntrySide(bool isMovingForward) const {
  // UpRight enters from the right or top going forward and from the left or bottom going back;
  // DownLeft swaps the two. DownLeft going back compares false with false, which gives the right
  // or top.
  return Side(_direction, isMovingForward == (_forwardDirection == ForwardDirection::UpRight));
}

Task<> CoverSlideTransition::PlayIn(ScreenRoot& screen, bool isMovingForward) const {
  if (IncomingScreenMoves(isMovingForward)) {
    return _slide.In(screen.Object(), EntrySide(isMovingForward));
  }
  // An earlier uncovering may have left this screen outside the canvas.
  screen.GetTransform().SetAnchoredPosition(Vec2{0});
  return WaitBehindSiblings(screen, _slide.Duration);
}

Task<> CoverSlideTransition::PlayOut(ScreenRoot& screen, bool isMovingForward) const {
  if (IncomingScreenMoves(isMovingForward)) return WaitBehindSiblings(screen, _slide.Duration);
  return _slide.Out(screen.Object(), -EntrySide(isMovingForward));
}

void CoverSlideTransition::Describe(Fields& f) {
  _slide.Describe(f);
  f("Direction", _direction)("Behaviour", _behaviour)("ForwardDirection", _forwardDirection);
}

Task<> FadeTransition::PlayIn(ScreenRoot& screen, bool isMovingForward) const {
  Tween::KillAll(screen.Object());
  if (_snapToCenter) screen.GetTransform().SetAnchoredPosition(Vec2{0});
  // Going back, this is the earlier sibling and lies beneath, so it just has to be there while the
  // other fades off it.
  if (!isMovingForward) return {};
  auto& group = screen.RequireComponent<CanvasGroup>();
  group.SetAlpha(0);
  return Tween::Fade(group, 1, _duration).With(_easingCurve).Finished();
}

Task<> FadeTransition::PlayOut(ScreenRoot& screen, bool isMovingForward) const {
  Tween::KillAll(screen.Object());
  // The old screen is switched off when this ends, so it has to stay until the new one covers it
  // fully.
  if (isMovingForward) return Delay(_duration);
  auto& group = screen.RequireComponent<CanvasGroup>();
  return Tween::Fade(group, 0, _duration).With(_easingCurve).Finished();
}

void FadeTransition::ResetToInitialState(ScreenRoot& screen, bool /*isMovingForward*/) const {
  // PlayIn leaves the alpha alone when going back, so a screen that faded out would return
  // invisible.
  screen.RequireComponent<CanvasGroup>().SetAlpha(1);
}

void FadeTransition::Describe(Fields& f) {
  f("EasingCurve", _easingCurve)("Duration", _duration)("SnapToCenter", _snapToCenter);
}

Task<> ScaleTransition::PlayIn(ScreenRoot& screen, bool /*isMovingForward*/) const {
  Tween::KillAll(screen.Object());
  // Flat from the start, since the unfolding waits for the first half. With a duration of 1s, the
  // old screen folds until 0.5s and this one unfolds from then to 1s.
  SetVerticalScale(screen, 0);
  return Tween::Scale(screen, Axis::Y, 1, _duration / 2).After(_duration / 2).Finished();
}

Task<> ScaleTransition::PlayOut(ScreenRoot& screen, bool /*isMovingForward*/) const {
  Tween::KillAll(screen.Object());
  return Tween::Scale(screen, Axis::Y, 0, _duration / 2).Finished();
}

void ScaleTransition::ResetToInitialState(ScreenRoot& screen, bool /*isMovingForward*/) const {
  // Other transitions leave the scale alone and would bring the screen back flat.
  SetVerticalScale(screen, 1);
}

void ScaleTransition::Describe(Fields& f) { f("Duration", _duration); }

}  // namespace tessary::quenby
