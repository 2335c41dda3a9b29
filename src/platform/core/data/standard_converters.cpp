#include "platform/core/data/standard_converters.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "platform/core/data/codec.h"
#include "platform/core/data/json.h"

namespace tessary {

double detail::ParseDuration(std::string_view text, double unitSeconds) {
  constexpr std::array<std::pair<std::string_view, double>, 5> kUnits{
      {{"ms", 0.001}, {"s", 1}, {"min", 60}, {"h", 3600}, {"d", 86400}}};
  text = Trimmed(text);
  double scale = 1;
  for (const auto& [suffix, seconds] : kUnits) {
    if (!text.ends_with(suffix)) continue;
    text.remove_suffix(suffix.size());
    scale = seconds / unitSeconds;
    break;
  }
  double count = 0;
  ValueRef::To(count).Parse(text);
  return count * scale;
}

void detail::ParseComponents(std::string_view text, const ValueRef& vector) {
  auto numbers = Pieces(text, ", ");
  std::erase(numbers, "");
  const auto components = vector.Members();
  if (numbers.size() != 1 && numbers.size() != components.size()) {
    throw DataError(fmt::format("expected {} numbers, found \"{}\"", components.size(), text));
  }
  for (std::size_t i = 0; i < components.size(); ++i) {
    components[i].second.Parse(numbers[i % numbers.size()]);
  }
}

std::string detail::FormatComponents(const ValueRef& vector) {
  std::string text;
  for (const auto& [name, component] : vector.Members()) {
    text += (text.empty() ? "" : ", ") + component.ToText();
  }
  return text;
}

void detail::DescribeComponents(Fields& f, const ValueType& type, void* first, int count) {
  constexpr std::string_view kNames = "xyzw";
  for (std::size_t i = 0; std::cmp_less(i, count); ++i) {
    f.Add(kNames.substr(i, 1), ValueRef(type, static_cast<std::byte*>(first) + i * type.Bytes));
  }
}

void Converter<std::vector<bool>>::Read(const Json& json, std::vector<bool>& value) {
  value.clear();
  if (json.is_null()) return;
  for (const Json& flag : AsArray(json)) value.push_back(FromJson<bool>(flag));
}

Json Converter<std::vector<bool>>::Write(const std::vector<bool>& value) {
  JsonArray flags;
  for (const bool flag : value) flags.emplace_back(flag);
  return flags;
}

}  // namespace tessary
