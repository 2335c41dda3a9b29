// Carries the rewards just received from game code to data-bound screens. It is no queue: each
// announcement replaces the one before.
#pragma once

#include <memory>
#include <string>

#include "app/shell/currencies/amount_pairs.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {

class RewardFlowSystem final : public IDisposable {
 public:
  void SetRewards(const CurrencyModelAmounts& rewards, const std::string& title) {
    OnRewardsSet.Raise(rewards, title);
  }
  void Dispose() override { OnDispose.Raise(); }

  Event<CurrencyModelAmounts, std::string> OnRewardsSet;
  Event<> OnDispose;
};

class RewardFlowModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Title{*this, "Title"};
  quenby::Observable<CurrencyModelAmounts> Rewards{*this, "Rewards"};
};

// Screens reach its model through the descriptor RewardFlow.
class RewardFlowService final
    : public quenby::SystemService<RewardFlowSystem, quenby::DataService<>> {
 public:
  quenby::ModelPtr GetModel() override { return _model; }

 private:
  void Initialize() override;
  void UpdateModel(const CurrencyModelAmounts& rewards, const std::string& title);
  void StopListening();

  std::shared_ptr<RewardFlowModel> _model = std::make_shared<RewardFlowModel>();
};

}  // namespace tessary
