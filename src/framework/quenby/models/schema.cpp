#include "framework/quenby/models/schema.h"

#include <fmt/format.h>

#include "platform/engine/assets/asset_catalog.h"

namespace tessary::quenby {

Schema Schema::Parse(std::string_view typeName) {
  const auto* entry = AssetCatalog::Current().Types().Find(typeName);
  Schema schema;
  schema._make = entry ? entry->Make : nullptr;
  const auto sample = schema._make ? schema.Instantiate() : nullptr;
  if (!sample) throw AssetError(fmt::format("\"{}\" is not a model", typeName));
  schema._properties = sample->PropertyNames();
  return schema;
}

Schema Schema::Dynamic(std::vector<std::string> properties) {
  Schema schema;
  schema._properties = std::move(properties);
  return schema;
}

std::shared_ptr<Model> Schema::Instantiate() const {
  if (!_make) throw std::invalid_argument("The schema names no model class");
  return std::dynamic_pointer_cast<Model>(std::shared_ptr<Authored>(_make()));
}

}  // namespace tessary::quenby
