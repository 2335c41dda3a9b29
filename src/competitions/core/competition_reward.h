// One reward item of a position bracket or a ladder step. The game supplies the kind; the engine
// only hands such items to the game's reward port.
#pragma once

#include <memory>
#include <vector>

namespace tessary::competitions {

class ICompetitionReward {
 public:
  virtual ~ICompetitionReward() = default;
};

using CompetitionRewardPtr = std::shared_ptr<const ICompetitionReward>;
using CompetitionRewards = std::vector<CompetitionRewardPtr>;

// One reward as read from a definition's JSON; it becomes the reward item.
class ICompetitionRewardData {
 public:
  virtual ~ICompetitionRewardData() = default;
  virtual CompetitionRewardPtr ToDomainModel() const = 0;
};

}  // namespace tessary::competitions
