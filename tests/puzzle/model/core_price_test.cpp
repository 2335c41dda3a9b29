/*
 * Multiplies a price of 40 by the betting tier under different settings. With the switch off the
 * tier is ignored; with it on, 3 gives 120 and 0 gives 0, and a negative tier also gives 0, not a
 * negative price.
 */
#include <gtest/gtest.h>

#include "puzzle/model/contract/core_price_controller.h"

namespace tessary::puzzle {
namespace {

TEST(CorePriceTest, PricesFollowTheBettingTierOnlyWhenTheSettingsSaySo) {
  struct Case {
    bool multiplies;
    int tierMultiplier;
    int expected;
  };
  for (const Case c : {Case{false, 3, 40}, Case{true, 3, 120}, Case{true, 1, 40}, Case{true, 0, 0},
                       Case{true, -2, 0}}) {
    CoreGameConfig config;
    config.MultiplyPricesWithBetTier = c.multiplies;
    CoreInput input;
    input.BetTierMultiplier = c.tierMultiplier;
    EXPECT_EQ(CorePriceController(config, input).GetMultipliedPrice(40), c.expected)
        << c.multiplies << " x" << c.tierMultiplier;
  }
}

}  // namespace
}  // namespace tessary::puzzle
