#include "tracking/core/exact_decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tessary::tracking {

ExactDecimal::ExactDecimal(std::int64_t digits, int scale) : _digits(digits), _scale(scale) {
  if (scale < 0 || scale > kMaxScale) throw std::out_of_range("Decimal scale is out of range");
}

ExactDecimal ExactDecimal::Parse(std::string text) {
  const auto point = std::min(text.find('.'), text.size());
  text.erase(point, 1);
  std::size_t used = 0;
  const std::int64_t digits = std::stoll(text, &used);
  if (used != text.size()) throw std::invalid_argument("Not a decimal number");
  return {digits, static_cast<int>(text.size() - point)};
}

std::string ExactDecimal::ToString() const {
  auto text = fmt::format("{:0{}}", _digits, _scale + (_digits < 0 ? 2 : 1));
  if (_scale > 0) text.insert(text.size() - _scale, ".");
  return text;
}

std::weak_ordering ExactDecimal::operator<=>(const ExactDecimal& other) const {
  const auto atMaxScale = [](const ExactDecimal& number) {
    __int128 digits = number._digits;
    for (int scale = number._scale; scale < kMaxScale; ++scale) digits *= 10;
    return digits;
  };
  return atMaxScale(*this) <=> atMaxScale(other);
}

}  // namespace tessary::tracking
