// Dates, spans and ids in field tables. Comes with fields.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/data/value_type.h"
#include "platform/core/random/guid.h"
#include "platform/core/time/date_time.h"

namespace tessary {

// ISO 8601 text that keeps the kind.
template <>
struct Converter<DateTime> {
  static void Parse(std::string_view text, DateTime& value);
  static std::string Format(DateTime value) { return value.ToIsoString(); }
};

template <>
struct Converter<DateTimeOffset> {
  static void Parse(std::string_view text, DateTimeOffset& value);
  static std::string Format(const DateTimeOffset& value) { return value.ToIsoString(); }
};

// "[-][d.]hh:mm:ss[.fffffff]".
template <>
struct Converter<TimeSpan> {
  static void Parse(std::string_view text, TimeSpan& value);
  static std::string Format(TimeSpan value) { return value.ToString(); }
};

template <>
struct Converter<Guid> {
  static void Parse(std::string_view text, Guid& value);
  static std::string Format(const Guid& value) { return value.ToString(); }
};

// A date as the number of DateTime::ToBinary: `f.With<BinaryDateTime>("Seen", Seen)`.
struct BinaryDateTime {
  static void Read(const Json& json, DateTime& value);
  static Json Write(DateTime value) { return value.ToBinary(); }
};

}  // namespace tessary
