// A list of presentation steps that act on its object. A step that waits holds up those after it;
// the others run side by side. Every trigger starts a run of its own.
//
//   <AnimationSequencer TriggerOnStart="true">
//     <Step WaitUntilFinished="true">
//       <ScaleAction DurationSeconds="0.3" ScaleCurveX="0 0; 1 1" ScaleCurveY="0 0; 1 1"/>
//     </Step>
//   </AnimationSequencer>
#pragma once

#include <memory>
#include <vector>

#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/ports/quenby_component.h"

namespace tessary {

class AnimationSequencer final : public quenby::QuenbyComponent, public quenby::IEventListener {
 public:
  Task<> Execute();
  void OnEventRaised() override { Execute().Forget(); }

  void Describe(Fields& f) override;

 private:
  struct AnimationWrapper {
    quenby::Functor Animation;
    bool WaitUntilFinished = false;

    void Describe(Fields& f) { f("Animation", Animation)("WaitUntilFinished", WaitUntilFinished); }
  };

  void SetupPorts(quenby::PortBuilder& /*ports*/) override {}
  void OnInputsChanged(bool isInitialChange) override;
  quenby::ActionList Actions() const override;
  void DidOnEnable() override;
  void OnDisable() override;

  std::shared_ptr<quenby::UIEvent> _uiEvent;
  bool _triggerOnStart = false;
  bool _triggerOnInputsChanged = false;
  std::vector<AnimationWrapper> _animations;
};

}  // namespace tessary
