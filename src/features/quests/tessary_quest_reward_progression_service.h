// The quest group's bar of points, with a reward box at each threshold. When the points reach a
// threshold it shows the reward popup, which pays the box, and only then counts it as claimed.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/meta/quests/quest_objective_configs.h"
#include "features/quests/scheduled_quest_models.h"
#include "framework/quenby/services/service_base.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
class RewardPopupController;
struct QuestGroupRewardData;
namespace device {
class AudioCenterController;
}
}  // namespace tessary

namespace tessary::quests {

class SpriteLoader;
class TessaryQuestSystem;

class TessaryQuestRewardProgressionService final : public quenby::DataService<> {
 public:
  static constexpr std::string_view RewardEconomyReasonPrefix = "first_week_task_reward_";

  void Describe(Fields& f) override;
  void Inject(Container& container) override;

  quenby::ModelPtr GetModel() override;
  std::string FormatEconomyReason(const std::vector<GroupRewardThreshold>& newRewards) const;

 private:
  void Initialize() override;
  void UpdateModel(const QuestGroupRewardData& groupRewardData);
  void UpdateQuestProgressionModel(const QuestGroupRewardData& groupRewardData);
  void UpdateModelProperties(const QuestGroupRewardData& groupRewardData);
  void LoadRewardProgressBarItems(const std::vector<GroupRewardThreshold>& rewardThresholds);
  std::optional<Sprite> TryLoadSprite(const GroupRewardThreshold& threshold) const;
  Task<> HandleNewRewardsAsync(std::vector<GroupRewardThreshold> newRewards);
  void OnRewardsClaimed(const std::vector<GroupRewardThreshold>& newRewards);

  std::shared_ptr<QuestProgressionBarItemConfigs> _progressionItemConfigs;
  TemplateRef _rewardBoxTemplate;
  TessaryQuestSystem* _system = nullptr;
  SpriteLoader* _spriteLoader = nullptr;
  RewardPopupController* _rewardPopupController = nullptr;
  device::AudioCenterController* _audioCenterController = nullptr;
  std::shared_ptr<QuestGroupProgressionModel> _currentModel;
  std::optional<std::vector<GroupRewardThreshold>> progressRewards;
  // Thresholds whose popup is up, so that an offer made meanwhile does not pay them twice.
  std::set<int> _beingPaid;
};

}  // namespace tessary::quests
