/*
 * Turns reports into counts for quests. Each pair of quest and objective key has its own count, so
 * one report can move several quests, each by its own total. UpdateObjective picks the active
 * records with the reported key, lets CalculateChange apply the objective's mode, stores the
 * result and raises it to the listeners. A record has to be registered before it is counted.
 */
#include "app/meta/quests/quest_objective_tracker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/core/log/log.h"

namespace tessary {

using Tracker = TessaryQuestObjectiveTrackerSystem;

Tracker::TessaryQuestObjectiveTrackerSystem(const QuestObjectiveConfigs& configs) {
  for (const QuestObjectiveConfig& config : configs.Configs) {
    // The map keeps pointers into the list, so the configurations must outlive the tracker and
    // their vector must not grow or shrink.
    if (!_allObjectiveConfigs.emplace(config.ObjectiveId, &config).second)
      throw std::invalid_argument("The objective " + config.ObjectiveId + " is listed twice");
  }
}

void Tracker::UpdateObjective(std::string_view stat, int value) {
  // Over a copy, so that a listener may come or go.
  for (const auto& [record, config] : ActiveObjectives(_activeObjectiveConfigs)) {
    if (record.ObjectiveKey != stat) continue;
    const int progress = CalculateChange(value, record, config->Mode);
    // Stored before the listeners run, so that one which reports the same objective again builds
    // on the new count.
    _objectiveProgressions[record] = progress;
    _listeners[record].Raise(record.ObjectiveKey, progress);
  }
}

void Tracker::RegisterObjectiveListener(const QuestObjectiveRecord& record, int initialValue,
                                        const Owner& owner, Listener listener) {
  // An unknown objective throws std::out_of_range here, before the record becomes active.
  _activeObjectiveConfigs[record] = _allObjectiveConfigs.at(record.ObjectiveKey);
  _listeners[record].Subscribe(owner, std::move(listener));
  _objectiveProgressions[record] = initialValue;
}

void Tracker::UnregisterObjectiveListener(const QuestObjectiveRecord& record, const Owner& owner) {
  // The count stays behind: an UpdateObjective still looping over its copy may yet reach this
  // record and looks its count up with at(). The next registration overwrites it.
  _activeObjectiveConfigs.erase(record);
  _listeners[record].Unsubscribe(owner);
}

namespace {

// A count that would pass the largest number stays there instead of wrapping round.
int SaturatingAdd(int current, int value) {
  // Added in 64 bits, because an int sum would overflow before the clamp could act.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{current} + value,
                                                   std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

int Tracker::CalculateChange(int value, const QuestObjectiveRecord& record,
                             QuestObjectiveOperation operationMode) const {
  const int current = _objectiveProgressions.at(record);
  // From a count of 4, a report of 3 gives 7 as Increment or Streak but leaves 4 as HighScore; a
  // report of 0 changes only Streak, to 0.
  switch (operationMode) {
    case QuestObjectiveOperation::Increment:
      return SaturatingAdd(current, value);
    case QuestObjectiveOperation::HighScore:
      return std::max(current, value);
    case QuestObjectiveOperation::Streak:
      return value == 0 ? 0 : SaturatingAdd(current, value);
  }
  throw std::out_of_range("operationMode");
}

void TessaryObjectiveTracker::TrackObjective() const {
  if (!_service) return Log::Error("TessaryQuestObjectiveTrackerService is not assigned.");
  _service->UpdateObjective(EnumName(_trackerType), 1);
}

}  // namespace tessary
