// The identity and readable name of a type, which may be incomplete.
#pragma once

#include <string_view>
#include <type_traits>

namespace tessary {

// Compared by address.
using TypeId = const std::string_view*;

namespace detail {

template <class T>
consteval std::string_view NameOf() {
  std::string_view name = __PRETTY_FUNCTION__;  // "... NameOf() [T = tessary::Name]"
  name.remove_prefix(name.find("T = ") + 4);
  name.remove_suffix(1);
  constexpr std::string_view kOurs = "tessary::";
  return name.starts_with(kOurs) ? name.substr(kOurs.size()) : name;
}

// Not const, so that the linker never folds two of them into one.
template <class T>
inline constinit std::string_view typeName = NameOf<T>();

}  // namespace detail

template <class T>
TypeId TypeIdOf() {
  return &detail::typeName<std::remove_cv_t<T>>;
}

}  // namespace tessary
