// An asset that says which model a screen shows: its schema, and the service to ask for it, if any.
#pragma once

#include <memory>

#include "framework/quenby/models/schema.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class ModelDescriptor final : public Asset {
 public:
  const Schema& GetSchema() const { return _schema; }
  // Asks the service each time; null without one.
  ModelPtr GetModel() const;

  // A new model of the schema's class, or null if that is no TModel.
  template <class TModel>
  std::shared_ptr<TModel> InstantiateAs() const {
    return std::dynamic_pointer_cast<TModel>(_schema.Instantiate());
  }
  // The same, filled from `value`.
  template <class TModel, class TValue>
  std::shared_ptr<TModel> InstantiateAs(const TValue& value) const {
    auto model = InstantiateAs<TModel>();
    if (model) dynamic_cast<IUpdateableModel<TValue>&>(*model).UpdateModel(value);
    return model;
  }

  void Describe(Fields& f) override;

 private:
  void OnLoaded() override;

  std::shared_ptr<DataService<>> _service;
  std::shared_ptr<IModelParameters> _modelParameters;
  Schema _schema;
  std::vector<std::string> _dynamicProperties;
};

}  // namespace tessary::quenby
