/*
 * Reads a descriptor's fields and asks its service, if there is one, for the model.
 */
#include "framework/quenby/models/model_descriptor.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary::quenby {

ModelPtr ModelDescriptor::GetModel() const {
  return _service ? _service->GetModelFor(_modelParameters.get()) : nullptr;
}

void ModelDescriptor::Describe(Fields& f) {
  f("Service", _service)("ModelParameters", _modelParameters);
  f("Schema", _schema)("Properties", _dynamicProperties);
}

void ModelDescriptor::OnLoaded() {
  // A list of property names replaces the schema that was read, and takes the asset's name.
  if (!_dynamicProperties.empty()) _schema = Schema::Dynamic(AssetName(), _dynamicProperties);
}

}  // namespace tessary::quenby
