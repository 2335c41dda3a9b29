// Filling patterns that arrive at run time, such as localised terms: "{0} of {1}", "{0:D2}",
// "{1,-8}". Text written in the code uses fmt::format, which is checked when compiling.
#pragma once

#include <fmt/format.h>

#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/text/format_error.h"
#include "platform/core/text/unicode.h"

namespace tessary {

// `style` is empty, a letter with a number of digits (D2, F1, N0, X4, P0) or a picture ("00",
// "0.##", "#,##0"). The decimal sign is always "." and the group sign ",".
std::string FormatNumber(int64_t value, std::string_view style);
std::string FormatNumber(uint64_t value, std::string_view style);
std::string FormatNumber(double value, std::string_view style);

// The text of any value: "True" or "False", an enumerator's name, what ToString() gives, and
// nothing for an absent value. `style` applies to numbers, dates and spans.
template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::same_as<T, char32_t>) {
    return EncodeUtf8(value);
  } else if constexpr (std::integral<T>) {
    return FormatNumber(std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>{value}, style);
  } else if constexpr (std::floating_point<T>) {
    return style.empty() ? fmt::to_string(value) : FormatNumber(static_cast<double>(value), style);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
    }
    return ToText(static_cast<int64_t>(value), style);
  } else if constexpr (requires { value.ToString(), value.ToString(style); }) {
    return style.empty() ? value.ToString() : value.ToString(style);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::derived_from<T, std::exception>) {
    return value.what();
  } else if constexpr (requires { static_cast<bool>(value), *value; }) {
    return value ? ToText(*value, style) : std::string();
  } else {
    return fmt::to_string(value);
  }
}

// Gives one argument's text in the style that its item asks for.
using FormatArgument = std::function<std::string(std::string_view style)>;

// Throws FormatError for a stray brace or an item without an argument; "{{" and "}}" are braces.
std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{
      [&args](std::string_view style) { return ToText(args, style); }...};
  return FormatArguments(pattern, arguments);
}

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& value : values) {
    text.append(before).append(ToText(value));
    before = separator;
  }
  return text;
}

}  // namespace tessary
