#include "platform/core/data/time_converters.h"

#include <stdexcept>

#include "platform/core/data/json.h"

namespace tessary {
namespace {

template <class T>
void ParseInto(T& value, std::string_view text, std::string_view wanted) {
  const std::optional<T> parsed = T::TryParse(text);
  if (!parsed) throw DataError("expected " + std::string(wanted));
  value = *parsed;
}

}  // namespace

void Converter<DateTime>::Parse(std::string_view text, DateTime& value) {
  ParseInto(value, text, "a date");
}

void Converter<DateTimeOffset>::Parse(std::string_view text, DateTimeOffset& value) {
  ParseInto(value, text, "a date");
}

void Converter<TimeSpan>::Parse(std::string_view text, TimeSpan& value) {
  ParseInto(value, text, "a time span");
}

void Converter<Guid>::Parse(std::string_view text, Guid& value) {
  ParseInto(value, text, "a GUID");
}

void BinaryDateTime::Read(const Json& json, DateTime& value) {
  try {
    value = DateTime::FromBinary(FromJson<int64_t>(json));
  } catch (const std::out_of_range&) {
    throw DataError("expected the binary form of a date");
  }
}

}  // namespace tessary
