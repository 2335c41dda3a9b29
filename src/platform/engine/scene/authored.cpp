/*
 * Gives classes their short names, worked out once per type.
 */
#include "platform/engine/scene/authored.h"

#include <boost/core/demangle.hpp>
#include <typeindex>
#include <unordered_map>

namespace tessary {

const std::string& Authored::TypeName() const { return ShortTypeName(typeid(*this)); }

const std::string& ShortTypeName(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::string> names;
  auto [entry, isNew] = names.try_emplace(type);
  if (isNew) {
    const std::string full = boost::core::demangle(type.name());
    // Searching back from the first '<' ignores scopes in template arguments: "a::Box<b::C>" gives
    // "Box<b::C>", not "C>".
    const std::size_t scope = full.rfind("::", full.find('<'));
    entry->second = scope == std::string::npos ? full : full.substr(scope + 2);
  }
  return entry->second;
}

}  // namespace tessary
