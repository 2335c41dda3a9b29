// Runs a graph whenever a UI event is raised. The raiser does not wait for it.
#pragma once

#include "framework/quenby/actions/action.h"
#include "framework/quenby/events/ui_event.h"

namespace tessary::quenby {

class ActionExecutor final : public UIEventListener {
 public:
  void OnEventRaised() override { FunctorUtils::ExecuteActions(_actions, {Object()}).Forget(); }

  void Describe(Fields& f) override {
    UIEventListener::Describe(f);
    f("Actions", _actions);
  }

 private:
  ActionList _actions;
};

}  // namespace tessary::quenby
