/*
 * Runs the commerce and payment modules against the rig's server with a small catalogue. The
 * fixture patches currencies and products first and logs in afterwards, so the records fetched at
 * login already hold them. Balances are then read from the client's stored wallet, or asked of the
 * server where the two must be told apart. A separate test needs no server and checks how answers
 * are merged into stored commerce data.
 */
#include <gmock/gmock.h>

#include "backend/services/commerce/commerce_methods.h"
#include "backend/services/commerce/payment_methods.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/account_records.h"
#include "platform/core/support/loop_test.h"

namespace tessary::vantor {
namespace {

class CommerceTest : public LoopTest {
 protected:
  CommerceTest() {
    backend.Server().With([](server::Api& api) {
      api.Content().Patch("commerce/currencies.json", ParseJson(R"({"Coin": {"start": 100}})"));
      api.Content().Patch("commerce/products.json", ParseJson(R"({
        "pearl": {"kind": "Consumable", "price": {"Coin": 10}, "sellPrice": {"Coin": 4}},
        "crown": {"kind": "OneTime", "price": {"Coin": 1}},
        "oyster": {"price": {"Coin": 15}, "bundle": {"pearl": 2, "deposit_coin": 1}}})"));
    });
    backend.Config.CommerceMethods =
        ModuleOf<CommerceMethods>(CommerceSettings{.Wallets = {CurrencyId::Coin}});
    backend.StartLoggedIn();
  }

  CommerceMethods& Commerce() { return backend.Module<CommerceMethods>(); }
  ProductData Product(std::string_view name) { return *Commerce().CommerceData().GetProduct(name); }
  std::int64_t Coins() { return Commerce().GetPersistedWalletData(CurrencyId::Coin)->GetAmount(); }

  BackendRig backend;
};

TEST_F(CommerceTest, RecordsAreFetchedAtLoginRefreshedWhenOldAndClearedAtLogout) {
  EXPECT_EQ(Coins(), 100);
  // 29 minutes after login the records are still young enough and the count stays at 1; 2 more
  // minutes make them 31 minutes old, and focus fetches them a second time.
  for (const int fetches : {1, 2}) {
    backend.Time.Jump(fetches == 1 ? 29min : 2min);
    Commerce().OnApplicationFocus(true);
    backend.Settle();
    EXPECT_EQ(backend.Server().RequestCount("commerce/readDetails"), fetches);
  }

  backend.Start();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Product("oyster").BundleData->Entries.at(0).Amount, 2);
  Await(backend.Client().Logout(LogoutOptions::ClearAll()));
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Commerce().CommerceData().IsSet());
}

TEST_F(CommerceTest, ARefusedFirstCatalogueIsFetchedAgain) {
  backend.UseDevice("fresh");
  // The first two requests fail, so for products to appear a third must be sent without the test
  // asking for it.
  backend.Server().Script({"commerce/readDetails", server::Fault::Fail, 2});
  backend.StartLoggedIn();
  EXPECT_TRUE(RunUntil([&] { return Commerce().CommerceData().HasProducts(); }));
}

TEST_F(CommerceTest, APayoutPassesItsTextsBothWays) {
  using orbell::RequestStartFullPayout;
  backend.Server().With([](server::Api& api) {
    api.Route<RequestStartFullPayout>([](server::Call&, const RequestStartFullPayout& asked) {
      // Puts the four texts into the answer in a known order, so that swapped arguments would give
      // something other than "abcd".
      return orbell::StartPayoutResponse{
          .EndUserUrl = asked.UrlScheme,
          .Result = asked.FirstName + asked.LastName + asked.PayoutCountry};
    });
  });
  backend.Config.AdditionalMethods.push_back(ModuleOf<PaymentMethods>());
  backend.StartLoggedIn();

  const auto payout =
      Await(backend.Module<PaymentMethods>().RequestStartFullPayout("a", "b", "c", "d"));
  EXPECT_EQ(payout.Result + payout.EndUserUrl, "abcd");
}

TEST_F(CommerceTest, OwnedProductsAreOpenedAndSold) {
  Await(Commerce().RequestPurchaseProduct2({.Product = Product("oyster")}, false));
  EXPECT_EQ(Coins(), 100) << "told not to update the wallets";
  EXPECT_EQ(Commerce().InventoryData().GetItems().at(0).Name, "oyster");

  EXPECT_EQ(Await(Commerce().RequestConsumeBundleProduct(Product("oyster"))).at(0).Count, 2);
  EXPECT_THROW(Await(Commerce().RequestConsumeBundleProduct(Product("oyster"))),
               VantorRequestException);
  // 100 less 15 for the oyster, plus the 1 coin of its bundle, is 86. The refused second opening
  // adds nothing.
  EXPECT_EQ(Coins(), 86);

  // Entries succeed or fail one by one: two pearls at 4 bring 86 + 8 = 94, while the crown, which
  // was not bought and has no sell price, fails alone.
  const auto sold = Await(
      Commerce().RequestConsumeProductBatch({{Product("pearl"), 2, 1}, {Product("crown"), 1, 1}}));
  EXPECT_TRUE(sold.at(0).Success);
  EXPECT_FALSE(sold.at(1).Success);
  EXPECT_EQ(Coins(), 94);
  EXPECT_TRUE(Commerce().InventoryData().GetItems().empty());
}

TEST_F(CommerceTest, TheServerGoesByItsOwnCatalogue) {
  ProductData bargain = Product("crown");
  // A price changed on the client has no effect: the server charges its own 1 coin, so 100 becomes
  // 99.
  bargain.Prices.front().Amount = -500;
  Await(Commerce().RequestPurchaseProduct2({.Product = bargain}, true));
  EXPECT_EQ(Coins(), 99);

  // The crown is sold once and is owned by now, a negative amount is no purchase, and ten pearls
  // cost 100 with 99 in the wallet.
  const std::pair<const char*, int> refused[] = {
      {"crown", 1}, {"pearl", -1}, {"pearl", 10}, {"timed_keyring", 1}};
  for (const auto& [name, count] : refused) {
    EXPECT_THROW(Await(Commerce().RequestPurchaseProduct2(
                     {.Product = Product(name), .AmountToPurchase = count}, true)),
                 VantorRequestException)
        << name;
  }
  EXPECT_EQ(Await(Commerce().RequestGetBalance(CurrencyId::Coin)).Amount, 99);
}

TEST(CommerceDataTest, OnlyTheListsThatAnAnswerCarriesAreReplaced) {
  CommerceData data;
  const auto merge = [&](std::string_view json) {
    data.Set(FromJsonText<orbell::CommerceDetails>(json));
  };
  // A lone object or string is accepted where a list is meant.
  merge(R"({"products": {"name": "a"}, "offers": {"campaignKey": "sale:2", "productNames": "a"}})");
  // An empty list clears the products, while null counts as not sent and leaves the offers.
  merge(R"({"products": [], "offers": null})");
  EXPECT_FALSE(data.HasProducts());
  ASSERT_TRUE(data.HasOfferForProduct("a"));
  EXPECT_EQ(data.GetOfferForProduct("a")->CampaignName(), "sale");
  merge(R"({"offers": []})");
  EXPECT_FALSE(data.HasOfferForProduct("a"));
}

}  // namespace
}  // namespace tessary::vantor
