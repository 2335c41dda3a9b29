// The open screens and popups of the whole run, bottom first.
#pragma once

#include <vector>

#include "platform/core/events/event.h"

namespace tessary {

class NavigationLayerController;

class IReadOnlyFlowModel {
 public:
  using Layer = Handle<NavigationLayerController>;

  virtual ~IReadOnlyFlowModel() = default;

  virtual const std::vector<Layer>& Stack() const = 0;
  virtual bool InStack(const NavigationLayerController& controller) const = 0;
  virtual bool LastInStack(const NavigationLayerController& controller) const = 0;
  virtual bool StackIsEmpty() const = 0;

  // The entry below the top, or null; and the layer that was added or is to be removed.
  Event<NavigationLayerController*, NavigationLayerController*> OnAddToFlow;
  Event<NavigationLayerController*, NavigationLayerController*> OnRemoveFromFlow;
};

class IReadWriteFlowModel : public IReadOnlyFlowModel {
 public:
  virtual void Push(NavigationLayerController& layer) = 0;
  // Only announces the removal: the entry stays until PopDone.
  virtual void Pop(NavigationLayerController& layer) = 0;
  // Also removes the entries of layers that have ended.
  virtual void PopDone(const Layer& layer) = 0;
};

class UIFlowModel final : public IReadWriteFlowModel {
 public:
  void Push(NavigationLayerController& layer) override;
  void Pop(NavigationLayerController& layer) override;
  void PopDone(const Layer& layer) override;

  const std::vector<Layer>& Stack() const override { return _stack; }
  bool InStack(const NavigationLayerController& controller) const override;
  bool LastInStack(const NavigationLayerController& controller) const override;
  bool StackIsEmpty() const override { return _stack.empty(); }

 private:
  NavigationLayerController* BelowTop() const;
  void ReportTopAs(std::string_view key) const;

  std::vector<Layer> _stack;
};

}  // namespace tessary
