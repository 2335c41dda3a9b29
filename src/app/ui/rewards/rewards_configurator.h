// Registers the reward popup and the reward flow in the root scope.
#pragma once

#include "app/ui/rewards/reward_flow.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "foundation/scopes/configurator.h"

namespace tessary {

class RewardsConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override {
    builder.Register<RewardPopupController>();
    builder.Register<RewardFlowSystem>();
    // A service hears nothing until it is loaded, and rewards are announced before their screen is.
    quenby::DefaultService<RewardFlowService>();
  }
};

}  // namespace tessary
