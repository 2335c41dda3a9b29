#include "platform/engine/assets/type_registry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tessary {

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
  const auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second;
}

// A component added under the name of one of its bases takes that name over, which is how a game
// puts its own button into the theme's widgets.
void TypeRegistry::Insert(std::string name, const Entry& entry) {
  const auto [place, isNew] = _entries.try_emplace(std::move(name), entry);
  if (isNew || *place->second.Type == *entry.Type) return;
  if (!entry.MakeComponent || !place->second.IsBaseOf(*entry.MakeComponent())) {
    throw std::logic_error(
        fmt::format("Two types are registered as '{}'; use AddAs for one of them", place->first));
  }
  place->second = entry;
}

}  // namespace tessary
