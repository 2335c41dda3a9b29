// The quest screen's data: the quests of the chosen day tab, unclaimed ones first, and one tab for
// each quest type. It follows every publication of the quest system and hands claims back to it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/meta/quests/quest_objective_configs.h"
#include "features/quests/scheduled_quest_models.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {
class FeatureInformationSystem;
struct QuestData;
}  // namespace tessary

namespace tessary::quests {

class SpriteLoader;
class TessaryQuestSystem;

class TessaryQuestService final : public quenby::DataService<> {
 public:
  void Describe(Fields& f) override { f("ObjectiveConfigs", _objectiveConfigs); }
  void Inject(Container& container) override;

  quenby::ModelPtr GetModel() override;
  void SetCurrentModel(int tabIndex);
  void ClaimQuest(const QuestModel& model);
  void CheckQuestsWasEnabled();
  bool IsQuestsEnabled() const;

  // "Day 3" for a type with the digit 3, in the player's language.
  static std::string LocalizeDayType(const std::string& type);

  Event<bool> OnQuestsEnabledChanged;

 private:
  void Initialize() override;
  void UpdateModel(const std::vector<QuestData>& questsData);
  void UpdateQuestModels(const std::vector<QuestData>& questsData, bool isInitialChange);
  std::vector<const QuestData*> FilterQuestData(const std::vector<QuestData>& questsData) const;
  void UpdateQuestList(const std::vector<const QuestData*>& filteredData);
  void UpdateQuestTabs(const std::vector<QuestData>& questsData);
  std::shared_ptr<QuestModel> CreateQuestModel(const QuestData& questData) const;
  void UpdateQuestModel(QuestModel& model, const QuestData& questData) const;
  std::vector<std::shared_ptr<QuestObjectiveModel>> GetObjectiveModels(
      const QuestData& questData) const;
  static std::vector<std::shared_ptr<RewardModel>> GetRewardModels(const QuestData& questData);
  static void UpdateObjectiveProgress(QuestModel& model, const QuestData& questData);
  void AssignSprite(const std::shared_ptr<QuestModel>& questModel);
  void AssignFeatureInformation(QuestModel& questModel);
  const QuestObjectiveConfig* FindObjectiveConfig(const std::string& objectiveId) const;

  std::shared_ptr<QuestObjectiveConfigs> _objectiveConfigs;
  TessaryQuestSystem* _system = nullptr;
  FeatureInformationSystem* _featureInformationSystem = nullptr;
  SpriteLoader* _spriteLoader = nullptr;
  std::map<std::string, int> _questTypeToTabs;
  std::optional<ScheduledQuestsModelParameters> _parameters;
  std::shared_ptr<QuestContainerModel> _container;
};

}  // namespace tessary::quests
