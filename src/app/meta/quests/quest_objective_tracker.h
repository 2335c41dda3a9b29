// Where every feature reports what the player did. It keeps one count for each objective of each
// running quest, and tells that quest of every change.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/meta/quests/quest_objective_configs.h"
#include "app/meta/quests/quest_objective_types.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {

struct QuestObjectiveRecord {
  std::string QuestKey;
  std::string ObjectiveKey;

  auto operator<=>(const QuestObjectiveRecord&) const = default;
};

class TessaryQuestObjectiveTrackerSystem {
 public:
  using Listener = std::function<void(const std::string& objectiveKey, int progress)>;
  using ActiveObjectives = std::map<QuestObjectiveRecord, const QuestObjectiveConfig*>;

  // Throws if an id is listed twice.
  explicit TessaryQuestObjectiveTrackerSystem(const QuestObjectiveConfigs& configs);

  // A key that no running quest asks for changes nothing.
  void UpdateObjective(std::string_view stat, int value);
  void UpdateObjective(TessaryQuestObjectiveTypes::Type stat, int value = 1) {
    UpdateObjective(EnumName(stat), value);
  }

  bool ObjectiveExists(std::string_view stat) const { return _allObjectiveConfigs.contains(stat); }
  // The objective has to exist.
  void RegisterObjectiveListener(const QuestObjectiveRecord& record, int initialValue,
                                 const Owner& owner, Listener listener);
  void UnregisterObjectiveListener(const QuestObjectiveRecord& record, const Owner& owner);
  const ActiveObjectives& GetActiveObjectives() const { return _activeObjectiveConfigs; }
  int CalculateChange(int value, const QuestObjectiveRecord& record,
                      QuestObjectiveOperation operationMode) const;

 private:
  std::map<std::string, const QuestObjectiveConfig*, std::less<>> _allObjectiveConfigs;
  ActiveObjectives _activeObjectiveConfigs;
  std::map<QuestObjectiveRecord, int> _objectiveProgressions;
  std::map<QuestObjectiveRecord, Event<std::string, int>> _listeners;
};

// The tracker, for actions and components. It has no model.
class TessaryQuestObjectiveTrackerService final
    : public quenby::SystemService<TessaryQuestObjectiveTrackerSystem> {
 public:
  void UpdateObjective(std::string_view stat, int value) { System().UpdateObjective(stat, value); }
};

// Reports its objective once each time its event is raised.
class TessaryObjectiveTracker final : public quenby::UIEventListener {
 public:
  void TrackObjective() const;
  void OnEventRaised() override { TrackObjective(); }
  void Describe(Fields& f) override {
    UIEventListener::Describe(f);
    f("Service", _service)("TrackerType", _trackerType);
  }

 private:
  std::shared_ptr<TessaryQuestObjectiveTrackerService> _service;
  TessaryQuestObjectiveTypes::Type _trackerType{};
};

}  // namespace tessary
