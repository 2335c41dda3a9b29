// The properties that a data provider offers as outputs: all those of a model class, or a list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/quenby/models/model.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::quenby {

class Schema {
 public:
  // Of the registered model class with that name. The class is looked up when it is first needed,
  // and a name that names no model class makes a schema that is not valid.
  static Schema Parse(std::string_view typeName);
  // Of any model that has these properties.
  static Schema Dynamic(std::string name, std::vector<std::string> properties);

  const std::string& Name() const { return _name; }
  // The model class; null for a dynamic schema and for a name that names none.
  const TypeRegistry::Entry* Type() const;
  // Dynamic, or of a model class that exists.
  bool IsValid() const { return _isDynamic || Type(); }
  // The class's own properties before those it inherits; empty when the schema is not valid.
  const std::vector<std::string>& Properties() const;
  // Throws std::invalid_argument for a schema that knows no class.
  std::shared_ptr<Model> Instantiate() const;

 private:
  std::string _name;
  bool _isDynamic = false;
  mutable std::optional<const TypeRegistry::Entry*> _type;
  mutable std::optional<std::vector<std::string>> _properties;
};

}  // namespace tessary::quenby
