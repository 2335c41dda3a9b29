/*
 * Walks a quest from Inactive through Ongoing and Unclaimed to Completed, with its state and
 * counts held in _questData. Activate looks at the state and starts or resumes the level, which
 * registers each objective with the tracker. The tracker then calls Update with new totals, and
 * once all thresholds are met the quest waits as Unclaimed until QuestClaimed is called.
 */
#include "app/meta/quests/quest_handler.h"

#include <algorithm>

#include "app/meta/quests/quest_objective_tracker.h"
#include "framework/quenby/time/time_system.h"

namespace tessary {

void QuestHandler::Activate() {
  QuestProgressionData& progress = _questData.ProgressionData;
  switch (progress.State) {
    case QuestState::Inactive:
      progress.CurrentLevel = 0;
      return StartLevel();
    case QuestState::Ongoing:
      return SubscribeToEvents();
    case QuestState::Unclaimed:
      return;
    case QuestState::Completed:
      progress.CurrentLevel = HasFinishedAllLevels() ? 0 : progress.CurrentLevel + 1;
      if (progress.Progression.empty()) StartLevel();
  }
}

void QuestHandler::StartLevel() {
  QuestProgressionData& progress = _questData.ProgressionData;
  // Only the date is kept, so the time of day at which the level began is lost.
  progress.StartTime = _timeSystem.UTCTime().LocalDateTime().Date();
  // Has to come before SubscribeToEvents, which would otherwise carry over the counts of
  // objectives with the same key.
  progress.Progression.clear();
  progress.State = QuestState::Ongoing;
  SubscribeToEvents();
}

// The setting may have changed since the progress was saved: an objective that is new starts at 0,
// and one that is gone is forgotten.
void QuestHandler::SubscribeToEvents() {
  // Must run while Progression still holds the old keys, because Deactivate unregisters by them.
  // Without it, activating an ongoing quest again would leave listeners for objectives that are
  // gone.
  Deactivate();
  auto& progression = _questData.ProgressionData.Progression;
  auto saved = std::exchange(progression, {});
  for (const QuestObjective& objective : Objectives())
    progression[objective.Key] = saved[objective.Key];
  for (const auto& [key, value] : progression) {
    // Passing the saved value makes the tracker count on from it.
    _tracker.RegisterObjectiveListener({_questData.Config.Key, key}, value, *this,
                                       std::bind_front(&QuestHandler::Update, this));
  }
}

void QuestHandler::Deactivate() {
  for (const auto& [key, value] : _questData.ProgressionData.Progression)
    _tracker.UnregisterObjectiveListener({_questData.Config.Key, key}, *this);
}

// Leaves the state and the counts as they are; it only stops listening and tells the subscribers.
void QuestHandler::ResetCompletedQuest() {
  Deactivate();
  OnQuestDataUpdated.Raise();
}

void QuestHandler::Update(const std::string& objective, int value) {
  QuestProgressionData& progress = _questData.ProgressionData;
  const auto found = std::ranges::find(Objectives(), objective, &QuestObjective::Key);
  // Listeners stay registered after the level is done, so later reports still arrive and are
  // dropped here.
  if (progress.State != QuestState::Ongoing || found == Objectives().end()) return;

  // The value is the tracker's new total, not a step, so it replaces the old one. With a threshold
  // of 5, a total of 7 is kept as 5.
  progress.Progression[objective] = std::min(value, found->Threshold);
  if (IsCurrentLevelCompleted()) {
    // Set before the event, so that its subscribers already see the quest as Unclaimed.
    progress.State = QuestState::Unclaimed;
    OnQuestCompleted.Raise(_questData.Config.Key);
  }
  OnQuestDataUpdated.Raise();
}

bool QuestHandler::IsCurrentLevelCompleted() const {
  return std::ranges::all_of(Objectives(),
                             std::bind_front(&QuestHandler::IsObjectiveCompleted, this));
}

bool QuestHandler::IsObjectiveCompleted(const QuestObjective& objective) const {
  const auto& progression = _questData.ProgressionData.Progression;
  const auto found = progression.find(objective.Key);
  // An objective without a count is not completed, even if its threshold is 0.
  return found != progression.end() && found->second >= objective.Threshold;
}

bool QuestHandler::HasFinishedAllLevels() const {
  // CurrentLevel starts at 0: with 3 levels, 2 is the last, as 2 + 1 >= 3.
  return _questData.ProgressionData.CurrentLevel + 1 >= std::ssize(_questData.Config.Levels);
}

const std::vector<QuestObjective>& QuestHandler::Objectives() const {
  // Throws std::out_of_range if the saved level is beyond the levels now configured.
  return _questData.Config.Levels.at(_questData.ProgressionData.CurrentLevel).Objectives;
}

}  // namespace tessary
