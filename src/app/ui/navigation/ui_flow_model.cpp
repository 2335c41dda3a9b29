/*
 * Keeps the stack of open layers and announces its changes to listeners, without touching the
 * screen itself. Push adds the entry before it raises its event; removal takes two steps, Pop to
 * announce and PopDone to erase. Around each change of the stack, the crash reporter's two keys
 * get the old and the new top layer.
 */
#include "app/ui/navigation/ui_flow_model.h"

#include "app/ui/navigation/navigation_layer_controller.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

constexpr std::string_view kPreviousViewKey = "Previous UI View";
constexpr std::string_view kCurrentViewKey = "Current UI View";

}  // namespace

void UIFlowModel::Push(NavigationLayerController& layer) {
  ReportTopAs(kPreviousViewKey);
  _stack.emplace_back(layer);
  ReportTopAs(kCurrentViewKey);
  // With the new layer already on top, BelowTop is the one it covers, or null for the first layer.
  OnAddToFlow.Raise(BelowTop(), &layer);
}

void UIFlowModel::Pop(NavigationLayerController& layer) {
  // The entry is still in place, so BelowTop is the layer about to be uncovered, provided that
  // `layer` is the top one.
  OnRemoveFromFlow.Raise(BelowTop(), &layer);
}

void UIFlowModel::PopDone(const Layer& layer) {
  ReportTopAs(kPreviousViewKey);
  std::erase_if(_stack, [&](const Layer& entry) { return !entry || entry == layer; });
  ReportTopAs(kCurrentViewKey);
}

bool UIFlowModel::InStack(const NavigationLayerController& controller) const {
  return std::ranges::find(_stack, &controller, &Layer::Get) != _stack.end();
}

bool UIFlowModel::LastInStack(const NavigationLayerController& controller) const {
  return !_stack.empty() && _stack.back().Get() == &controller;
}

NavigationLayerController* UIFlowModel::BelowTop() const {
  return _stack.size() < 2 ? nullptr : _stack[_stack.size() - 2].Get();
}

void UIFlowModel::ReportTopAs(std::string_view key) const {
  // A top entry whose layer has ended is reported like an empty stack.
  const bool hasTop = !_stack.empty() && _stack.back();
  CrashReporter::SetCustomKey(key, hasTop ? _stack.back()->ToString() : "");
}

}  // namespace tessary
