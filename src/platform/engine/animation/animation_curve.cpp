/*
 * Turns text into sorted keys and evaluates the piecewise cubic that runs through them. Parse
 * splits the text and hands each piece to ParseKey, while Linear builds its two keys directly;
 * both end in the constructor, which sorts by time. Evaluate relies on that order for its binary
 * search.
 */
#include "platform/engine/animation/animation_curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tessary {
namespace {

CurveKey ParseKey(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  std::vector<float> numbers;
  for (float number; stream >> number;) numbers.push_back(number);
  // Reading has to stop at the end of the text: "0 1 x" stops at the x and is refused.
  if (!stream.eof() || numbers.size() < 2 || numbers.size() > 4) {
    throw std::invalid_argument(
        fmt::format("'{}' is not a curve key (time value [slope [out slope]])", text));
  }
  // With two numbers this 0 serves as both slopes. With three, back() repeats the in slope, so "0
  // 0 2" has slope 2 on either side.
  if (numbers.size() == 2) numbers.push_back(0);
  return {numbers[0], numbers[1], numbers[2], numbers.back()};
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
  std::ranges::stable_sort(_keys, {}, &CurveKey::Time);
}

AnimationCurve AnimationCurve::Linear(float fromTime, float fromValue, float toTime,
                                      float toValue) {
  const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
  return AnimationCurve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

AnimationCurve AnimationCurve::Parse(std::string_view text) {
  std::vector<CurveKey> keys;
  std::istringstream stream{std::string(text)};
  for (std::string key; std::getline(stream >> std::ws, key, ';');) keys.push_back(ParseKey(key));
  return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key strictly later than `time`, so `span` below is above zero even where keys share
  // a time.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::Time);
  if (next == _keys.begin()) return next->Value;
  if (next == _keys.end()) return _keys.back().Value;

  // The cubic that meets both keys at their slopes.
  const CurveKey& from = *std::prev(next);
  const float span = next->Time - from.Time;
  const float t = (time - from.Time) / span;
  const float rest = 1 - t;
  // The slopes are per unit of time, hence the factor `span`. Flat keys (0, 0) and (1, 1) give
  // 0.0625 * 2.5 = 0.15625 at 0.25.
  return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.OutTangent * rest - next->InTangent * t);
}

}  // namespace tessary
