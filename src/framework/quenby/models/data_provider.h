// Publishes a model: the whole of it on "Current Model" and each property on an output of its name,
// again whenever it changes. The model comes in on "Model", or else from the descriptor's service.
#pragma once

#include <set>

#include "framework/quenby/models/model_descriptor.h"
#include "framework/quenby/ports/quenby_component.h"

namespace tessary::quenby {

class DataProvider final : public QuenbyComponent {
 public:
  void SetModel(ModelPtr model);
  // The one that is being published.
  const ModelPtr& CurrentModel() const { return _model; }

  void Describe(Fields& f) override;
  void Validate() override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void SendDataOnStart() override;
  void DidOnEnable() override;

  void SendData();
  void SendProperty(const Output<>& output);
  void OnPropertyChanged(std::string_view name);
  // Not without a valid schema: the provider then only takes its model.
  bool HasOutputs() const;
  ModelPtr DescribedModel() const;

  std::shared_ptr<ModelDescriptor> _modelDescriptor;
  ModelPtr _model;
  Subscription _subscription;
  std::set<std::string, std::less<>> _changedProperties;  // While the object was inactive.
  Input<ModelPtr> _modelInput;
  Output<ModelPtr> _modelOutput;
  std::vector<Output<>> _propertyOutputs;
};

namespace DataTemplateFactory {

// A copy of `original`, which has a DataProvider on its root, showing `model`.
SceneObject& InstantiateWithModel(SceneObject& parent, const SceneObject& original, ModelPtr model);

}  // namespace DataTemplateFactory
}  // namespace tessary::quenby
