/*
 * Works out the current quest day from the user state and makes a handler for a quest once that
 * day is past its start delay.
 */
#include "features/quests/tessary_quest_scheduling_system.h"

#include "app/meta/quests/quest_group_config.h"
#include "app/shell/user_state/application_user_state.h"

namespace tessary::quests {

int TessaryQuestSchedulingSystem::GetCurrentDay() const {
  // Days since activation start at 0, hence the 1 added; the count of active days is used as it
  // is.
  return _questGroupConfig.Settings().UseDSRForCurrentDay ? GetDaysSinceActivation() + 1
                                                          : GetNumActiveDays();
}

int TessaryQuestSchedulingSystem::GetNumActiveDays() const {
  return _applicationUserStateModel.FirstWeekTasksNumActiveDays();
}

int TessaryQuestSchedulingSystem::GetDaysSinceActivation() const {
  return _applicationUserStateModel.FirstWeekTasksDaysSinceActivation();
}

std::unique_ptr<QuestHandler> TessaryQuestSchedulingSystem::CreateQuestHandler(
    const QuestData& questData) const {
  // A delay of 2 gives null on days 1 and 2 and a handler from day 3.
  if (questData.Config.StartDelayDays >= GetCurrentDay()) return nullptr;
  return std::make_unique<QuestHandler>(_statsTrackerSystem, _timeSystem, questData);
}

}  // namespace tessary::quests
