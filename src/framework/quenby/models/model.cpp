#include "framework/quenby/models/model.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tessary {

template <>
struct Converter<quenby::DynamicValue> {};

namespace quenby {

DynamicValue Model::Item(std::string_view propertyName) const {
  if (!HasProperty(propertyName)) {
    throw std::out_of_range(fmt::format("{} has no property \"{}\"", TypeName(), propertyName));
  }
  return *_properties.Find(propertyName)->Value.As<DynamicValue>();
}

bool Model::HasProperty(std::string_view propertyName) const {
  const Field* field = _properties.Find(propertyName);
  return field && field->Name == propertyName;
}

std::vector<std::string> Model::PropertyNames() const {
  std::vector<std::string> names;
  for (const Field& field : _properties) names.emplace_back(field.Name);
  return names;
}

Computed::Computed(Model& model, std::string_view name, std::function<DynamicValue()> get)
    : _model(model), _name(name) {
  model._properties.Property(name, std::move(get));
}

}  // namespace quenby
}  // namespace tessary
