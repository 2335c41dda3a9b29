/*
 * Carries out the steps that a sequence can hold: turning, scaling, moving, spawning and
 * destroying scene objects. Each Execute returns a task that can be awaited, and whatever a step
 * starts without awaiting does not hold that task up. The curve-driven steps run a value from 0 to
 * 1 over DurationSeconds and look the pose up in their curves. Describe ties the fields to the
 * names that a template uses for them.
 */
#include "app/ui/sequencer/sequencer_actions.h"

#include <utility>

#include "platform/core/async/waits.h"
#include "platform/core/random/random.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

using quenby::Context;

// Changes the slopes and leaves the keys' times and values alone, so the curve still passes
// through the same points. A key with tangents of 1 and a factor of 0.5 stays in place and gets
// tangents of 0.5.
AnimationCurve AnimationCurveUtils::MultiplyCurveTangentsByFactor(const AnimationCurve& curve,
                                                                  float factor) {
  std::vector<CurveKey> keys = curve.Keys();
  for (CurveKey& key : keys) {
    key.InTangent *= factor;
    key.OutTangent *= factor;
  }
  return AnimationCurve(std::move(keys));
}

void TriggerAnimationSequencerAction::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("Sequencer", _sequencer);
}

void DestroySceneObjectAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("Target", _target);
}

Task<> DestroySceneObjectAction::Execute(Context) {
  const Handle<SceneObject> target = *_target;
  co_await Delay(DelaySeconds);
  // The object may have gone during the wait, so the handle is tested here and not before the
  // delay.
  if (target) target->Destroy();
}

void RotationAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("RotationCurveZ", _rotationCurveZ);
}

Task<> RotationAction::Execute(Context context) {
  RectTransform* place = &context.Object->GetTransform();
  return Tween::Value(place, 0.0f, 1, DurationSeconds,
                      [place, turns = _rotationCurveZ](float time) {
                        // A curve value of 0.25 is a quarter turn, 90 degrees, and 2 is two whole
                        // turns, 720 degrees.
                        place->SetLocalRotation(turns.Evaluate(time) * 360);
                      })
      .Finished();
}

void ScaleAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("ScaleCurveX", _scaleCurveX)("ScaleCurveY", _scaleCurveY);
}

Task<> ScaleAction::Execute(Context context) {
  RectTransform* place = &context.Object->GetTransform();
  return Tween::Value(place, 0.0f, 1, DurationSeconds,
                      [place, x = _scaleCurveX, y = _scaleCurveY](float time) {
                        place->SetLocalScale(Vec2{x.Evaluate(time), y.Evaluate(time)});
                      })
      .Finished();
}

void TranslationAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("MoveCurveX", _moveCurveX)("MoveCurveY", _moveCurveY)("RandomAmount", _randomAmount);
  f("IsLocal", _isLocal)("Destination", _destination)("DestinationReference",
                                                      _destinationReference);
}

Task<> TranslationAction::Execute(Context context) {
  Handle<SceneObject> destination = _destination;
  // The reference is asked only when no destination is set directly.
  if (!destination && _destinationReference) destination = _destinationReference->Get();
  const RectTransform& place = destination->GetTransform();
  // Read once, at the start: a destination that moves later is not followed.
  const Vec3 end = _isLocal ? place.LocalPosition() : place.Position();
  const auto move = [&](Axis axis, float to) {
    return _isLocal ? Tween::LocalMove(context.Object, axis, to, DurationSeconds)
                    : Tween::Move(context.Object, axis, to, DurationSeconds);
  };
  // One tween for each axis lets X and Y follow curves of their own. All three last
  // DurationSeconds, so the step awaits only the last.
  move(Axis::X, end.x).With(Varied(_moveCurveX));
  move(Axis::Y, end.y).With(Varied(_moveCurveY));
  co_await move(Axis::Z, end.z).With(Ease::Linear);
}

AnimationCurve TranslationAction::Varied(const AnimationCurve& curve) const {
  // Without this exit an amount of 0 would give a factor of 0 and flatten the tangents. An amount
  // of 0.5 draws a factor between -0.5 and 0.5, separately for X and Y.
  if (_randomAmount <= 0) return curve;
  return AnimationCurveUtils::MultiplyCurveTangentsByFactor(
      curve, Random::Shared().Range(-_randomAmount, _randomAmount));
}

void SpawnAndAnimateAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("SpawnTemplate", _spawnTemplate)("SpawnCount", _spawnCount)("SpawnPoint", _spawnPoint);
}

Task<> SpawnAndAnimateAction::Execute(Context) {
  co_await Delay(DelaySeconds);
  for (int i = 0; i < _spawnCount; ++i) {
    SceneObject& copy = _spawnTemplate.Instantiate(_spawnPoint->Parent());
    copy.GetTransform().SetPosition(_spawnPoint->GetTransform().Position());
    copy.GetTransform().SetRotation(0);
    // Not awaited, so a copy's sequence may outlast this step and does not delay the next copy.
    if (auto* sequencer = copy.GetComponent<AnimationSequencer>()) sequencer->Execute().Forget();
    // Four copies over one second appear at 0, 0.25, 0.5 and 0.75, and the step ends at 1. With a
    // count of 0 the loop is not entered, so nothing is divided by it.
    co_await Delay(DurationSeconds / _spawnCount);
  }
}

void SpawnParticlesAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("ParticleFX", _particleFX);
}

Task<> SpawnParticlesAction::Execute(Context context) {
  SceneObject& effect = _particleFX.Instantiate(&*context.Object);
  // Overrides the transform that the template brings along, so the effect sits at the origin of
  // the running object, unscaled and unturned.
  effect.GetTransform().SetLocalPosition(Vec3{0});
  effect.GetTransform().SetLocalScale(1);
  effect.GetTransform().SetLocalRotation(0);
  co_await Tween::Scale(effect, 0.0f, DurationSeconds);
  effect.Destroy();
}

}  // namespace tessary
