/*
 * Switches a layer on at a given sorting order and off again logically, with actions before and
 * after each transition; Show starts its actions without waiting for them, while Hide waits for
 * each step in turn.
 */
#include "framework/quenby/navigation/screen_layer.h"

#include <utility>

#include "platform/engine/draw/canvas.h"

namespace tessary::quenby {

using FunctorUtils::ExecuteActions;

Task<> ScreenLayer::Show(int sortingOrder) {
  if (_isShowing) co_return;
  auto& canvas = RequireComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
  Object().SetActive(true);
  _isShowing = true;

  ExecuteActions(_onBeforeShow, {Object()}).Forget();
  if (_transition) co_await _transition->TransitionIn(*this);
  ExecuteActions(_onAfterShow, {Object()}).Forget();
}

Task<bool> ScreenLayer::Hide() {
  // The flag drops before the first wait, so a second Hide during the transition gets false.
  if (!std::exchange(_isShowing, false)) co_return false;
  co_await ExecuteActions(_onBeforeHide, {Object()});
  if (_transition) co_await _transition->TransitionOut(*this);
  co_await ExecuteActions(_onAfterHide, {Object()});
  co_return true;
}

void ScreenLayer::Describe(Fields& f) {
  f("Transition", _transition)("OnBeforeShow", _onBeforeShow)("OnAfterShow", _onAfterShow);
  f("OnBeforeHide", _onBeforeHide)("OnAfterHide", _onAfterHide);
}

}  // namespace tessary::quenby
