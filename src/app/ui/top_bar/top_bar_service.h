// The top bar, for the graphs of data-bound screens.
#pragma once

#include "app/ui/top_bar/top_bar_controller.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {

// Hands visibility calls on to the controller, which passes them to the model and so to the view.
class TopBarService final : public quenby::SystemService<TopBarController> {
 public:
  void SetVisible(bool visible) const { System().SetVisible(visible); }
  void SetCurrenciesVisible(bool first, bool second) const { System().SetVisible(first, second); }
};

// Shows or hides both counters together. Nothing here waits for the slide, which the view starts
// on a later frame.
class ToggleTopBarVisibilityAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override {
    ActionBase::Describe(f);
    f("Visible", _visible);
  }

 private:
  Task<> Execute(quenby::Context) override {
    quenby::DefaultService<TopBarService>().SetVisible(_visible);
    return {};
  }

  // An asset that leaves the field out hides the bar.
  bool _visible = false;
};

// Sets each counter by itself. Both values are sent every time, so a graph that means to change
// one must also state what the other should be.
class ToggleTopBarCurrenciesVisibiltyAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override {
    ActionBase::Describe(f);
    f("FirstVisible", _firstVisible)("SecondVisible", _secondVisible);
  }

 private:
  Task<> Execute(quenby::Context) override {
    quenby::DefaultService<TopBarService>().SetCurrenciesVisible(_firstVisible, _secondVisible);
    return {};
  }

  bool _firstVisible = false;
  bool _secondVisible = false;
};

}  // namespace tessary
