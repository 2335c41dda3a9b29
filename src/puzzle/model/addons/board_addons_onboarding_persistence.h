// Remembers under which live events each kind of add-on was introduced, so that an introduction is
// shown a limited number of times and never twice for one event.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/storage/file_persistence.h"
#include "puzzle/model/addons/board_addon_behaviour.h"

namespace tessary::puzzle {

struct BoardAddonsOnboardingEventData {
  // The add-on's id.
  std::string EventType;
  std::vector<std::string> CompletedHappeningEventIds;

  void Describe(Fields& f);
};

struct BoardAddonsOnboardingPersistence {
  std::map<std::string, BoardAddonsOnboardingEventData> OnboardingProgress;

  void Describe(Fields& f);
};

class BoardAddonsOnboardingPersistenceManager {
 public:
  bool CanStartOnboarding(const BoardAddonBehaviour& addon);
  void SaveProgress(const BoardAddonBehaviour& addon);

 private:
  FilePersistence _store{GameRecordsDirectory()};
};

}  // namespace tessary::puzzle
