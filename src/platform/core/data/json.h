// JSON to and from any described type. Every failure is a DataError that names the member.
//
// Reading goes over the defaults: a missing member keeps its value and an unknown one is ignored.
// Names match exactly, then ignoring case. Lists and maps are replaced. Null empties an optional,
// a text, a list or a map, leaves a record as it is, and is an error for a number. Scalars are
// converted where nothing is lost ("5" to 5, 5 to "5", 5.0 to 5).
// Writing lists every field in table order; enums are numbers, but names as keys of a map.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/data/fields.h"
#include "platform/core/data/json_text.h"

namespace tessary {

template <class T>
Json ToJson(const T& value) {
  return ValueRef::To(value).ToJson();
}

template <class T>
std::string ToJsonText(const T& value, JsonStyle style = JsonStyle::Compact) {
  return WriteJson(ToJson(value), style);
}

template <class T>
void ReadJson(const Json& json, T& into, ReadContext* context = nullptr) {
  ValueRef::To(into).Read(json, context);
}

// Ask for a `std::optional<T>` to tell a JSON null from a record of defaults.
template <class T>
T FromJson(const Json& json, ReadContext* context = nullptr) {
  T value = T();
  ReadJson(json, value, context);
  return value;
}

template <class T>
T FromJsonText(std::string_view text, ReadContext* context = nullptr) {
  return FromJson<T>(ParseJson(text), context);
}

namespace detail {
// False when the member is missing or null, or throws then if it is `required`.
bool ReadMember(const Json& object, std::string_view name, const ValueRef& into, bool required);
}  // namespace detail

// Checked reads of one member of a dynamic value.
template <class T>
T GetMember(const Json& object, std::string_view name) {
  T value = T();
  detail::ReadMember(object, name, ValueRef::To(value), true);
  return value;
}

template <class T>
std::optional<T> TryGetMember(const Json& object, std::string_view name) {
  T value = T();
  if (!detail::ReadMember(object, name, ValueRef::To(value), false)) return std::nullopt;
  return value;
}

}  // namespace tessary
