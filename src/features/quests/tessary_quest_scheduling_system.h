// Which day of the first week the player is on, and so which quests may run: a quest begins on the
// day after its start delay.
#pragma once

#include <memory>

#include "app/meta/quests/quest_handler.h"

namespace tessary {
class ApplicationUserStateModel;
class QuestGroupConfig;
namespace quenby {
class ITimeSystem;
}
}  // namespace tessary

namespace tessary::quests {

class TessaryQuestSchedulingSystem {
 public:
  TessaryQuestSchedulingSystem(quenby::ITimeSystem& timeSystem,
                               TessaryQuestObjectiveTrackerSystem& statsTrackerSystem,
                               ApplicationUserStateModel& applicationUserStateModel,
                               QuestGroupConfig& questGroupConfig)
      : _timeSystem(timeSystem),
        _statsTrackerSystem(statsTrackerSystem),
        _applicationUserStateModel(applicationUserStateModel),
        _questGroupConfig(questGroupConfig) {}

  // Day 1 is the day of activation.
  int GetCurrentDay() const;
  int GetNumActiveDays() const;
  int GetDaysSinceActivation() const;
  // None while the quest's day has not come.
  std::unique_ptr<QuestHandler> CreateQuestHandler(const QuestData& questData) const;

 private:
  quenby::ITimeSystem& _timeSystem;
  TessaryQuestObjectiveTrackerSystem& _statsTrackerSystem;
  ApplicationUserStateModel& _applicationUserStateModel;
  QuestGroupConfig& _questGroupConfig;
};

}  // namespace tessary::quests
