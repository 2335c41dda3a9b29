/*
 * Flies a booster's particles to a point in their target's space, reports the arrival, then fades
 * out and destroys the object.
 */
#include "puzzle/view/boosters/booster_trail.h"

#include "puzzle/view/common/placers.h"

namespace tessary::puzzle {

void BoosterTrail::Describe(Fields& f) {
  f("ParticleSystem", _particleSystem)("Trail", _trail)("Duration", _duration)("Ease", _ease);
}

Task<> BoosterTrail::Fly(BoosterTrailModel model) {
  // A cell, a tile and the footer are of very different scales.
  if (auto* size = GetComponent<SetLossyScale>()) size->Apply();
  _particleSystem->Play();
  _trail->Play();
  co_await Tween::LocalMove(this, model.TargetPosition, _duration).With(_ease);

  // Reported before the fade, so whoever waits for the arrival is not held up by the extra second
  // below.
  if (model.OnComplete) model.OnComplete();
  _particleSystem->Stop();
  _trail->Stop();
  Tween::Scale(_particleSystem, 0.0f, 0.1s);
  Tween::DelayedCall(this, 1s, [this] { Object().Destroy(); });
}

}  // namespace tessary::puzzle
