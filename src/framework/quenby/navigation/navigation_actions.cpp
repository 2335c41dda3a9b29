/*
 * Passes requests from graph actions and UI events to the navigation system, which is fetched anew
 * for each one. The request's task is let go with Forget, so its outcome, such as the name of a
 * removed layer, does not come back to the graph.
 */
#include "framework/quenby/navigation/navigation_actions.h"

#include "framework/quenby/navigation/navigation_service.h"

namespace tessary::quenby {
namespace {

INavigationSystem& Navigation() { return DefaultService<NavigationService>().System(); }

}  // namespace

void ScreenAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("Screen", _screen);
}

Task<> SwitchScreenAction::Execute(Context /*context*/) {
  Navigation().SwitchScreen(TargetScreen()).Forget();
  return {};
}

Task<> GoBackToPreviousScreenAction::Execute(Context /*context*/) {
  Navigation().BackToPreviousScreen(TargetScreen()).Forget();
  return {};
}

Task<> RemoveScreenLayerAction::Execute(Context /*context*/) {
  Navigation().RemoveScreenLayer(TargetScreen()).Forget();
  return {};
}

void AddScreenLayerAction::Describe(Fields& f) {
  ScreenAction::Describe(f);
  f("ScreenLayer", _layer);
}

Task<> AddScreenLayerAction::Execute(Context /*context*/) {
  // GetModel is read when the action runs: null for the plain action, the value component's
  // current model for the one that has it.
  Navigation().AddScreenLayer(_layer, TargetScreen(), GetModel()).Forget();
  return {};
}

void AddScreenLayerWithModelAction::Describe(Fields& f) {
  AddScreenLayerAction::Describe(f);
  f("Model", _model);
}

void ShowScreenLayer::OnEventRaised() { Navigation().AddScreenLayer(_screenLayer).Forget(); }

void ShowScreenLayer::Describe(Fields& f) {
  UIEventListener::Describe(f);
  f("ScreenLayer", _screenLayer);
}

void HideScreenLayer::OnEventRaised() { Navigation().RemoveScreenLayer().Forget(); }

}  // namespace tessary::quenby
