// A value that runs smoothly through keys, with a slope on either side of each.
#pragma once

#include <string_view>
#include <vector>

namespace tessary {

struct CurveKey {
  float Time = 0;
  float Value = 0;
  float InTangent = 0;
  float OutTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  static AnimationCurve Linear(float fromTime, float fromValue, float toTime, float toValue);

  // Keys of "time value [slope [out slope]]" between semicolons: "0 0 2; 0.5 1.2; 1 1". A key
  // without a slope is flat. Throws std::invalid_argument on anything else.
  static AnimationCurve Parse(std::string_view text);

  // Holds the first and the last value outside the keys. A curve without keys is 0.
  float Evaluate(float time) const;

  // The time of the last key.
  float Length() const { return _keys.empty() ? 0 : _keys.back().Time; }
  const std::vector<CurveKey>& Keys() const { return _keys; }

 private:
  std::vector<CurveKey> _keys;
};

}  // namespace tessary
