/*
 * Plays a list of animations in order, started by a change of its inputs. A step marked
 * WaitUntilFinished holds back the next one, while the others run alongside what follows. The
 * component listens to its event only while it is enabled.
 */
#include "app/ui/sequencer/animation_sequencer.h"

namespace tessary {

Task<> AnimationSequencer::Execute() {
  for (const AnimationWrapper& step : _animations) {
    if (!step.Animation) continue;
    const Task<> run = quenby::FunctorUtils::ExecuteActions({step.Animation}, GetContext());
    if (step.WaitUntilFinished) {
      co_await run;
    } else {
      // Nothing waits for this run, so Execute may finish while the step is still playing.
      run.Forget();
    }
  }
}

void AnimationSequencer::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("Event", _uiEvent)("TriggerOnStart", _triggerOnStart);
  f("TriggerOnInputsChanged", _triggerOnInputsChanged)("Steps", _animations);
}

void AnimationSequencer::OnInputsChanged(bool isInitialChange) {
  if (isInitialChange ? _triggerOnStart : _triggerOnInputsChanged) Execute().Forget();
}

quenby::ActionList AnimationSequencer::Actions() const {
  quenby::ActionList actions;
  for (const AnimationWrapper& step : _animations) {
    if (step.Animation) actions.push_back(step.Animation);
  }
  return actions;
}

void AnimationSequencer::DidOnEnable() {
  if (_uiEvent) _uiEvent->RegisterListener(*this);
}

void AnimationSequencer::OnDisable() {
  if (_uiEvent) _uiEvent->UnregisterListener(*this);
}

}  // namespace tessary
