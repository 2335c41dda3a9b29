/*
 * Turns changes of the flow stack into views that come and go. Push and Pop only change the model,
 * whose add and remove events start the showing and hiding of layers here. A removed layer keeps
 * its entry until its hide has ended; only then does Drop take it off and wake the layer that is
 * now on top.
 */
#include "app/ui/navigation/ui_flow_controller.h"

#include "app/ui/common/report_failure.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "foundation/scopes/lifetime_scope.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/world.h"

namespace tessary {

void UIFlowView::Describe(Fields& f) { f("ViewParentTransform", _viewParentTransform); }

void UIFlowConfig::Describe(Fields& f) { f("ViewStackViewTemplate", ViewStackViewTemplate); }

UIFlowController::UIFlowController(const UIFlowConfig& flowConfig, UIFlowModel& flowModel,
                                   Container& scope)
    : _flowConfig(flowConfig), _flowModel(flowModel), _scope(scope) {
  CreateFlowView();
  using Layer = NavigationLayerController*;
  flowModel.OnAddToFlow.Subscribe(
      *this, [this](Layer previous, Layer added) { AddToFlow(previous, added).Forget(); });
  flowModel.OnRemoveFromFlow.Subscribe(
      *this, [this](Layer, Layer removed) { RemoveFromFlow(removed).Forget(); });
}

void UIFlowController::CreateFlowView() {
  if (_flowView) {
    ReportFailure(
        fmt::format("Trying to create flow view in scene {}, but flow view already created.",
                    World::Current().ActiveScene().Name()),
        this);
    return;
  }
  _flowView = Clone(*_flowConfig.ViewStackViewTemplate);
  _flowView->Object().KeepAcrossScenes();
  InjectInto(_flowView->Object(), _scope);
}

// Refuses a layer that was disposed of during its hide: it is no longer active, but its entry
// stays until the hide ends.
bool UIFlowController::Push(NavigationLayerController& controller) {
  if (_flowModel.InStack(controller) && !controller.ViewIsActive()) return false;
  _flowModel.Push(controller);
  return true;
}

void UIFlowController::Pop(NavigationLayerController& controller) {
  if (_flowModel.LastInStack(controller)) ForcePop(controller);
}

// A layer that is already hiding is left alone, so its hide does not start twice.
void UIFlowController::ForcePop(NavigationLayerController& controller) {
  if (controller._phase != NavigationLayerController::Phase::Hiding) _flowModel.Pop(controller);
}

// Layers may come and go during a hide, so the one to resume is only known now.
void UIFlowController::Drop(const IReadOnlyFlowModel::Layer& layer) {
  _flowModel.PopDone(layer);
  if (_flowModel.StackIsEmpty()) return;
  NavigationLayerController& top = *_flowModel.Stack().back();
  // If a layer below the top was closed, the top was never suspended and needs no resume. One that
  // is hiding itself is about to go, and its own Drop will look further down.
  if (top._suspended && top._phase != NavigationLayerController::Phase::Hiding) top.ResumeView();
}

void UIFlowController::Dispose() {
  if (_flowView) _flowView->Object().Destroy();
}

Task<> UIFlowController::AddToFlow(NavigationLayerController* previous,
                                   IReadOnlyFlowModel::Layer added) {
  if (previous) previous->SuspendView();
  // A failed show is taken back, unless the layer has already ended by itself. ForcePop is needed
  // because another layer may have come to lie above it during the wait, and Pop would then do
  // nothing.
  if (!co_await added->ShowView() && added->ViewIsActive()) ForcePop(*added);
}

Task<> UIFlowController::RemoveFromFlow(IReadOnlyFlowModel::Layer removed) {
  // The entry goes however the hide ends: its layer may die with its scene meanwhile.
  return removed->HideView().Finally(*this, [this, removed] { Drop(removed); });
}

}  // namespace tessary
