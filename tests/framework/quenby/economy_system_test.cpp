/*
 * Runs an EconomySystem on the test rig's backend and checks currency names, purchases at a price
 * given by the caller, rewarded video progress and the balances in the tracking context. The
 * fixture's constructor patches the currency mapping and sets the container's registrations, and
 * the tests then reach the system through the rig. Purchases, patched products and restarts all go
 * through that same rig, so an effect can be read back from the system, from the agreed balance or
 * from the user context.
 */
#include "framework/quenby/economy/economy_system.h"

#include "backend/services/settings/common_methods.h"
#include "economy/support/economy_test.h"
#include "framework/quenby/economy/economy_configurator.h"
#include "framework/quenby/time/time_system.h"
#include "framework/quenby/tracking/economy_context_handler.h"
#include "framework/quenby/tracking/tracking_vantor_integration.h"

namespace tessary::quenby {
namespace {

using enum PurchaseResultStatus;

// The fixture is itself the rewarded video source: it is registered as the IRewardedVideos
// instance, so a test decides through watchesToTheEnd how the next video ends.
class EconomySystemTest : public EconomyTest, public IRewardedVideos {
 protected:
  EconomySystemTest() {
    rig.Backend.PatchSetting("QuenbyCurrencyMapping", R"({"Mappings": [
      {"CurrencyName": "Coins", "VantorCurrencyId": "Coin"},
      {"CurrencyName": "Jewels", "VantorCurrencyId": "gem"},
      {"CurrencyName": "RewardedVideo", "VantorCurrencyId": "9"}]})");
    rig.Configure = [this](ContainerBuilder& builder) {
      EconomyConfigurator().Configure(builder);
      builder.RegisterInstance<IRewardedVideos>(*this);
      builder.Register<TimeProvider>().As<ITimeProvider>();
      builder.Register<TimeSystem>().As<ITimeSystem>();
      builder.Register<TrackingVantorIntegration>().As<ITrackingVantorIntegration>();
      builder.Register<TrackingSystem>().As<ITrackingSystem>();
      builder.Register<EconomySystem>();
    };
  }

  Task<bool> WatchRewardedVideo(std::string) override {
    return Task<bool>::Resolved(watchesToTheEnd);
  }
  EconomySystem& System() { return rig.Get<EconomySystem>(); }

  bool watchesToTheEnd = true;
};

TEST_F(EconomySystemTest, CurrenciesAndPricesGoByTheirFrameworkNames) {
  // The mapping pairs "Coins" with "Coin", and the wallet is found by either name. "Jewels" is
  // mapped to the lower-case "gem" and finds no wallet, while the purchases below pay in "Gem".
  EXPECT_EQ(System().GetWallet("Coins")->Amount, 1000);
  EXPECT_EQ(System().GetWallet("Coin")->Amount, 1000);
  EXPECT_FALSE(System().GetWallet("Jewels"));
  EXPECT_EQ(System().GetProduct("coins")->DepositOnPurchase->Currency, "Coins");
  EXPECT_EQ(System().GetProduct("gems_handful")->GetProductType(), ProductType::InAppCurrency);
  EXPECT_EQ(System().GetProduct("gems_handful")->LocalizedIAPPrice, "$0.99");

  auto& framework = rig.Get<IQuenbyCurrencyDatasource>();
  auto& library = dynamic_cast<IQuenbyCurrencyDatasource&>(
      rig.Get<economy::IConfiguration<economy::CurrencyData>>());
  EXPECT_NE(&framework, &library);
  EXPECT_EQ(library.GetVantorCurrencyFromQuenbyCurrency("Coins"),
            framework.GetVantorCurrencyFromQuenbyCurrency("Coins"));
}

TEST_F(EconomySystemTest, ADynamicPriceBuysThatManyUnits) {
  // The first two prices name the wrong currency for their product, and 101 is one more than the
  // 100 Gem held. The refusals must cost nothing: only the accepted 25 is taken, which leaves 75.
  EXPECT_EQ(System().PurchaseProduct("consume_gem", Price{25, "Coins"}), Failed);
  EXPECT_EQ(System().PurchaseProduct("coins", Price{2, "Gem"}), Failed);
  EXPECT_EQ(System().PurchaseProduct("consume_gem", Price{101, "Gem"}), Failed);
  EXPECT_EQ(System().PurchaseProduct("consume_gem", Price{25, "Gem"}), Succeeded);
  EXPECT_EQ(Await(System().OnCompletedPurchase.Next(owner)), "consume_gem");
  EXPECT_EQ(Agreed(Gem), 75);
}

TEST_F(EconomySystemTest, VideosCountAcrossRestartsAndPriceCuts) {
  // System() is looked up at each call rather than kept in a reference, so the lambda also works
  // after rig.Start() below.
  const auto watch = [&] { return Await(System().PurchaseRewardedVideoProduct("prize")); };
  rig.PatchProducts(
      R"({"prize": {"price": {"InviteToken": 4}, "config": {"PlacementId": "shop"}}})");
  EXPECT_EQ(watch(), PartialProgress);
  EXPECT_EQ(watch(), PartialProgress);
  watchesToTheEnd = false;
  EXPECT_EQ(watch(), Failed);

  rig.Start();
  EXPECT_EQ(System().GetProduct("prize")->PartialProgress, 2);
  // Two of four videos were watched and the failed one added nothing. With the price cut to 2, the
  // next full video makes the count 3, which covers the price, and the progress goes back to 0.
  rig.PatchProducts(R"({"prize": {"price": {"InviteToken": 2}}})");
  watchesToTheEnd = true;
  EXPECT_EQ(watch(), Succeeded);
  EXPECT_EQ(System().GetProduct("prize")->PartialProgress, 0);
}

TEST_F(EconomySystemTest, TheTrackingContextCarriesTheBalancesOfTheNamedCurrenciesOnceKnown) {
  auto& tracking = rig.Get<ITrackingSystem>();
  EconomyContextHandler handler(System(), tracking);
  const auto balances = [&] {
    const UserContext context = tracking.GetUserContext();
    return std::pair(context.primary_currency_balance, context.secondary_currency_balance);
  };
  EXPECT_FALSE(balances().first.has_value()) << "absent until the first update";

  EXPECT_EQ(System().PurchaseProduct("coins"), Succeeded);
  rig.Backend.Settle();
  // The product takes 10 Gem from the starting 100.
  EXPECT_EQ(balances().first, 90) << "Gem is the primary currency";
  EXPECT_FALSE(balances().second.has_value())
      << "the secondary currency is Coin, which the framework calls Coins";
}

}  // namespace
}  // namespace tessary::quenby
