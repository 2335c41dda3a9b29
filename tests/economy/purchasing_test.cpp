/*
 * Follows purchases from the order to the settled balances. Buy shows its effect on the client at
 * once; the server's answer then confirms it or has it taken back, and Agreed settles both sides
 * and compares them. Scripted faults lose requests and answers or make the server fail, and
 * restarts interrupt purchases under way. The expected numbers follow from the starting balances
 * and products that the fixture's base patches into the server.
 */
#include <gmock/gmock.h>

#include <random>

#include "backend/services/commerce/i_commerce_methods.h"
#include "economy/products/i_product_items.h"
#include "economy/support/economy_test.h"
#include "economy/synchronization/orbell_synchronization.h"

namespace tessary::economy {
namespace {

using server::Fault;
using testing::ElementsAre;

class PurchasingTest : public EconomyTest {
 protected:
  // Every call adds to the same list, so a test watches one currency. The subscription is to the
  // wallet of the running scope, so after another rig.Start() it has to be made anew.
  std::vector<std::int64_t>& Watch(std::string_view currency) {
    rig.Get<IWalletStorage>().GetCurrencyInstance(currency)->AmountChanged.Subscribe(
        owner, [this](std::int64_t amount) { _seen.push_back(amount); });
    return _seen;
  }

 private:
  std::vector<std::int64_t> _seen;
};

TEST_F(PurchasingTest, APurchaseShowsAtOnceAndIsConfirmed) {
  const auto purchase = rig.Buy("coins", 2);
  // The client already shows 100 - 2 * 10 gems and 1000 + 2 * 100 coins, while the server has not
  // yet taken anything.
  EXPECT_EQ(rig.Balance(Gem), 80);
  EXPECT_EQ(rig.Balance(Coin), 1200);
  EXPECT_EQ(rig.ServerBalance(Gem), 100);

  EXPECT_TRUE(Await(purchase).Success);
  // Two kits take 600 of the 1200 coins, and their bundles add 2 * 5 gems to the 80.
  EXPECT_TRUE(Await(rig.Buy("kit", 2)).Success);
  EXPECT_EQ(Agreed(Gem), 90);
  EXPECT_EQ(Agreed(Coin), 600);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(PurchasingTest, AnOverdraftIsRefusedWholeAndNeverShownAsDebt) {
  const auto& gems = Watch("Gem");
  const int fetches = rig.Backend.Server().RequestCount("commerce/getMultipleBalances");

  // Eleven cost 110 of the 100 gems. The shown balance stops at 0 instead of -10 and returns to
  // 100 after the refusal, with one more fetch of the balances.
  const PurchaseResult result = Await(rig.Buy("coins", 11));
  EXPECT_EQ(result.Error, PurchaseError::Exception);
  EXPECT_EQ(rig.Balance(Coin), 1000);
  EXPECT_EQ(Agreed(Coin), 1000);
  EXPECT_THAT(gems, ElementsAre(0, 100));
  EXPECT_EQ(rig.Backend.Server().RequestCount("commerce/getMultipleBalances"), fetches + 1);
}

TEST_F(PurchasingTest, OneAnswerDoesNotDisturbThePredictionOfTheNext) {
  const auto& coins = Watch("Coin");
  // The failure falls on the kit: 1000 - 50 = 950 stays, while 950 - 300 = 650 is shown and taken
  // back. A further entry in the list would mean that the first answer had disturbed the kit's
  // prediction.
  Script(Fault::Fail, "commerce/purchaseAndConsume");
  rig.Buy("consume_coin", 50).Forget();
  Await(rig.Buy("kit"));
  EXPECT_EQ(Agreed(Coin), 950);
  EXPECT_THAT(coins, ElementsAre(950, 650, 950));
}

TEST_F(PurchasingTest, APurchaseIsAppliedOnceHoweverOftenItIsSent) {
  for (const char* product : {"coins", "kit"}) {
    // The server carries out the purchase but its answer is lost twice, so it is sent again.
    // Applied once each, the two products give 1000 + 100 - 300 = 800.
    Script(Fault::DropAnswer, "commerce/purchase", 2);
    EXPECT_TRUE(Await(rig.Buy(product)).Success);
  }
  EXPECT_EQ(Agreed(Coin), 800);

  Script(Fault::DropAnswer);
  rig.Buy("deposit_coin", 7).IgnoreFailure();
  // Waits until the server has applied the 7, whose answer is lost. After the restart the 7 must
  // not count again and the 20 must not go missing: 800 + 7 + 20 = 827.
  ASSERT_TRUE(RunUntil([&] { return rig.ServerBalance(Coin) == 807; }));
  rig.Buy("deposit_coin", 20).IgnoreFailure();
  rig.Start();
  EXPECT_EQ(Agreed(Coin), 827);
}

TEST_F(PurchasingTest, ABadOrderIsAResultAndChangesNothing) {
  rig.PatchProducts(R"({"hoard": {"price": {"Gem": 2000000000}, "deposit": {"Coin": 1}}})");
  // 2^40 does not fit in 32 bits, where it would be cut to 0. Two hoards cost 4,000,000,000 gems,
  // above the signed 32-bit maximum of 2,147,483,647, though one alone fits.
  const std::pair<const char*, std::int64_t> orders[] = {
      {"coins", 0},   {"coins", -1},          {"coins", std::int64_t{1} << 40},
      {"nothing", 1}, {"timed_wild_tile", 1}, {"gems_handful", 2},
      {"hoard", 2}};
  for (const auto& [product, amount] : orders) {
    EXPECT_EQ(Await(rig.Buy(product, amount)).Error, PurchaseError::Exception) << product;
    EXPECT_EQ(rig.Balance(Coin), 1000) << product;
  }
  EXPECT_EQ(rig.Backend.Server().RequestCount("commerce/purchase"), 0);
  EXPECT_EQ(rig.SheetsShown, 0);
}

TEST_F(PurchasingTest, AHeldProductFollowsTheCatalogue) {
  auto& api = rig.Get<IPurchasingApi>();
  const ProductPtr product = api.GetProductByName("coins");
  EXPECT_TRUE(api.CanBePurchased(*product, 10));

  rig.PatchProducts(R"({"coins": {"price": {"Gem": 25}}, "kit": null,
                        "both": {"deposit": {"Gem": 1}, "bundle": {"coins": 1}}})");
  // The pointer taken before the patch shows the new price, at which ten cost 250 of the 100 gems
  // held.
  EXPECT_EQ(product->AsVirtual()->Price().front().Amount, 25);
  EXPECT_FALSE(api.CanBePurchased(*product, 10));
  // One that has left the catalogue is still there for whoever holds it, but cannot be bought.
  const ProductPtr kit = api.GetProductById("kit");
  EXPECT_TRUE(api.CanBePurchased(*kit, 1));
  EXPECT_THROW(api.GetProductByName("kit"), ConfigurationException);
  EXPECT_EQ(Await(rig.Buy("kit")).Error, PurchaseError::Exception);
  EXPECT_EQ(rig.Balance(Coin), 1000);
  EXPECT_EQ(rig.Backend.Server().RequestCount("commerce/purchase"), 0);
  EXPECT_THROW(api.GetProductByName("both"), ConfigurationException);
  EXPECT_TRUE(log.Contains("Couldn't map both to GenericProductData. Ignoring it."));
}

TEST_F(PurchasingTest, ABundleNamesItsPartsByNameNotByStoreId) {
  // The store id of deposit_gem equals the name of another product: looked up by id, the bundle
  // would bring gems. By name it brings 2 * 100 coins, and the unknown "gone" is logged and left
  // out.
  rig.PatchProducts(R"({"deposit_gem": {"storeId": "coins", "deposit": {"Gem": 1}},
                        "pack": {"price": {"Gem": 1}, "bundle": {"coins": 2, "gone": 1}}})");
  const auto content = rig.Get<IPurchasingApi>().GetProductByName("pack")->CurrencyContent();
  ASSERT_EQ(content.size(), 1u);
  EXPECT_EQ(content.front().Currency->Id(), "Coin");
  EXPECT_EQ(content.front().Amount, 200);
  EXPECT_TRUE(log.Contains("Product gone not found in commerce products."));
}

// Counts potions and returns empty id lists, as when a stack grows without a new item. A revert
// therefore has only the amount to go by, and takes off what PredictAddition put on.
struct Backpack final : IProductItems {
  bool HasTemplate(std::string_view name) const override {
    return name == "potion" || name == "gem_casket";
  }
  std::optional<ItemIds> PredictAddition(const ItemAmount& items) override {
    Potions += items.Count;
    return ItemIds();
  }
  void RevertAddition(const ItemAmount& items, const ItemIds&) override { Potions -= items.Count; }
  ItemIds GenerateItemIds(const ItemAmount&) override {
    if (!Generates) throw std::runtime_error("no ids");
    return {};
  }
  void Confirm() override {}
  void ShowGranted(const ItemAmount& items, const ItemIds&) override { Potions += items.Count; }

  std::int64_t Potions = 0;
  bool Generates = true;
};

TEST_F(PurchasingTest, ARefusalTakesBackAStackThatGrew) {
  rig.Configure = [](ContainerBuilder& builder) {
    builder.Register<Backpack>().As<IProductItems>();
  };
  // SetUp has already started the rig, so the registration takes effect only with another Start.
  rig.Start();
  rig.PatchProducts(R"({"potions": {"price": {"Gem": 60}, "item": {"potion": 3}}})");

  // Two cost 120 of the 100 gems, so the purchase is refused; its 2 * 3 potions show until then.
  const auto purchase = rig.Buy("potions", 2);
  EXPECT_EQ(rig.Get<Backpack>().Potions, 6);
  EXPECT_FALSE(Await(purchase).Success);
  EXPECT_EQ(rig.Get<Backpack>().Potions, 0);
}

TEST_F(PurchasingTest, APaidPurchaseGoesOnWithoutItemIds) {
  rig.Configure = [](ContainerBuilder& builder) {
    builder.Register<Backpack>().As<IProductItems>();
  };
  rig.Start();
  rig.PatchProducts(R"({"gems_pouch": {"storeId": "gems_pouch", "deposit": {"Gem": 450},
                                       "item": {"gem_casket": 1}}})");
  // Set after Start, which builds a new Backpack with Generates true.
  rig.Get<Backpack>().Generates = false;

  EXPECT_TRUE(Await(rig.Buy("gems_pouch")).Success);
  EXPECT_TRUE(log.Contains("Couldn't generate ItemId for gems_pouch"));
  EXPECT_FALSE(rig.Get<IStore>().GetProduct("gems_pouch")->HasReceipt()) << "confirmed";
  EXPECT_EQ(Agreed(Gem), 550);
}

TEST_F(PurchasingTest, ALongRunOfMishapsEndsInStepWithTheServer) {
  constexpr std::array kFaults{Fault::DropRequest, Fault::DropAnswer, Fault::Fail, Fault::Garble};
  constexpr std::array kProducts{"consume_coin", "deposit_coin", "consume_gem",
                                 "deposit_gem",  "coins",        "kit"};
  // The fixed seed and the plain modulo repeat the same choices on every platform, since the
  // standard fixes the output of mt19937 but not that of its distributions.
  std::mt19937 random(7);
  const auto below = [&](std::size_t limit) { return random() % limit; };
  int succeeded = 0, failed = 0;

  for (int round = 0; round < 12; ++round) {
    for (int step = 0; step < 40; ++step) {
      if (below(5) == 0) Script(kFaults[below(kFaults.size())]);
      const std::size_t product = below(kProducts.size());
      rig.Buy(kProducts[product], 1 + static_cast<int>(below(product < 4 ? 200 : 3)))
          .Then(owner,
                [&](const PurchaseResult& result) { ++(result.Success ? succeeded : failed); })
          .IgnoreFailure();
      loop.Advance(Seconds(static_cast<double>(below(4)) * 0.05));
      // About once a round, the client is killed with purchases possibly under way.
      if (below(40) == 0) rig.Start();
    }
    ASSERT_TRUE(RunUntil(
        [&] {
          return rig.Get<IOrbellSynchronization<DefaultQueueKey>>().GetClientBehindServer({});
        },
        30min));
    // A replayed purchase may still be waiting for its retry.
    Await(rig.Get<vantor::ICommerceMethods>().RequestGetPurchaseHistory(), 30min);
    EXPECT_GE(Agreed(Coin), 0);
    EXPECT_GE(Agreed(Gem), 0);
  }
  // Both outcomes must be frequent among the 480 orders, or the agreement above would prove
  // little.
  EXPECT_GT(succeeded, 100);
  EXPECT_GT(failed, 30);
}

}  // namespace
}  // namespace tessary::economy
