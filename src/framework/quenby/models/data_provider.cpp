/*
 * Turns a model into port outputs. The model comes from the "Model" input or from the descriptor's
 * service, and SendData subscribes to it and sends the whole before its properties. After that a
 * change sends just its own property, or is noted while the object is inactive and sent once it is
 * enabled again. The property outputs are made from the schema when the ports are set up.
 */
#include "framework/quenby/models/data_provider.h"

#include <utility>

#include "foundation/logging/core_logger.h"
#include "platform/engine/assets/asset_error.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::quenby {

void DataProvider::SetModel(ModelPtr model) {
  // SetupPorts creates _modelInput, so the ports must exist before it can take a value.
  Ports();
  _modelInput.SetValue(std::move(model));
}

void DataProvider::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("ModelDescriptor", _modelDescriptor);
}

void DataProvider::Validate() {
  if (!_modelDescriptor) throw AssetError("a DataProvider needs a ModelDescriptor");
  QuenbyComponent::Validate();
}

void DataProvider::SetupPorts(PortBuilder& ports) {
  _modelInput = ports.CreateInput<ModelPtr>("Model");
  if (!_modelDescriptor) return;
  if (!HasOutputs()) {
    // The model class is gone: the provider still takes a model, and shows nothing of it.
    CoreLogger::LogWarning(fmt::format("{}: there is no model class \"{}\"", Object().Path(),
                                       _modelDescriptor->GetSchema().Name()));
    return;
  }
  _modelOutput = ports.CreateOutput<ModelPtr>("Current Model");
  for (const std::string& name : _modelDescriptor->GetSchema().Properties()) {
    _propertyOutputs.push_back(ports.CreateOutput(name));
  }
}

void DataProvider::OnInputsChanged(bool /*isInitialChange*/) {
  // Inputs set before the start are left to SendDataOnStart.
  if (HasStarted()) SendData();
}

void DataProvider::SendDataOnStart() {
  // A model already on the input wins over the descriptor's.
  if (_modelInput.Value()) {
    SendData();
  } else if (ModelPtr model = DescribedModel()) {
    SetModel(std::move(model));
  }
}

void DataProvider::DidOnEnable() {
  if (!HasStarted()) return;
  if (ModelPtr model = DescribedModel(); model && model != _model) {
    return SetModel(std::move(model));
  }
  // Emptied before sending, so a change noted during the loop is kept for the next enabling. A
  // property set to 1 and then 2 while inactive goes out once, as 2.
  const auto changed = std::exchange(_changedProperties, {});
  for (const Output<>& output : _propertyOutputs) {
    if (changed.contains(output.Port().Name())) SendProperty(output);
  }
}

void DataProvider::SendData() {
  // Cancelled even if the new model is null, so the old one no longer reports here.
  _subscription.Cancel();
  _model = _modelInput.Value();
  if (!_model) return;
  _subscription = _model->PropertyChanged().Subscribe(*this, &DataProvider::OnPropertyChanged);
  if (!HasOutputs()) return;
  _modelOutput.Send(_model);
  for (const Output<>& output : _propertyOutputs) SendProperty(output);
}

void DataProvider::SendProperty(const Output<>& output) {
  // A reaction to an earlier output may have taken the model away.
  if (_model) output.Send(_model->Item(output.Port().Name()));
}

void DataProvider::OnPropertyChanged(std::string_view name) {
  if (!Object().IsActiveInHierarchy()) {
    _changedProperties.emplace(name);
  } else if (OutputPort* output = Ports().FindOutput(name)) {
    SendProperty(Output<>(*output));
  }
}

bool DataProvider::HasOutputs() const {
  return _modelDescriptor && _modelDescriptor->GetSchema().IsValid();
}

ModelPtr DataProvider::DescribedModel() const {
  return _modelDescriptor ? _modelDescriptor->GetModel() : nullptr;
}

SceneObject& DataTemplateFactory::InstantiateWithModel(SceneObject& parent,
                                                       const SceneObject& original,
                                                       ModelPtr model) {
  DataProvider& provider = Clone(original.RequireComponent<DataProvider>(), &parent);
  provider.SetModel(std::move(model));
  return provider.Object();
}

}  // namespace tessary::quenby
