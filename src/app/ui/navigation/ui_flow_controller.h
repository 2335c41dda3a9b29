// Runs the flow stack: shows a pushed layer over the suspended one below, and resumes that when the
// layer has gone. Features use their layer's AddToFlow and CloseView rather than this.
#pragma once

#include "app/ui/navigation/ui_flow_model.h"
#include "platform/core/async/task.h"
#include "platform/core/container/container.h"
#include "platform/core/lifetime/owned.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

// The canvas that holds every layer's view, across scene changes.
class UIFlowView final : public Component {
 public:
  SceneObject& ViewParentTransform() const { return *_viewParentTransform; }
  void Describe(Fields& f) override;

 private:
  Handle<SceneObject> _viewParentTransform;
};

class UIFlowConfig final : public Asset {
 public:
  void Describe(Fields& f) override;

  Handle<UIFlowView> ViewStackViewTemplate;
};

class UIFlowController final : public Owner, public IDisposable {
 public:
  // The scope injects the view, whose layers keep clear of the advert banner.
  UIFlowController(const UIFlowConfig& flowConfig, UIFlowModel& flowModel, Container& scope);

  // False for a layer that is on its way out.
  bool Push(NavigationLayerController& controller);
  // Does nothing unless the layer is the top one.
  void Pop(NavigationLayerController& controller);
  void ForcePop(NavigationLayerController& controller);
  // Once per run: a second call leaves the first view in place and reports the mistake.
  void CreateFlowView();
  // Takes the entry of a layer that has no view any more off the stack.
  void Drop(const IReadOnlyFlowModel::Layer& layer);

  SceneObject& ViewParent() const { return _flowView->ViewParentTransform(); }
  void Dispose() override;

 private:
  Task<> AddToFlow(NavigationLayerController* previous, IReadOnlyFlowModel::Layer added);
  Task<> RemoveFromFlow(IReadOnlyFlowModel::Layer removed);

  Handle<UIFlowView> _flowView;
  const UIFlowConfig& _flowConfig;
  IReadWriteFlowModel& _flowModel;
  Container& _scope;
};

}  // namespace tessary
