// Converters of the standard and library types that are not plain containers. Comes with fields.h.
#pragma once

#include <chrono>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <set>
#include <unordered_set>
#include <vector>

#include "platform/core/data/value_ref.h"

namespace tessary {

namespace detail {

// "1.5s", "200ms", "5min", "2h" or "1d" in units of `unitSeconds`; a bare number is in that unit.
double ParseDuration(std::string_view text, double unitSeconds);
// "1, 2" or "1 2"; a single number goes into every component.
void ParseComponents(std::string_view text, const ValueRef& vector);
std::string FormatComponents(const ValueRef& vector);
void DescribeComponents(Fields& f, const ValueType& type, void* first, int count);

// For containers whose elements cannot be filled in place.
template <class Container, class List>
struct ThroughList {
  static void Read(const Json& json, Container& value, ReadContext* context) {
    List list;
    ValueRef::To(list).Read(json, context);
    value = Container(list.begin(), list.end());
  }
  static void Parse(std::string_view text, Container& value, ReadContext* context) {
    List list;
    ValueRef::To(list).Parse(text, context);
    value = Container(list.begin(), list.end());
  }
  static Json Write(const Container& value) {
    const List list(value.begin(), value.end());
    return ValueRef::To(list).ToJson();
  }
};

}  // namespace detail

template <class T, class... Rest>
struct Converter<std::set<T, Rest...>> : detail::ThroughList<std::set<T, Rest...>, std::vector<T>> {
};

template <class T, class... Rest>
struct Converter<std::unordered_set<T, Rest...>>
    : detail::ThroughList<std::unordered_set<T, Rest...>, std::vector<T>> {};

template <>
struct Converter<std::vector<bool>> {
  static void Read(const Json& json, std::vector<bool>& value);
  static Json Write(const std::vector<bool>& value);
};

template <>
struct Converter<JsonObject> {
  static void Read(const Json& json, JsonObject& value) {
    value = json.is_null() ? JsonObject() : AsObject(json);
  }
  static Json Write(const JsonObject& value) { return value; }
};

template <>
struct Converter<JsonArray> {
  static void Read(const Json& json, JsonArray& value) {
    value = json.is_null() ? JsonArray() : AsArray(json);
  }
  static Json Write(const JsonArray& value) { return value; }
};

// A duration is a number in its own unit.
template <class Rep, class Period>
struct Converter<std::chrono::duration<Rep, Period>> {
  using Duration = std::chrono::duration<Rep, Period>;

  static void Read(const Json& json, Duration& value) {
    Rep count{};
    ValueRef::To(count).Read(json);
    value = Duration(count);
  }
  static Json Write(const Duration& value) {
    const Rep count = value.count();
    return ValueRef::To(count).ToJson();
  }
  static void Parse(std::string_view text, Duration& value) {
    Rep count{};
    ValueRef::To(count).SetNumber(
        detail::ParseDuration(text, static_cast<double>(Period::num) / Period::den));
    value = Duration(count);
  }
};

// Vectors are records of "x", "y", "z" and "w", with the text form "1, 2".
template <glm::length_t N, class T, glm::qualifier Q>
struct Converter<glm::vec<N, T, Q>> {
  using Vector = glm::vec<N, T, Q>;

  static void Describe(Fields& f, Vector& value) {
    detail::DescribeComponents(f, TypeOf<T>(), &value, N);
  }
  static void Parse(std::string_view text, Vector& value) {
    detail::ParseComponents(text, ValueRef::To(value));
  }
  static std::string Format(const Vector& value) {
    return detail::FormatComponents(ValueRef::To(value));
  }
};

}  // namespace tessary
