/*
 * Reads properties by name from a table that each Computed enters as it is constructed. The
 * constructor also marks where each class's run of properties begins, and PropertyNames uses those
 * marks to put derived classes before their bases.
 */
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
  // The name is compared again, so a field found under any other spelling does not count.
  return field && field->Name == propertyName;
}

std::vector<std::string> Model::PropertyNames() const {
  std::vector<std::string> declared;
  for (const Field& field : _properties) declared.emplace_back(field.Name);
  std::vector<std::string> names;
  names.reserve(declared.size());
  std::size_t end = declared.size();
  // With A and B in the base and C and D in the derived class, the starts are 0 and 2: the walk
  // copies 2 to 4, then 0 to 2, giving C, D, A, B.
  for (auto start = _classStarts.rbegin(); start != _classStarts.rend(); ++start) {
    names.insert(names.end(), declared.begin() + static_cast<std::ptrdiff_t>(*start),
                 declared.begin() + static_cast<std::ptrdiff_t>(end));
    end = *start;
  }
  return names;
}

Computed::Computed(Model& model, std::string_view name, std::function<DynamicValue()> get)
    : _model(model), _name(name) {
  // While a class's members are made, the model under construction is of that class.
  const std::type_info& declaring = typeid(model);
  if (!model._declaringClass || *model._declaringClass != declaring) {
    model._classStarts.push_back(model._count);
    model._declaringClass = &declaring;
  }
  ++model._count;
  model._properties.Property(name, std::move(get));
}

}  // namespace quenby
}  // namespace tessary
