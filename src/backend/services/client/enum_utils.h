// Enumerations that travel as texts of their own. Each lists its ids, lowest value first:
//
//   template <>
//   inline constexpr std::array kEnumIds<Period> = {Id{Period::Daily, "daily"}, ...};
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tessary::vantor {

template <class E>
struct Id {
  E Member;
  std::string_view Value;
};
template <class E>
Id(E, const char*) -> Id<E>;

template <class E>
inline constexpr std::array<Id<E>, 0> kEnumIds{};

namespace EnumUtils {

// Throws std::out_of_range for a member without an id.
template <class E>
constexpr std::string_view GetId(E member) {
  for (const Id<E>& id : kEnumIds<E>) {
    if (id.Member == member) return id.Value;
  }
  throw std::out_of_range("type unsupported!");
}

template <class E>
constexpr std::optional<E> TryParse(std::string_view value) {
  for (const Id<E>& id : kEnumIds<E>) {
    if (id.Value == value) return id.Member;
  }
  return std::nullopt;
}

// An unknown id gives the first member.
template <class E>
constexpr E Parse(std::string_view value) {
  return TryParse<E>(value).value_or(kEnumIds<E>.front().Member);
}

}  // namespace EnumUtils
}  // namespace tessary::vantor
