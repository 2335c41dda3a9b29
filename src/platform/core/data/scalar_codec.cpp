#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "platform/core/data/codec.h"

namespace tessary::detail {
namespace {

// Calls `use` with a zero of the integer type that `type` is stored as.
template <class Use>
auto WithIntegerType(const ValueType& type, Use use) {
  switch (type.Bytes) {
    case 1:
      return type.Signed ? use(std::int8_t{}) : use(std::uint8_t{});
    case 2:
      return type.Signed ? use(std::int16_t{}) : use(std::uint16_t{});
    case 4:
      return type.Signed ? use(std::int32_t{}) : use(std::uint32_t{});
    default:
      return type.Signed ? use(std::int64_t{}) : use(std::uint64_t{});
  }
}

void StoreInteger(const ValueType& type, void* address, std::integral auto number) {
  WithIntegerType(type, [&]<class T>(T stored) {
    if (!std::in_range<T>(number)) throw DataError(fmt::format("{} is out of range", number));
    stored = static_cast<T>(number);
    std::memcpy(address, &stored, sizeof stored);
  });
}

Json LoadInteger(const ValueType& type, const void* address) {
  return WithIntegerType(type, [&](auto stored) {
    std::memcpy(&stored, address, sizeof stored);
    return Json(stored);
  });
}

void StoreWholeReal(const ValueType& type, void* address, double number) {
  // From here on a real no longer tells neighbouring integers apart.
  constexpr double kExactLimit = 0x1p53;
  if (std::trunc(number) != number) {
    throw DataError(fmt::format("expected an integer, found {}", number));
  }
  if (std::abs(number) > kExactLimit) throw DataError(fmt::format("{} is out of range", number));
  StoreInteger(type, address, static_cast<std::int64_t>(number));
}

void StoreReal(const ValueType& type, void* address, double number) {
  if (type.Bytes == sizeof(double)) {
    Cast<double>(address) = number;
  } else if (std::isinf(static_cast<float>(number)) && !std::isinf(number)) {
    throw DataError(fmt::format("{} is out of range", number));
  } else {
    Cast<float>(address) = static_cast<float>(number);
  }
}

template <class T>
std::optional<T> ToNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool TryParseInteger(const ValueType& type, void* address, std::string_view text) {
  if (const auto number = ToNumber<std::int64_t>(text)) {
    StoreInteger(type, address, *number);
  } else if (const auto large = ToNumber<std::uint64_t>(text)) {
    StoreInteger(type, address, *large);
  } else {
    return false;
  }
  return true;
}

void ParseEnumerators(const ValueType& type, void* address, std::string_view text) {
  if (text.empty()) throw DataError(fmt::format("expected a {}", type.Name()));
  std::int64_t combined = 0;
  for (const std::string_view name : Pieces(text, "|,")) {
    const auto value = FindEnumerator(type.Enumerators, name);
    if (!value) throw DataError(fmt::format("\"{}\" is not a {}", name, type.Name()));
    combined |= *value;
  }
  StoreInteger(type, address, combined);
}

std::string_view Wanted(const ValueType& type) {
  switch (type.Kind) {
    case ValueKind::Bool:
      return "true or false";
    case ValueKind::Real:
      return "a number";
    case ValueKind::Text:
      return "a text";
    case ValueKind::Enum:
      return "a name or a number";
    default:
      return "an integer";
  }
}

}  // namespace

bool IsScalar(const ValueType& type) {
  using enum ValueKind;
  return type.Kind == Bool || type.Kind == Integer || type.Kind == Real || type.Kind == Text ||
         type.Kind == Enum;
}

void ReadScalar(const ValueType& type, void* address, const Json& json) {
  if (json.is_string()) return ParseScalar(type, address, json.get_string());
  if (type.Kind == ValueKind::Text && !json.is_structured()) {
    Cast<std::string>(address) = json.is_null() ? "" : WriteJson(json);
  } else if (type.Kind == ValueKind::Bool && json.is_bool()) {
    Cast<bool>(address) = json.get_bool();
  } else if (!json.is_number()) {
    ThrowUnexpected(json, Wanted(type));
  } else if (type.Kind == ValueKind::Bool) {
    Cast<bool>(address) = json.to_number<double>() != 0;
  } else if (type.Kind == ValueKind::Real) {
    StoreReal(type, address, json.to_number<double>());
  } else if (json.is_int64()) {
    StoreInteger(type, address, json.get_int64());
  } else if (json.is_uint64()) {
    StoreInteger(type, address, json.get_uint64());
  } else {
    StoreWholeReal(type, address, json.get_double());
  }
}

Json WriteScalar(const ValueType& type, const void* address) {
  switch (type.Kind) {
    case ValueKind::Bool:
      return Cast<bool>(address);
    case ValueKind::Text:
      return Json(std::string_view(Cast<std::string>(address)));
    case ValueKind::Real:
      if (type.Bytes == sizeof(double)) return Cast<double>(address);
      // Through its digits, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
      return ToNumber<double>(FormatScalar(type, address)).value();
    default:
      return LoadInteger(type, address);
  }
}

void ParseScalar(const ValueType& type, void* address, std::string_view text) {
  if (type.Kind == ValueKind::Text) {
    Cast<std::string>(address) = text;
    return;
  }
  text = Trimmed(text);
  if (type.Kind == ValueKind::Bool) {
    if (NamesMatch(text, "true") || NamesMatch(text, "false")) {
      Cast<bool>(address) = NamesMatch(text, "true");
      return;
    }
  } else if (type.Kind == ValueKind::Real) {
    if (const auto number = ToNumber<double>(text)) return StoreReal(type, address, *number);
  } else if (TryParseInteger(type, address, text)) {
    return;
  } else if (type.Kind == ValueKind::Enum) {
    return ParseEnumerators(type, address, text);
  }
  throw DataError(fmt::format("expected {}, found a text that is not", Wanted(type)));
}

std::string FormatScalar(const ValueType& type, const void* address) {
  switch (type.Kind) {
    case ValueKind::Text:
      return Cast<std::string>(address);
    case ValueKind::Enum:
      return EnumName(type.Enumerators, LoadInteger(type, address).to_number<std::int64_t>());
    case ValueKind::Real:
      return type.Bytes == sizeof(double) ? fmt::format("{}", Cast<double>(address))
                                          : fmt::format("{}", Cast<float>(address));
    default:
      return WriteJson(WriteScalar(type, address));
  }
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!Trimmed(text).empty()) {
    const auto end = text.find_first_of(separators);
    pieces.push_back(Trimmed(text.substr(0, end)));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return pieces;
}

}  // namespace tessary::detail
