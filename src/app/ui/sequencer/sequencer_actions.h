// The steps of an animation sequence. Those that move something move the object that runs them.
#pragma once

#include <memory>

#include "app/ui/sequencer/animation_sequencer.h"
#include "framework/quenby/utilities/scene_object_reference.h"
#include "platform/engine/animation/animation_curve.h"

namespace tessary {

namespace AnimationCurveUtils {
AnimationCurve MultiplyCurveTangentsByFactor(const AnimationCurve& curve, float factor);
}

template <class Family>
class InvokeEventAction final : public Family {
 public:
  void Describe(Fields& f) override {
    Family::Describe(f);
    f("Event", _event);
  }

 private:
  Task<> Execute(quenby::Context /*context*/) override {
    if (!_event) throw std::logic_error("There is no event to raise");
    _event->Raise();
    co_return;
  }

  std::shared_ptr<quenby::UIEvent> _event;
};
using InvokeControllerEventAction = InvokeEventAction<quenby::ControllerAction<>>;
using InvokeViewEventAction = InvokeEventAction<quenby::ViewAction<>>;

// Runs a sequence and waits for it.
class TriggerAnimationSequencerAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context /*context*/) override { return _sequencer->Execute(); }

  Handle<AnimationSequencer> _sequencer;
};

// After its delay.
class DestroySceneObjectAction final : public quenby::ViewAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<SceneObject> _target;
};

// The curve counts whole turns.
class RotationAction final : public quenby::ViewAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  AnimationCurve _rotationCurveZ;
};

class ScaleAction final : public quenby::ViewAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  AnimationCurve _scaleCurveX;
  AnimationCurve _scaleCurveY;
};

// Different curves for the two axes bend the path, and a random amount bends it anew each time.
class TranslationAction final : public quenby::ViewAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;
  AnimationCurve Varied(const AnimationCurve& curve) const;

  AnimationCurve _moveCurveX = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve _moveCurveY = AnimationCurve::Linear(0, 0, 1, 1);
  float _randomAmount = 0;
  bool _isLocal = true;
  Handle<SceneObject> _destination;
  std::shared_ptr<quenby::SceneObjectReference> _destinationReference;  // Without a destination.
};

// After its delay, spreads copies of a template over its duration, and runs the sequence of each.
class SpawnAndAnimateAction final : public quenby::ViewAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  TemplateRef _spawnTemplate;
  int _spawnCount = 1;
  Handle<SceneObject> _spawnPoint;
};

// Shows an effect, which shrinks away over the duration.
class SpawnParticlesAction final : public quenby::ViewAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  TemplateRef _particleFX;
};

}  // namespace tessary
