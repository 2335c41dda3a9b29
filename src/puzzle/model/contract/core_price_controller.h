// Scales the prices within a game by its betting tier, if the settings say so.
#pragma once

#include <algorithm>

#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

class CorePriceController {
 public:
  CorePriceController(const CoreGameConfig& config, const CoreInput& input)
      : _multiplier(config.MultiplyPricesWithBetTier ? std::max(input.BetTierMultiplier, 0) : 1) {}

  // A tier that multiplies by 0 makes everything free; none makes a price negative.
  int GetMultipliedPrice(int price) const { return price * _multiplier; }

 private:
  const int _multiplier;
};

}  // namespace tessary::puzzle
