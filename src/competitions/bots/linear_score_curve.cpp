/*
 * Builds a checked list of points and interpolates between them. The constructor adds the end
 * points at times 0 and 1 and rejects a list out of order. GetScore relies on that order to find
 * the piece around a time.
 */
#include "competitions/bots/linear_score_curve.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace tessary::competitions {

std::string ScorePoint::ToString() const {
  return fmt::format("{}: {}, {}: {}", "Time", Time, "Score", Score);
}

LinearScoreCurve::LinearScoreCurve(std::int64_t startScore, std::int64_t endScore,
                                   std::vector<ScorePoint> intermediatePoints) {
  _scorePoints.push_back({0.0f, startScore});
  for (const ScorePoint& point : intermediatePoints) _scorePoints.push_back(point);
  _scorePoints.push_back({1.0f, endScore});
  for (std::size_t i = 1; i < _scorePoints.size(); ++i) {
    const ScorePoint& previous = _scorePoints[i - 1];
    const ScorePoint& next = _scorePoints[i];
    // Equal scores are allowed, which makes flat pieces possible.
    if (next.Score < previous.Score)
      throw std::invalid_argument(fmt::format(
          "The scores should be monotonically non-descending in points {{{}}} and {{{}}}",
          previous.ToString(), next.ToString()));
    // Written as a negation so that a NaN time is rejected too. An intermediate point at exactly 0
    // or 1 also fails, as it collides with an end point.
    if (!(previous.Time < next.Time))
      throw std::invalid_argument(
          fmt::format("The time should be ascending in points {{{}}} and {{{}}}",
                      previous.ToString(), next.ToString()));
  }
}

std::int64_t LinearScoreCurve::GetScore(float time) const {
  if (time < 0.0f || time > 1.0f)
    throw std::out_of_range("The time value should be in [0,1] range (Parameter 'time')");
  std::size_t index = 0;
  for (std::size_t i = 0; i < _scorePoints.size(); ++i) {
    if (_scorePoints[i].Time <= time) index = i;
  }
  // The last point has no piece after it, so time 1 must return here.
  if (index == _scorePoints.size() - 1) return _scorePoints[index].Score;
  const ScorePoint& from = _scorePoints[index];
  const ScorePoint& to = _scorePoints[index + 1];
  // The constructor's strictly ascending times keep this divisor above zero. Between (0.25, 100)
  // and (0.75, 300) the slope is 400, so time 0.5 adds 100 and gives 200.
  const float slope = static_cast<float>(to.Score - from.Score) / (to.Time - from.Time);
  const float offset = (time - from.Time) * slope;
  return static_cast<std::int64_t>(static_cast<double>(from.Score) +
                                   std::nearbyint(static_cast<double>(offset)));
}

std::vector<ScorePoint> LinearScoreCurve::IntermediatePoints() const {
  return {_scorePoints.begin() + 1, _scorePoints.end() - 1};
}

}  // namespace tessary::competitions
