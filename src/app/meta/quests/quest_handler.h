// Runs one quest: listens to its current level's objectives and walks it through its states.
#pragma once

#include <string>

#include "app/meta/quests/quest_data.h"

namespace tessary {
namespace quenby {
class ITimeSystem;
}

class TessaryQuestObjectiveTrackerSystem;

class IQuestHandler {
 public:
  virtual ~IQuestHandler() = default;

  virtual const tessary::QuestData& QuestData() const = 0;
  // Starts the quest, or takes it up where it was saved.
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual void ResetCompletedQuest() = 0;
  virtual void QuestClaimed() = 0;

  Event<> OnQuestDataUpdated;
  // With the quest's key.
  Event<std::string> OnQuestCompleted;
};

class QuestHandler final : public IQuestHandler, public Owner {
 public:
  QuestHandler(TessaryQuestObjectiveTrackerSystem& tracker, quenby::ITimeSystem& timeSystem,
               tessary::QuestData questData)
      : _tracker(tracker), _timeSystem(timeSystem), _questData(std::move(questData)) {}

  const tessary::QuestData& QuestData() const override { return _questData; }
  void SetQuestData(tessary::QuestData questData) { _questData = std::move(questData); }
  void Activate() override;
  void Deactivate() override;
  void ResetCompletedQuest() override;
  void QuestClaimed() override { _questData.ProgressionData.State = QuestState::Completed; }

  bool IsCurrentLevelCompleted() const;
  bool IsObjectiveCompleted(const QuestObjective& objective) const;
  bool HasFinishedAllLevels() const;

 private:
  const std::vector<QuestObjective>& Objectives() const;
  void StartLevel();
  void SubscribeToEvents();
  void Update(const std::string& objective, int value);

  TessaryQuestObjectiveTrackerSystem& _tracker;
  quenby::ITimeSystem& _timeSystem;
  tessary::QuestData _questData;
};

}  // namespace tessary
