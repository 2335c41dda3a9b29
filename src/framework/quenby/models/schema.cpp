/*
 * Finds a model class by name on first need and lists its properties by making an instance for the
 * purpose. Properties and Instantiate both go through Type, which keeps its answer. A dynamic
 * schema has its list from the start and has no class to make.
 */
#include "framework/quenby/models/schema.h"

#include <stdexcept>

#include "platform/engine/assets/asset_catalog.h"

namespace tessary::quenby {
namespace {

std::shared_ptr<Model> Make(const TypeRegistry::Entry& entry) {
  return std::dynamic_pointer_cast<Model>(std::shared_ptr<Authored>(entry.Make()));
}

}  // namespace

Schema Schema::Parse(std::string_view typeName) {
  Schema schema;
  schema._name = typeName;
  return schema;
}

Schema Schema::Dynamic(std::string name, std::vector<std::string> properties) {
  Schema schema;
  schema._name = std::move(name);
  schema._isDynamic = true;
  schema._properties = std::move(properties);
  return schema;
}

const TypeRegistry::Entry* Schema::Type() const {
  if (_isDynamic) return nullptr;
  // A null inside the optional is an answer too: a name that was not found is not looked up again.
  if (!_type) {
    const TypeRegistry::Entry* entry = AssetCatalog::Current().Types().Find(_name);
    // Only a class that makes models counts.
    _type = entry && entry->Make && Make(*entry) ? entry : nullptr;
  }
  return *_type;
}

const std::vector<std::string>& Schema::Properties() const {
  if (!_properties) {
    const TypeRegistry::Entry* type = Type();
    _properties = type ? Make(*type)->PropertyNames() : std::vector<std::string>{};
  }
  return *_properties;
}

std::shared_ptr<Model> Schema::Instantiate() const {
  const TypeRegistry::Entry* type = Type();
  if (!type) throw std::invalid_argument("The schema names no model class");
  return Make(*type);
}

}  // namespace tessary::quenby
