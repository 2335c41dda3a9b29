/*
 * Copies each announcement of rewards from the system's event into the model that screens watch.
 */
#include "app/ui/rewards/reward_flow.h"

namespace tessary {

void RewardFlowService::Initialize() {
  // Unsubscribing first keeps a repeated Initialize from handling each announcement twice.
  StopListening();
  System().OnRewardsSet.Subscribe(*this, &RewardFlowService::UpdateModel);
  System().OnDispose.Subscribe(*this, &RewardFlowService::StopListening);
}

void RewardFlowService::UpdateModel(const CurrencyModelAmounts& rewards, const std::string& title) {
  _model->Rewards = rewards;
  _model->Title = title;
}

void RewardFlowService::StopListening() {
  System().OnRewardsSet.Unsubscribe(*this);
  System().OnDispose.Unsubscribe(*this);
}

}  // namespace tessary
