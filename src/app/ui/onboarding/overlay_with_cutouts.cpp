/*
 * Animates the alpha of a black layer and of the holes in it, and passes the results to the
 * CutoutOverlay. Bounds are kept in heights and scaled to the current rect at each ShowHoles, so a
 * resize needs no new properties. The darkness and the holes have separate tweens and can fade at
 * the same time.
 */
#include "app/ui/onboarding/overlay_with_cutouts.h"

#include "platform/engine/scene/scene_object.h"

namespace tessary {
namespace {

constexpr float kDarkness = 0.94f;

Tween Ramp(Owner& owner, bool up, Seconds duration, const std::function<void(float)>& show) {
  // Shows the starting value now, so that nothing of the earlier state remains until the tween's
  // first step.
  show(up ? 0 : 1);
  return Tween::Value(owner, up ? 0.0f : 1.0f, up ? 1 : 0, duration, show).With(Ease::InOutCubic);
}

}  // namespace

Tween OverlayWithCutouts::SetCutoutProperties(CutoutIndex cutoutIndex, bool active, Vec2 position,
                                              Vec2 size, float radius, float padding,
                                              Seconds duration) {
  Hole& hole = _holes.at(static_cast<std::size_t>(cutoutIndex));
  if (active) {
    // Position (0.625, 0.75) with size (0.1, 0.05) becomes a rect of 0.2 by 0.1 around (0.125,
    // 0.25), before padding.
    hole.Bounds = Rect::FromCenter(position - 0.5f, 2.0f * size).Expanded(padding);
    hole.Radius = radius;
  }
  // Closing a hole that is closed must not flash it.
  const float reach = active ? 1 : hole.Alpha;
  hole.Fade.Kill();
  return hole.Fade = Ramp(*this, active, duration, [this, &hole, reach](float value) {
           // A closing hole that is 0.4 open fades from 0.4, while an opening one starts from 0.
           hole.Alpha = value * reach;
           ShowHoles();
         });
}

Tween OverlayWithCutouts::SetOverlayActive(bool active, Seconds duration) {
  _darknessFade.Kill();
  return _darknessFade = Ramp(*this, active, duration, [this](float value) {
           if (auto* overlay = GetComponent<CutoutOverlay>())
             overlay->SetColor(Color::Black().WithAlpha(value * kDarkness));
         });
}

void OverlayWithCutouts::ShowHoles() {
  auto* overlay = GetComponent<CutoutOverlay>();
  if (!overlay) return;
  const Rect& area = GetTransform().LocalRect();
  const float unit = area.Height();
  for (int index = 0; const Hole& hole : _holes) {
    const Rect bounds = Rect{hole.Bounds.Min * unit, hole.Bounds.Max * unit}.Moved(area.Center());
    overlay->SetCutout(index++, {bounds, hole.Radius * unit, hole.Alpha});
  }
}

}  // namespace tessary
