/*
 * Gives quest list parameters their equality and a matching hash. Both reduce the states to a set
 * first, so the lists A, B, A and B, A count as the same.
 */
#include "features/quests/scheduled_quest_models.h"

#include <algorithm>
#include <functional>
#include <set>

namespace tessary::quests {
namespace {

std::set<QuestState> StateSet(const std::vector<StringEnum<QuestState>>& states) {
  std::set<QuestState> set;
  for (const auto& state : states) set.insert(state.Value);
  return set;
}

}  // namespace

bool ScheduledQuestsModelParameters::operator==(const ScheduledQuestsModelParameters& other) const {
  if (QuestType != other.QuestType || QuestStates.has_value() != other.QuestStates.has_value())
    return false;
  // Here both sides have states or neither has, so one check is enough before both are read.
  return !QuestStates || StateSet(*QuestStates) == StateSet(*other.QuestStates);
}

std::size_t ScheduledQuestsModelParameters::Hash() const {
  // Wraps, as it may.
  auto hash = static_cast<std::uint32_t>(17 * 23);
  hash += QuestType ? static_cast<std::uint32_t>(std::hash<std::string>()(*QuestType)) : 0;
  if (QuestStates) {
    std::uint32_t sum = 0;
    for (const QuestState state : StateSet(*QuestStates))
      sum += static_cast<std::uint32_t>(std::hash<int>()(static_cast<int>(state)));
    // An empty list still multiplies: without a type it gives 391 * 23 = 8993, while absent states
    // leave 391.
    hash = hash * 23 + sum;
  }
  return hash;
}

void ScheduledQuestsModelParameters::Describe(Fields& f) {
  f("QuestType", QuestType)("QuestStates", QuestStates);
}

}  // namespace tessary::quests
