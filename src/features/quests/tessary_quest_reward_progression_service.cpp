/*
 * Keeps the model of the points bar current and runs the payment of its boxes. GetModel creates
 * the one model and rebuilds its items, while later events from the quest system refresh the
 * numbers and claimed flags on that same object. Reached but unpaid thresholds come in through
 * OnUnclaimedRewardsUpdated, go through the popup flow and are recorded once the transaction
 * reports success, or at once if they hold no rewards. Inject has to run before Initialize, which
 * subscribes through _system.
 */
#include "features/quests/tessary_quest_reward_progression_service.h"

#include <algorithm>
#include <ranges>

#include "app/meta/quests/quest_data.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "features/quests/sprite_loader.h"
#include "features/quests/tessary_quest_system.h"
#include "foundation/logging/cdebug.h"

namespace tessary::quests {

void TessaryQuestRewardProgressionService::Describe(Fields& f) {
  f("ProgressionItemConfigs", _progressionItemConfigs)("RewardBoxTemplate", _rewardBoxTemplate);
}

void TessaryQuestRewardProgressionService::Inject(Container& container) {
  container.Fill(_system, _spriteLoader, _rewardPopupController, _audioCenterController);
}

// Each event is unsubscribed first, so that a second run does not leave the handlers registered
// twice.
void TessaryQuestRewardProgressionService::Initialize() {
  _system->OnClaimedQuestsUpdated.Unsubscribe(*this);
  _system->OnGroupProgressionDataUpdated.Unsubscribe(*this);
  _system->OnUnclaimedRewardsUpdated.Unsubscribe(*this);
  _system->OnClaimedQuestsUpdated.Subscribe(*this,
                                            &TessaryQuestRewardProgressionService::UpdateModel);
  _system->OnGroupProgressionDataUpdated.Subscribe(
      *this, &TessaryQuestRewardProgressionService::UpdateModel);
  // Nobody awaits the task. The handler takes the thresholds by value, so its coroutine keeps its
  // own copy after the event is over.
  _system->OnUnclaimedRewardsUpdated.Subscribe(
      *this, [this](const std::vector<GroupRewardThreshold>& newRewards) {
        HandleNewRewardsAsync(newRewards).Forget();
      });
}

quenby::ModelPtr TessaryQuestRewardProgressionService::GetModel() {
  if (!_currentModel) _currentModel = std::make_shared<QuestGroupProgressionModel>();
  // The model must exist by now, because the update methods below use it unchecked. Items and
  // progressRewards are filled before the unpaid boxes are offered, since the payment flow reads
  // both.
  UpdateQuestProgressionModel(_system->QuestGroupRewardData());
  // Boxes that were reached but not paid, because the payment failed or the game was closed.
  _system->OfferUnpaidRewards();
  return _currentModel;
}

void TessaryQuestRewardProgressionService::UpdateModel(
    const QuestGroupRewardData& groupRewardData) {
  // Updates that come before the first GetModel are dropped; nothing is lost, as GetModel reads
  // the current data itself.
  if (_currentModel) UpdateModelProperties(groupRewardData);
}

void TessaryQuestRewardProgressionService::UpdateQuestProgressionModel(
    const QuestGroupRewardData& groupRewardData) {
  // Goes first because the new items take their claimed flag from the model's ClaimedRewards.
  UpdateModelProperties(groupRewardData);
  LoadRewardProgressBarItems(groupRewardData.Config.ThresholdRewards);
}

void TessaryQuestRewardProgressionService::UpdateModelProperties(
    const QuestGroupRewardData& groupRewardData) {
  const QuestRewardProgressionData& progress = groupRewardData.ProgressionData;
  _currentModel->CurrentPoints = progress.CurrentPoints;
  _currentModel->TotalPoints = progress.TotalPoints;
  _currentModel->TimeLeft = progress.TimeLeft;
  _currentModel->ClaimedRewards = progress.ClaimedRewards;
  _currentModel->HasUnclaimedQuests = progress.HasUnclaimedQuests;
  for (const auto& item : _currentModel->ProgressBarItems()) {
    item->IsClaimed = HoldsThreshold(progress.ClaimedRewards, item->Threshold());
  }
}

void TessaryQuestRewardProgressionService::LoadRewardProgressBarItems(
    const std::vector<GroupRewardThreshold>& rewardThresholds) {
  std::vector<std::shared_ptr<QuestGroupProgressBarRewardItem>> items;
  for (const GroupRewardThreshold& threshold : rewardThresholds) {
    const std::optional<Sprite> sprite = TryLoadSprite(threshold);
    // A threshold without a config or picture gets no item on the bar, yet it stays in
    // progressRewards and so still counts in the positions that FormatEconomyReason writes.
    if (!sprite) continue;
    auto& item = *items.emplace_back(std::make_shared<QuestGroupProgressBarRewardItem>());
    item.SetSprite(*sprite);
    item.SetThreshold(threshold.Threshold);
    item.Rewards = threshold.Rewards;
    item.IsClaimed = HoldsThreshold(_currentModel->ClaimedRewards(), threshold.Threshold);
  }
  _currentModel->ProgressBarItems = std::move(items);
  progressRewards = rewardThresholds;
}

std::optional<Sprite> TessaryQuestRewardProgressionService::TryLoadSprite(
    const GroupRewardThreshold& threshold) const {
  const auto& configs = _progressionItemConfigs->Configs;
  const auto config = std::ranges::find(configs, threshold.GiftBoxType,
                                        &QuestProgressionBarItemConfig::GiftBoxType);
  if (config == configs.end()) {
    CDebug::LogErrorFormat("No matching config found for reward: {0}",
                           EnumName(threshold.GiftBoxType));
    return std::nullopt;
  }
  // The loader calls back before LoadSprite returns or not at all, so the callback may write to
  // this local by reference and the result can be read right after the call.
  std::optional<Sprite> loaded;
  _spriteLoader->LoadSprite(config->Icon, config->Icon.Name(),
                            [&](Sprite sprite) { loaded = sprite; });
  if (!loaded) {
    CDebug::LogErrorFormat("Failed to load sprite for {0}: {1}", EnumName(threshold.GiftBoxType),
                           "LoadSpriteAsync: Failed to load sprite in "
                           "TessaryQuestRewardProgressionService");
  }
  return loaded;
}

// Appends the position of each new threshold in progressRewards, counted from 0. With thresholds
// 10, 20 and 30, a payment for 20 gives "first_week_task_reward_1". A threshold that is not found
// adds nothing, and before the first GetModel the prefix stands alone.
std::string TessaryQuestRewardProgressionService::FormatEconomyReason(
    const std::vector<GroupRewardThreshold>& newRewards) const {
  std::string reason(RewardEconomyReasonPrefix);
  if (!progressRewards) return reason;
  for (const GroupRewardThreshold& threshold : newRewards) {
    const auto found =
        std::ranges::find(*progressRewards, threshold.Threshold, &GroupRewardThreshold::Threshold);
    if (found != progressRewards->end()) reason += std::to_string(found - progressRewards->begin());
  }
  return reason;
}

Task<> TessaryQuestRewardProgressionService::HandleNewRewardsAsync(
    std::vector<GroupRewardThreshold> newRewards) {
  // With 20 already in _beingPaid, an offer of 20 and 30 goes on with 30 alone.
  std::erase_if(newRewards, [this](const GroupRewardThreshold& threshold) {
    return _beingPaid.contains(threshold.Threshold);
  });
  if (newRewards.empty()) co_return;

  std::vector<KeyAmountPair> pairs;
  for (const GroupRewardThreshold& threshold : newRewards) {
    for (const Reward& reward : threshold.Rewards)
      pairs.push_back({reward.Id, reward.Amount, reward.MetaData});
  }
  // Nothing to pay: the box counts as claimed at once.
  if (pairs.empty()) co_return OnRewardsClaimed(newRewards);

  // Marked before the await, during which another offer can arrive. The marks go again after
  // success and after a caught exception alike, so an unpaid box can be offered anew.
  for (const GroupRewardThreshold& threshold : newRewards) _beingPaid.insert(threshold.Threshold);
  try {
    auto& box = _rewardBoxTemplate.Instantiate().RequireComponent<CustomizableSuitcase>();
    // One popup pays the whole batch, and the first threshold decides the look of its box.
    box.Setup(*_audioCenterController, newRewards.front().GiftBoxType);
    const Handle<TessaryQuestRewardProgressionService> self(*this);
    co_await _rewardPopupController
        ->Setup({.Rewards = pairs,
                 .RewardBox = Handle<IRewardBox>(box),
                 .EconomyReason = FormatEconomyReason(newRewards),
                 .OnTransactionResult =
                     [self, newRewards](bool paid) {
                       if (paid && self) self->OnRewardsClaimed(newRewards);
                     }})
        .AddToFlow();
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("Error during reward popup flow: ") + failure.what());
  }
  for (const GroupRewardThreshold& threshold : newRewards) _beingPaid.erase(threshold.Threshold);
}

void TessaryQuestRewardProgressionService::OnRewardsClaimed(
    const std::vector<GroupRewardThreshold>& newRewards) {
  // Recording comes first and needs no model, so a payment counts even if the bar was never
  // opened. If recording throws, no item is marked as claimed.
  try {
    _system->RecordPaidThresholds(newRewards);
    if (!_currentModel) return;
    for (const auto& item : _currentModel->ProgressBarItems()) {
      if (HoldsThreshold(newRewards, item->Threshold())) item->IsClaimed = true;
    }
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("Error handling quest group progression claimed rewards: ") +
                     failure.what());
  }
}

}  // namespace tessary::quests
