// The base of tests that buy and sell: a new player with 1,000 coins and 100 gems, and test
// products.
#pragma once

#include "economy/support/economy_rig.h"
#include "platform/core/support/loop_test.h"

namespace tessary {

class EconomyTest : public LoopTest {
 protected:
  using enum vantor::CurrencyId;

  EconomyTest() {
    rig.Backend.Server().With([](server::Api& api) {
      api.Content().Patch("commerce/currencies.json",
                          ParseJson(R"({"Coin": {"start": 1000}, "Gem": {"start": 100}})"));
      api.Content().Patch("commerce/products.json", ParseJson(R"({
        "coins": {"price": {"Gem": 10}, "deposit": {"Coin": 100}},
        "kit": {"price": {"Coin": 300}, "bundle": {"deposit_gem": 5, "timed_wild_tile": 30}},
        "gems_handful": {"deposit": {"Gem": 80}}})"));
    });
  }
  void SetUp() override { rig.Start(); }

  void Script(server::Fault fault, std::string uriPrefix = "commerce/purchase", int times = 1) {
    rig.Backend.Server().Script({std::move(uriPrefix), fault, times});
  }
  // The client's and the server's, which must agree.
  std::int64_t Agreed(vantor::CurrencyId currency) {
    rig.Backend.Settle();
    EXPECT_EQ(rig.Balance(currency), rig.ServerBalance(currency)) << EnumName(currency);
    return rig.Balance(currency);
  }

  EconomyRig rig;
};

}  // namespace tessary
