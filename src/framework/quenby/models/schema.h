// The properties that a data provider offers as outputs: all those of a model class, or a list.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/quenby/models/model.h"

namespace tessary::quenby {

class Schema {
 public:
  // Of the registered model class with that name.
  static Schema Parse(std::string_view typeName);
  // Of any model that has these properties.
  static Schema Dynamic(std::vector<std::string> properties);

  const std::vector<std::string>& Properties() const { return _properties; }
  // Throws for a dynamic schema, which knows no class.
  std::shared_ptr<Model> Instantiate() const;

 private:
  std::vector<std::string> _properties;
  std::unique_ptr<Authored> (*_make)() = nullptr;
};

}  // namespace tessary::quenby
