// Where a feature hands the explanation of how it works: a title and a row of steps. The screen
// that explains it listens, and shows the last one.
#pragma once

#include <string>
#include <vector>

#include "app/meta/quests/quest_objective_configs.h"
#include "platform/core/events/event.h"

namespace tessary {

struct FeatureInformationData {
  std::string TitleKey;
  std::vector<FeatureInformationItem> FeatureInformationItems;
};

class FeatureInformationSystem {
 public:
  void SetFeatureInformation(const FeatureInformationData& data) {
    OnFeatureInformationUpdated.Raise(data);
  }

  Event<const FeatureInformationData&> OnFeatureInformationUpdated;
};

}  // namespace tessary
