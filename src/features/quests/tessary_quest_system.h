// The player's quests. It turns the setting "QuestGroupConfigs" into running quests once the
// first-week tasks are active, saves their progress after every change, turns claimed quests into
// group points, tells which of the group's reward thresholds are due, and publishes all of it to
// the quest screens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/meta/quests/quest_data.h"
#include "app/meta/quests/quest_handler.h"
#include "platform/core/data/ordered_map.h"

namespace tessary {
class ApplicationUserStateModel;
class CoreMetaProgressionUserStateModel;
class QuestGroupConfig;
struct GameResultData;
namespace puzzle {
class CoreOutput;
}
namespace vantor {
class ICommonMethods;
}
}  // namespace tessary

namespace tessary::quests {

class TessaryQuestSchedulingSystem;
class TessaryTimeSystem;

class TessaryQuestSystem final : public Owner {
 public:
  static constexpr std::string_view QuestCompletedTrackingEvent = "first_week_task_completed";
  static constexpr std::string_view QuestClaimedTrackingEvent = "first_week_task_claimed";

  TessaryQuestSystem(QuestGroupConfig& questGroupConfig, vantor::ICommonMethods& commonMethods,
                     ApplicationUserStateModel& applicationUserStateModel,
                     TessaryQuestSchedulingSystem& schedulingSystem,
                     TessaryQuestObjectiveTrackerSystem& statsTrackerSystem,
                     TessaryTimeSystem& tessaryTimeSystem,
                     CoreMetaProgressionUserStateModel& coreMetaProgression,
                     puzzle::CoreOutput& coreOutput);
  ~TessaryQuestSystem();

  const std::vector<QuestData>& ActiveQuests() const { return _activeQuests; }
  const tessary::QuestGroupRewardData& QuestGroupRewardData() const {
    return _questGroupRewardData;
  }
  bool IsQuestsEnabled() const;
  // One tab each, in this order. Empty until the setting was first read with success.
  std::vector<std::string> GetQuestTypes() const;
  int FirstUnfinishedDayIndex() const;
  // Only a quest whose objectives are done and whose reward is not yet claimed.
  void ClaimQuest(const std::string& questKey);
  // The earliest date when the group has no end, or has ended.
  DateTimeOffset GetTimeLeft(const std::string& questGroupName) const;
  const QuestGroup* GetQuestGroupByName(std::string_view questGroupName) const;
  void TryActivate(const GameResultData& gameResultData);
  void UpdateHandlers();
  // Offers again the thresholds that the points reached but that were never paid.
  void OfferUnpaidRewards();
  // Once their rewards are paid, or at once for thresholds without rewards.
  void RecordPaidThresholds(const std::vector<GroupRewardThreshold>& paid);

  Event<const std::vector<QuestData>&> OnQuestsUpdated;
  Event<const tessary::QuestGroupRewardData&> OnClaimedQuestsUpdated;
  // The thresholds that are due to be paid.
  Event<const std::vector<GroupRewardThreshold>&> OnUnclaimedRewardsUpdated;
  Event<const tessary::QuestGroupRewardData&> OnGroupProgressionDataUpdated;

 private:
  std::vector<QuestHandler*> AllQuestHandlers() const;
  bool TrySetupServerConfigs();
  void UpdateRewardData();
  QuestRewardProgressionData CreateProgressionData(const std::string& groupName,
                                                   const QuestRewardConfig& config) const;
  void SetupQuestHandlers();
  void ResetHandlers();
  void AddExistingQuests();
  void GenerateNewQuests();
  bool ObjectivesExist(const QuestConfig& config) const;
  void StartQuests();
  void UpdateQuests();
  void Persist();
  void OnQuestCompleted(const std::string& questKey);
  void UpdateRewardProgression(int points);
  std::vector<GroupRewardThreshold> DueThresholds() const;

  std::vector<QuestData> _activeQuests;
  tessary::QuestGroupRewardData _questGroupRewardData;
  QuestGroupConfig& _questGroupConfig;
  ApplicationUserStateModel& _applicationUserStateModel;
  TessaryQuestSchedulingSystem& _schedulingSystem;
  TessaryQuestObjectiveTrackerSystem& _statsTrackerSystem;
  CoreMetaProgressionUserStateModel& _coreMetaProgression;
  std::shared_ptr<const QuestGroupsData> _settings;
  OrderedMap<std::string, std::vector<QuestConfig>> _serverConfigs;
  OrderedMap<std::string, QuestRewardConfig> _rewardConfigs;
  std::map<std::string, QuestLookupEntry> _questLookup;
  ActiveQuestsData _updatedProgressions = ActiveQuestsData::CreateDefault();
  // Saved quests whose day has not come (the date went back, or the day is counted otherwise):
  // they keep their record until they run again.
  ActiveQuestsData::QuestMap _waitingQuests;
  OrderedMap<std::string, int> _questTypeQuestCapacity;
  OrderedMap<std::string, std::vector<std::unique_ptr<QuestHandler>>> _questHandlersPerType;
  bool _followsSettingUpdates = false;
};

}  // namespace tessary::quests
