/*
 * Keeps a set of running quest handlers in step with the quest settings and the saved progress.
 * UpdateHandlers is the hub: construction, new settings, a new day and a finished game that
 * activates the tasks lead to it, and it rebuilds the lookup tables, then the reward data, then
 * the handlers. From there a change reported by a handler goes through UpdateQuests, which
 * refreshes the shared lists, saves and publishes. A claim turns rewards into points and points
 * into due thresholds, which stay due until RecordPaidThresholds hears of their payment.
 */
#include "features/quests/tessary_quest_system.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "app/meta/quests/quest_group_config.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/game/game_result_data.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "backend/services/settings/common_methods.h"
#include "features/quests/tessary_quest_scheduling_system.h"
#include "features/quests/tessary_time_system.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "puzzle/model/contract/core_output.h"
#include "tracking/events/tracking_api.h"

namespace tessary::quests {
namespace {

constexpr std::string_view kFirstWeekTasks = "FirstWeekTasks";

void TrackMagic(std::string_view tier1, const std::string& questKey) {
  tracking::TrackingApi::Trackmagic(
      {.MagicTypeTier1 = std::string(tier1), .MagicTypeTier2 = questKey});
}

}  // namespace

TessaryQuestSystem::TessaryQuestSystem(QuestGroupConfig& questGroupConfig,
                                       vantor::ICommonMethods& commonMethods,
                                       ApplicationUserStateModel& applicationUserStateModel,
                                       TessaryQuestSchedulingSystem& schedulingSystem,
                                       TessaryQuestObjectiveTrackerSystem& statsTrackerSystem,
                                       TessaryTimeSystem& tessaryTimeSystem,
                                       CoreMetaProgressionUserStateModel& coreMetaProgression,
                                       puzzle::CoreOutput& coreOutput)
    : _questGroupConfig(questGroupConfig),
      _applicationUserStateModel(applicationUserStateModel),
      _schedulingSystem(schedulingSystem),
      _statsTrackerSystem(statsTrackerSystem),
      _coreMetaProgression(coreMetaProgression) {
  // Quests that are already active start here, before anyone can have subscribed to this object's
  // events, so a listener has to take the first state from the getters.
  UpdateHandlers();
  commonMethods.OnSettingsUpdated.Subscribe(*this, [this](const auto&) { UpdateHandlers(); });
  tessaryTimeSystem.OnNewDay.Subscribe(*this, [this] { UpdateHandlers(); });
  // The game's settlement, which counts it as played, hears of its end after the quests do.
  coreOutput.OnCoreGameCompleted.Subscribe(*this, [this](const GameResultData& result) {
    // The result is captured by value, because the call runs after the event has returned and the
    // reference may have ended by then.
    Yield().Then(*this, [this, result] { TryActivate(result); }).Forget();
  });
}

TessaryQuestSystem::~TessaryQuestSystem() { ResetHandlers(); }

// Daily tasks and achievements alone are not enough: with an absent or empty first-week group the
// answer is false, and UpdateHandlers builds nothing.
bool TessaryQuestSystem::IsQuestsEnabled() const {
  const auto settings = _questGroupConfig.Snapshot();
  return settings && settings->Enabled && _applicationUserStateModel.FirstWeekTasksIsActive() &&
         settings->FirstWeekTasks && !settings->FirstWeekTasks->Quests.empty();
}

std::vector<std::string> TessaryQuestSystem::GetQuestTypes() const {
  std::vector<std::string> types;
  for (const auto& [type, capacity] : _questTypeQuestCapacity) types.push_back(type);
  return types;
}

// Searches all types for an unclaimed quest before it looks for an ongoing one, so a reward to
// collect wins over an earlier day. With an ongoing quest in type 0 and an unclaimed one in type 2
// the answer is 2. It is 0 when neither state is found, even if there are no types at all.
int TessaryQuestSystem::FirstUnfinishedDayIndex() const {
  const std::vector<std::string> types = GetQuestTypes();
  for (const QuestState wanted : {QuestState::Unclaimed, QuestState::Ongoing}) {
    for (int index = 0; index < std::ssize(types); ++index) {
      const bool found = std::ranges::any_of(_activeQuests, [&](const QuestData& quest) {
        return quest.Config.Type == types[index] && quest.ProgressionData.State == wanted;
      });
      if (found) return index;
    }
  }
  return 0;
}

// The pointers are borrowed from _questHandlersPerType and end with the next ResetHandlers, so
// fetch them anew rather than store them.
std::vector<QuestHandler*> TessaryQuestSystem::AllQuestHandlers() const {
  std::vector<QuestHandler*> handlers;
  for (const auto& [type, list] : _questHandlersPerType) {
    for (const auto& handler : list) handlers.push_back(handler.get());
  }
  return handlers;
}

// Answers null for a name other than the three listed, and also for a listed group that the
// settings leave out.
const QuestGroup* TessaryQuestSystem::GetQuestGroupByName(std::string_view questGroupName) const {
  const auto settings = _questGroupConfig.Snapshot();
  if (!settings) return nullptr;
  const std::optional<QuestGroup>* group = questGroupName == "Achievement"  ? &settings->Achievement
                                           : questGroupName == "DailyTasks" ? &settings->DailyTasks
                                           : questGroupName == kFirstWeekTasks
                                               ? &settings->FirstWeekTasks
                                               : nullptr;
  return group && *group ? &**group : nullptr;
}

void TessaryQuestSystem::TryActivate(const GameResultData& /*gameResultData*/) {
  const int played = _coreMetaProgression.PlayedLevels();
  const QuestGroupsData& settings = _questGroupConfig.Settings();
  // Both bounds are included: with 5 and 10, the tasks activate after 5 or 10 played levels, but
  // not after 4 or 11.
  if (played < settings.ActivateFromLevel || played > settings.ActivateUntilLevel) return;
  _applicationUserStateModel.ActivateFirstWeekTasks();
  UpdateHandlers();
}

// The order matters: TrySetupServerConfigs fills the tables that the later steps read, and the
// closing UpdateQuests saves and publishes the new set of handlers as a whole.
void TessaryQuestSystem::UpdateHandlers() {
  if (!IsQuestsEnabled() || !TrySetupServerConfigs()) return;
  UpdateRewardData();
  SetupQuestHandlers();
  UpdateQuests();
}

bool TessaryQuestSystem::TrySetupServerConfigs() {
  // The snapshot is kept in a member, so the group pointers taken from it below stay valid while
  // the tables are filled.
  _settings = _questGroupConfig.Snapshot();
  if (!_settings) {
    CDebug::LogError("QuestGroupConfig or its settings are null.");
    return false;
  }
  try {
    _serverConfigs.clear();
    _rewardConfigs.clear();
    const std::pair<std::string_view, const std::optional<QuestGroup>*> groups[] = {
        {"DailyTasks", &_settings->DailyTasks},
        {"Achievement", &_settings->Achievement},
        {kFirstWeekTasks, &_settings->FirstWeekTasks}};
    for (const auto& [name, group] : groups) {
      if (!*group) continue;
      // Quests are gathered by their type, not by their group, so groups that use the same type
      // share one list. Reward settings stay under the group's name, which GetTimeLeft needs
      // later.
      for (const QuestConfig& quest : (*group)->Quests) _serverConfigs[quest.Type].push_back(quest);
      if ((*group)->GroupReward) _rewardConfigs[std::string(name)] = *(*group)->GroupReward;
    }
    _questTypeQuestCapacity.clear();
    for (const auto& [type, configs] : _serverConfigs) _questTypeQuestCapacity[type] = 1;
    _questLookup.clear();
    for (const auto& [type, configs] : _serverConfigs) {
      for (const QuestConfig& config : configs) {
        // Keys must be unique across all groups and types, since saved progress and claims find a
        // quest by its key alone. A repeated key throws into the catch below, and UpdateHandlers
        // then stops before it touches the handlers.
        if (!_questLookup.try_emplace(config.Key, QuestLookupEntry{type, config}).second)
          throw std::invalid_argument("The quest key '" + config.Key + "' is used twice.");
      }
    }
    return true;
  } catch (const std::exception& failure) {
    CDebug::LogError(
        std::string("Cannot setup quest configurations from server. There are no group or no "
                    "ongoing quests. ") +
        failure.what());
    return false;
  }
}

void TessaryQuestSystem::UpdateRewardData() {
  for (const auto& [name, config] : _rewardConfigs) {
    // CreateProgressionData reads the last threshold with back(), which needs at least one
    // element, so an empty list must not get past this check.
    if (config.ThresholdRewards.empty()) {
      CDebug::LogError("Invalid reward configurations for " + name);
      continue;
    }
    QuestRewardProgressionData progression = CreateProgressionData(name, config);
    // This looks at the progress of quests of every type, not only those of the named group.
    // Quests may be dereferenced because AddExistingQuests replaces the default record only with
    // one that has it.
    progression.HasUnclaimedQuests = std::ranges::any_of(
        *_updatedProgressions.Quests,
        [](const auto& entry) { return entry.second.State == QuestState::Unclaimed; });
    _questGroupRewardData = {config, std::move(progression)};
    OnGroupProgressionDataUpdated.Raise(_questGroupRewardData);
  }
}

QuestRewardProgressionData TessaryQuestSystem::CreateProgressionData(
    const std::string& groupName, const QuestRewardConfig& config) const {
  const tessary::QuestProgressionRewardData record =
      _applicationUserStateModel.QuestProgressionRewardData();
  QuestRewardProgressionData progression;
  // Splits the thresholds at the last one paid. With 10, 20 and 30 and a last claimed threshold of
  // 20, the claimed list gets 10 and 20 and the unclaimed list gets 30. TotalPoints then becomes
  // 30, the last entry, so the settings must list the thresholds in ascending order for it to be
  // the highest.
  for (const GroupRewardThreshold& threshold : config.ThresholdRewards) {
    (threshold.Threshold <= record.LastClaimedThreshold ? progression.ClaimedRewards
                                                        : progression.UnclaimedRewards)
        .push_back(threshold);
  }
  progression.TimeLeft = GetTimeLeft(groupName);
  progression.TotalPoints = config.ThresholdRewards.back().Threshold;
  progression.CurrentPoints = record.CurrentPoints;
  return progression;
}

// Saved quests must come before new ones, because GenerateNewQuests skips the keys that are
// already running or waiting. StartQuests comes last so that it reaches both kinds.
void TessaryQuestSystem::SetupQuestHandlers() {
  ResetHandlers();
  AddExistingQuests();
  GenerateNewQuests();
  StartQuests();
  // This method runs again on each rebuild, and the flag keeps the subscription single; otherwise
  // one settings update would save and publish several times.
  if (!_followsSettingUpdates) {
    _followsSettingUpdates = true;
    _questGroupConfig.OnSettingsUpdated.Subscribe(*this, [this](const auto&) { UpdateQuests(); });
  }
}

void TessaryQuestSystem::ResetHandlers() {
  for (QuestHandler* handler : AllQuestHandlers()) handler->Deactivate();
  _questHandlersPerType.clear();
}

// A quest without levels, or a level without objectives, passes, since all_of is true for an empty
// range.
bool TessaryQuestSystem::ObjectivesExist(const QuestConfig& config) const {
  return std::ranges::all_of(config.Levels, [this](const QuestLevel& level) {
    return std::ranges::all_of(level.Objectives, [this](const QuestObjective& objective) {
      return _statsTrackerSystem.ObjectiveExists(objective.Key);
    });
  });
}

void TessaryQuestSystem::AddExistingQuests() {
  _waitingQuests.clear();
  const ActiveQuestsData saved = _applicationUserStateModel.GetActiveQuests();
  if (!saved.Quests || saved.Quests->empty()) return;
  _updatedProgressions = saved;
  for (const auto& [key, progress] : *saved.Quests) {
    const auto entry = _questLookup.find(key);
    // A saved quest that the settings no longer name gets neither a handler nor a waiting entry,
    // so the next Persist drops its record.
    if (entry == _questLookup.end()) continue;
    if (!ObjectivesExist(entry->second.Config)) {
      CDebug::LogWarning("Skipping quest '" + key + "' due to missing objectives.");
      continue;
    }
    if (auto handler = _schedulingSystem.CreateQuestHandler({entry->second.Config, progress})) {
      _questHandlersPerType[entry->second.QuestType].push_back(std::move(handler));
    } else {
      CDebug::LogWarning("Quest handler for '" + key + "' could not be created. Skipping quest.");
      // Without this entry GenerateNewQuests would treat the quest as new and start it from
      // Inactive, and Persist would lose the progress made so far.
      _waitingQuests[key] = progress;
    }
  }
}

void TessaryQuestSystem::GenerateNewQuests() {
  for (const auto& [type, capacity] : _questTypeQuestCapacity) {
    auto& handlers = _questHandlersPerType[type];
    // The lookup with at() cannot fail, as the capacity table was built from the keys of
    // _serverConfigs.
    for (const QuestConfig& config : _serverConfigs.at(type)) {
      const auto running = std::ranges::any_of(handlers, [&](const auto& handler) {
        return handler->QuestData().Config.Key == config.Key;
      });
      if (running || _waitingQuests.contains(config.Key)) continue;
      if (!ObjectivesExist(config)) {
        CDebug::LogWarning("Skipping creating new quest '" + config.Key +
                           "' due to key not found in quests objectives config.");
        continue;
      }
      const bool hasRewards = std::ranges::any_of(
          config.Levels, [](const QuestLevel& level) { return !level.Rewards.empty(); });
      // Missing rewards only cause a warning: the quest still runs, and claiming it adds no
      // points.
      if (!hasRewards) {
        CDebug::LogWarning("No rewards found for quest '" + config.Key +
                           "'. Ensure rewards are properly configured.");
      }
      QuestProgressionData fresh{.State = QuestState::Inactive};
      (*_updatedProgressions.Quests)[config.Key] = fresh;
      // A new quest that gets no handler is not put among the waiting ones, so it is not saved and
      // the next rebuild tries it again from the start.
      if (auto handler = _schedulingSystem.CreateQuestHandler({config, fresh}))
        handlers.push_back(std::move(handler));
    }
  }
}

void TessaryQuestSystem::StartQuests() {
  for (QuestHandler* handler : AllQuestHandlers()) {
    // The subscriptions come before Activate, so that a change made during activation is not
    // missed. UpdateQuests has to run before UpdateRewardData, which reads the progress that
    // UpdateQuests has just copied.
    handler->OnQuestDataUpdated.Subscribe(*this, [this] {
      UpdateQuests();
      UpdateRewardData();
    });
    handler->OnQuestCompleted.Subscribe(*this, &TessaryQuestSystem::OnQuestCompleted);
    handler->Activate();
  }
}

void TessaryQuestSystem::UpdateQuests() {
  _activeQuests.clear();
  for (const QuestHandler* handler : AllQuestHandlers()) {
    _activeQuests.push_back(handler->QuestData());
    (*_updatedProgressions.Quests)[handler->QuestData().Config.Key] =
        handler->QuestData().ProgressionData;
  }
  // Saving comes before publishing, so a listener that reads the user state finds the same
  // progress that it is handed.
  Persist();
  OnQuestsUpdated.Raise(_activeQuests);
}

void TessaryQuestSystem::Persist() {
  // Starts from an empty default rather than the old record, so only running and waiting quests
  // survive. As try_emplace never overwrites, a running quest's progress wins over a waiting entry
  // with the same key.
  ActiveQuestsData data = ActiveQuestsData::CreateDefault();
  for (const QuestHandler* handler : AllQuestHandlers())
    (*data.Quests)[handler->QuestData().Config.Key] = handler->QuestData().ProgressionData;
  for (const auto& [key, progress] : _waitingQuests) data.Quests->try_emplace(key, progress);
  _applicationUserStateModel.SetActiveQuests(data);
}

void TessaryQuestSystem::OnQuestCompleted(const std::string& questKey) {
  TrackMagic(QuestCompletedTrackingEvent, questKey);
}

void TessaryQuestSystem::ClaimQuest(const std::string& questKey) {
  const std::vector<QuestHandler*> handlers = AllQuestHandlers();
  const auto found = std::ranges::find_if(handlers, [&](const QuestHandler* handler) {
    return handler->QuestData().Config.Key == questKey;
  });
  // A key without a running handler, such as that of a waiting quest, is ignored.
  if (found == handlers.end()) return;
  QuestHandler& handler = **found;
  // A second claim, or one before the objectives are done, would pay the points again.
  if (handler.QuestData().ProgressionData.State != QuestState::Unclaimed) return;

  const QuestData& quest = handler.QuestData();
  // The points are worked out before QuestClaimed changes the handler. Amounts are summed whatever
  // the reward is: 10 and 5 give 15 points.
  const auto& rewards = quest.Config.Levels.at(quest.ProgressionData.CurrentLevel).Rewards;
  int points = 0;
  for (const Reward& reward : rewards) points += reward.Amount;

  handler.QuestClaimed();
  if (!rewards.empty()) UpdateRewardProgression(points);
  // Published twice on purpose: first with the claimed state, then with the state that
  // ResetCompletedQuest leaves, so listeners and the saved record pass through both.
  UpdateQuests();
  handler.ResetCompletedQuest();
  UpdateQuests();
  TrackMagic(QuestClaimedTrackingEvent, questKey);
  OnClaimedQuestsUpdated.Raise(_questGroupRewardData);
}

// Due means reached but not yet paid. With thresholds 10, 20 and 30, 25 points and 10 as the last
// one paid, only 20 is due.
std::vector<GroupRewardThreshold> TessaryQuestSystem::DueThresholds() const {
  const int lastPaid = _applicationUserStateModel.QuestProgressionRewardData().LastClaimedThreshold;
  std::vector<GroupRewardThreshold> due;
  for (const GroupRewardThreshold& threshold : _questGroupRewardData.Config.ThresholdRewards) {
    if (threshold.Threshold <= _questGroupRewardData.ProgressionData.CurrentPoints &&
        threshold.Threshold > lastPaid)
      due.push_back(threshold);
  }
  return due;
}

// The points are saved at once; a threshold counts as claimed only once its rewards are paid
// (TessaryQuestRewardProgressionService), so that a failed payment or a quit before it loses
// nothing.
void TessaryQuestSystem::UpdateRewardProgression(int points) {
  _questGroupRewardData.ProgressionData.CurrentPoints += points;
  // The stored record is read first and only its points are replaced, so the last claimed
  // threshold keeps its value until payment is recorded.
  tessary::QuestProgressionRewardData record =
      _applicationUserStateModel.QuestProgressionRewardData();
  record.CurrentPoints = _questGroupRewardData.ProgressionData.CurrentPoints;
  _applicationUserStateModel.SetQuestProgressionRewardData(record);
  if (const auto due = DueThresholds(); !due.empty()) OnUnclaimedRewardsUpdated.Raise(due);
}

// Changes no state, so it can be called repeatedly; the same thresholds are offered until they are
// recorded as paid.
void TessaryQuestSystem::OfferUnpaidRewards() {
  if (const auto due = DueThresholds(); !due.empty()) OnUnclaimedRewardsUpdated.Raise(due);
}

// Recording the same threshold twice does no harm: the claimed list is checked first, and the
// stored mark only rises. That single mark also covers everything below it: once 30 is recorded,
// an unpaid 20 is no longer due, so lower thresholds must be paid before or together with higher
// ones.
void TessaryQuestSystem::RecordPaidThresholds(const std::vector<GroupRewardThreshold>& paid) {
  QuestRewardProgressionData& progress = _questGroupRewardData.ProgressionData;
  tessary::QuestProgressionRewardData record =
      _applicationUserStateModel.QuestProgressionRewardData();
  for (const GroupRewardThreshold& threshold : paid) {
    if (!HoldsThreshold(progress.ClaimedRewards, threshold.Threshold))
      progress.ClaimedRewards.push_back(threshold);
    std::erase_if(progress.UnclaimedRewards, [&](const GroupRewardThreshold& unclaimed) {
      return unclaimed.Threshold == threshold.Threshold;
    });
    record.LastClaimedThreshold = std::max(record.LastClaimedThreshold, threshold.Threshold);
  }
  record.CurrentPoints = progress.CurrentPoints;
  _applicationUserStateModel.SetQuestProgressionRewardData(record);
  OnGroupProgressionDataUpdated.Raise(_questGroupRewardData);
}

// Returns the moment the group ends, not a duration. Every group counts from the activation of the
// first-week tasks: active since the 1st at 10:00 UTC with 7 days, it ends on the 8th at 10:00
// UTC. Both sides are in UTC so that the comparison holds.
DateTimeOffset TessaryQuestSystem::GetTimeLeft(const std::string& questGroupName) const {
  const QuestGroup* group = GetQuestGroupByName(questGroupName);
  if (!group || group->DurationDays <= 0) return {};
  const DateTime end =
      _applicationUserStateModel.FirstWeekTasksActivationDate().ToUniversalTime().AddDays(
          group->DurationDays);
  const DateTime now = TimeUtility::GetCurrentServerTime().ToUniversalTime();
  if (end < now) {
    CDebug::Log("Time has expired for '" + questGroupName + "'");
    return {};
  }
  return DateTimeOffset(end);
}

}  // namespace tessary::quests
