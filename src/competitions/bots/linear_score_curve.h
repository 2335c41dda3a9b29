// A score curve of straight pieces between points of normalised time: (0, start), the
// intermediate points, (1, end). Scores never fall and times strictly ascend.
#pragma once

#include <string>
#include <vector>

#include "competitions/core/bots_configuration.h"

namespace tessary::competitions {

struct ScorePoint {
  float Time = 0;
  std::int64_t Score = 0;
  std::string ToString() const;
};

class LinearScoreCurve final : public IScoreCurve {
 public:
  // Throws std::invalid_argument when the scores fall or the times do not ascend.
  LinearScoreCurve(std::int64_t startScore, std::int64_t endScore,
                   std::vector<ScorePoint> intermediatePoints);

  // Throws std::out_of_range outside [0, 1].
  std::int64_t GetScore(float time) const override;
  std::int64_t StartScore() const { return _scorePoints.front().Score; }
  std::int64_t EndScore() const { return _scorePoints.back().Score; }
  std::vector<ScorePoint> IntermediatePoints() const;

 private:
  std::vector<ScorePoint> _scorePoints;
};

}  // namespace tessary::competitions
