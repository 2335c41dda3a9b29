#include "platform/core/data/enum_names.h"

#include <algorithm>

#include "platform/core/data/json_text.h"

namespace tessary::detail {

std::string EnumName(std::span<const Enumerator> all, std::int64_t value) {
  const auto found = std::ranges::find(all, value, &Enumerator::Value);
  return found == all.end() ? std::to_string(value) : std::string(found->Name);
}

std::optional<std::int64_t> FindEnumerator(std::span<const Enumerator> all, std::string_view name) {
  auto found = std::ranges::find(all, name, &Enumerator::Name);
  if (found == all.end()) {
    found =
        std::ranges::find_if(all, [&](const Enumerator& e) { return NamesMatch(e.Name, name); });
  }
  return found == all.end() ? std::nullopt : std::optional(found->Value);
}

}  // namespace tessary::detail
