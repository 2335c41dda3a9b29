// Names of enumerators, for data files, map keys and logs.
//
//   enum class PlayerType { Local, Opponent };
//   TESSARY_ENUM(PlayerType, Local, Opponent)
//
// Inside a class use TESSARY_NESTED_ENUM. An enum without names can still be a numeric field.
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#define TESSARY_ENUM(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)
#define TESSARY_NESTED_ENUM(...) BOOST_DESCRIBE_NESTED_ENUM(__VA_ARGS__)

namespace tessary {

struct Enumerator {
  std::string_view Name;
  std::int64_t Value;
};

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace detail {

template <template <class...> class List, class... D>
constexpr auto EnumeratorsOf(List<D...>) {
  return std::array<Enumerator, sizeof...(D)>{
      Enumerator{D::name, static_cast<std::int64_t>(D::value)}...};
}

template <template <class...> class List, class... D>
constexpr auto EnumValuesOf(List<D...>) {
  return std::array{D::value...};
}

std::string EnumName(std::span<const Enumerator> all, std::int64_t value);
std::optional<std::int64_t> FindEnumerator(std::span<const Enumerator> all, std::string_view name);

}  // namespace detail

template <NamedEnum E>
inline constexpr auto kEnumerators =
    detail::EnumeratorsOf(boost::describe::describe_enumerators<E>());

// Every value, in the order of the macro.
template <NamedEnum E>
inline constexpr auto kEnumValues =
    detail::EnumValuesOf(boost::describe::describe_enumerators<E>());

// The enumerator's name; the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return detail::EnumName(kEnumerators<E>, static_cast<std::int64_t>(value));
}

// The enumerator of that name, matched exactly and then ignoring case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = detail::FindEnumerator(kEnumerators<E>, name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace tessary
