// Scales the prices within a game by its betting tier, if the settings say so.
#pragma once

#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

class CorePriceController {
 public:
  CorePriceController(const CoreGameConfig& config, const CoreInput& input)
      : _multiplier(config.MultiplyPricesWithBetTier ? input.BetTierMultiplier : 1) {}

  int GetMultipliedPrice(int price) const { return price * _multiplier; }

 private:
  const int _multiplier;
};

}  // namespace tessary::puzzle
