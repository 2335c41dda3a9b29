#include "tracking/core/tracked_variable.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <locale>

#include "platform/core/log/log.h"

namespace tessary::tracking {
namespace {

std::string WithFraction(std::string number) {
  if (number.find_first_of(".e") == std::string::npos) number += ".0";
  return number;
}

// A number on its own goes out as the player's culture writes it; inside an array it stays JSON.
std::string InCurrentCulture(std::string number) {
  const char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
  std::ranges::replace(number, '.', point);
  return number;
}

}  // namespace

std::string ValueText(const std::string& value) { return value; }
std::string ValueText(const std::optional<std::string>& value) { return value.value_or(""); }
std::string ValueText(bool value) { return value ? "True" : "False"; }
std::string ValueText(int value) { return fmt::to_string(value); }
std::string ValueText(std::int64_t value) { return fmt::to_string(value); }
std::string ValueText(float value) { return InCurrentCulture(fmt::format("{:.7G}", value)); }
std::string ValueText(const ExactDecimal& value) { return InCurrentCulture(value.ToString()); }

std::string ElementText(const std::string& value) {
  return boost::json::serialize(boost::json::string_view(value));
}
std::string ElementText(const std::optional<std::string>& value) {
  return value ? ElementText(*value) : "null";
}
std::string ElementText(bool value) { return value ? "true" : "false"; }
std::string ElementText(int value) { return ValueText(value); }
std::string ElementText(std::int64_t value) { return ValueText(value); }
std::string ElementText(float value) {
  return std::isfinite(value) ? WithFraction(fmt::to_string(value)) : "null";
}
std::string ElementText(const ExactDecimal& value) { return WithFraction(value.ToString()); }

void TrackingMethods::WarnOfInvalidData(std::string_view key, std::string_view value) {
  Log::Warning(fmt::format("Tracked variable {0} contains invalid data: {1}", key, value));
}

}  // namespace tessary::tracking
