// How a competition is padded with bots: groups of bots that each follow a score curve over the
// competition's normalised time, and the largest random deviation, reached at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessary::competitions {

class IScoreCurve {
 public:
  virtual ~IScoreCurve() = default;
  // `time` in [0, 1].
  virtual std::int64_t GetScore(float time) const = 0;
};

struct BotTemplate {
  int TotalBots = 0;
  std::shared_ptr<const IScoreCurve> ScoreCurve;
  std::string ToString() const;
  bool operator==(const BotTemplate&) const = default;
};

class BotsConfiguration {
 public:
  BotsConfiguration(std::shared_ptr<const std::vector<BotTemplate>> templates, int scoreVariation);

  const std::vector<BotTemplate>& BotTemplates() const { return *_botTemplates; }
  int TotalBots() const { return _totalBots; }
  int ScoreVariation() const { return _scoreVariation; }
  std::string ToString() const;
  // The templates compare as one object.
  bool operator==(const BotsConfiguration& other) const {
    return _botTemplates == other._botTemplates && _totalBots == other._totalBots &&
           _scoreVariation == other._scoreVariation;
  }

 private:
  std::shared_ptr<const std::vector<BotTemplate>> _botTemplates;
  int _totalBots = 0;
  int _scoreVariation = 0;
};

}  // namespace tessary::competitions
