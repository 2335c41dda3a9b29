// The shop's, the wallet's and the economy's models and purchase action, over the local server.
#include "economy/support/economy_rig.h"
#include "framework/quenby/assets/asset_system.h"
#include "framework/quenby/economy/economy_configurator.h"
#include "framework/quenby/economy/economy_service.h"
#include "framework/quenby/economy/wallet_service.h"
#include "framework/quenby/random/random_provider.h"
#include "framework/quenby/shop/shop_service.h"
#include "framework/quenby/support/quenby_test.h"
#include "framework/quenby/support/system_rigs.h"
#include "framework/quenby/tracking/tracking_vantor_integration.h"

namespace tessary::quenby {
namespace {

using enum PurchaseResultStatus;

// A loaded Tile descriptor names this type in its Schema, which is why the fixture registers it
// before any asset is loaded. Update runs with the offer that the model stands for, so Title tells
// a test which product was picked.
class TileModel final : public ScheduledOfferModelBase {
 public:
  Observable<std::string> Title{*this, "Title"};

 private:
  void Update(const ShopOffer& offer) override { Title = offer.Product.ProductId; }
};

// The properties that a model raised, in order.
struct Raised {
  // The handler captures this, so a Raised has to stay where it was built while the model can
  // still raise.
  Raised(const IModel& model, const Owner& owner) {
    model.PropertyChanged().Subscribe(owner,
                                      [this](std::string_view name) { Names.emplace_back(name); });
  }
  // Taking also empties the list, so each call returns only what was raised since the one before.
  std::vector<std::string> Take() { return std::exchange(Names, {}); }
  std::vector<std::string> Names;
};

// The fixture is itself the rewarded video provider: it registers itself in the container, and a
// purchase paid in videos comes back to WatchRewardedVideo.
class ShopServicesTest : public QuenbyTest, public IRewardedVideos {
 protected:
  // Time, settings, content and Configure are all in place before Start. The scope is registered
  // after it, and any test that starts the rig again has to register the new scope too.
  ShopServicesTest() {
    assets.Types().Add<TileModel>();
    assets.AddText("Shop", "<ShopService/>");
    assets.AddText("Economy", "<EconomyService/>");
    assets.AddText("EconomyAfterRestart", "<EconomyService/>");
    assets.AddText("Wallet", "<WalletService/>");
    assets.AddText("Tile", R"(<ModelDescriptor Schema="TileModel"/>)");
    economy.Backend.Time.Set(DateTime::Utc(2025, 3, 1, 10, 15, 40));
    economy.Backend.PatchSetting("QuenbyTrackingConfig", R"({"Enabled": false})");
    economy.Backend.PatchSetting(
        "QuenbyCurrencyMapping",
        R"({"Mappings": [{"CurrencyName": "Coins", "VantorCurrencyId": "Coin"},
                                   {"CurrencyName": "RewardedVideo", "VantorCurrencyId": "9"}]})");
    // Two of four products are picked, which leaves two unused ones for the next period. The
    // cooldown of 60 seconds ends long before the period of 30 minutes, so a test can see each of
    // them pass on its own.
    economy.Backend.PatchSetting("QuenbyShopConfig", R"({"OfferGroups": [
      {"OfferGroupId": "daily", "Schedule": "Minutes", "ScheduledDurationInMinutes": 30,
        "Selection": ["p1", "p2", "p3", "p4"], "Selector": {"Amount": 2},
        "Cooldown": {"CooldownType": "Timed", "CooldownSeconds": 60}}]})");
    economy.Backend.Server().With([](server::Api& api) {
      api.Content().Patch("commerce/currencies.json",
                          ParseJson(R"({"Coin": {"start": 1000}, "InviteToken": {"start": 0}})"));
      api.Content().Patch("commerce/products.json", ParseJson(R"({
        "p1": {"price": {"Coin": 150}}, "p2": {"price": {"Coin": 150}},
        "p3": {"price": {"Coin": 150}}, "p4": {"price": {"Coin": 150}},
        "prize": {"price": {"InviteToken": 3}, "config": {"PlacementId": "shop"}}})"));
    });
    economy.Configure = [this](ContainerBuilder& builder) {
      RegisterShopSystems(builder);
      builder.RegisterInstance<IRewardedVideos>(*this);
    };
    economy.Start();
    ServicesRegistry::RegisterScope(economy.Scope());
  }

  Task<bool> WatchRewardedVideo(std::string) override { return Task<bool>::Resolved(true); }

  std::shared_ptr<ShopModel> ShopOf(const std::string& id) {
    ShopModelParameters parameters;
    parameters.ShopId = id;
    // This pairing is what turns the offers of the daily group into TileModel objects.
    parameters.ShopOfferGroups = {{"daily", assets.Load<ModelDescriptor>("Tile")}};
    return std::dynamic_pointer_cast<ShopModel>(
        assets.Load<ShopService>("Shop")->GetModel(&parameters));
  }
  // Returns null for a product that the economy does not know. Buy dereferences the result, so it
  // may only be given known ids.
  std::shared_ptr<ProductModel> ProductOf(const std::string& id) {
    ProductModelParameters parameters;
    parameters.ProductId = id;
    return std::dynamic_pointer_cast<ProductModel>(
        assets.Load<EconomyService>(economyService)->GetModel(&parameters));
  }
  // Each call makes a new action, so progress across several calls has to be kept by the economy
  // and not by the action.
  PurchaseResultStatus Buy(const std::string& id) {
    PurchaseProductAction action(assets.Load<EconomyService>(economyService));
    return Await(action.BuyProduct(ProductOf(id)->Product()));
  }
  void At(DateTime utc) {
    economy.Backend.Time.Set(utc);
    loop.RunFrame();
  }

  EconomyRig economy;
  // Each scope's services are their own.
  std::string economyService = "Economy";
};

TEST_F(ShopServicesTest, OfferModelsLastWhileTheirIdsDoAndShopsHearOfANewPick) {
  const auto shop = ShopOf("main");
  Raised raised(*shop, owner);
  EXPECT_EQ(ShopOf("main"), shop);
  EXPECT_EQ(raised.Take(), std::vector<std::string>{"OfferGroups"});

  const auto group = shop->OfferGroups().at(0);
  ASSERT_EQ(group->Offers().size(), 2u);
  const auto tile = std::dynamic_pointer_cast<TileModel>(group->Offers()[0]);
  ASSERT_TRUE(tile);
  EXPECT_TRUE(tile->IsEnabled());
  // The period counts from the minute of the pick: 10:15:40 loses its seconds, and 30 minutes more
  // give 10:45.
  EXPECT_EQ(tile->RescheduleAt(), DateTimeOffset(DateTime::Utc(2025, 3, 1, 10, 45)));

  EXPECT_EQ(Buy(tile->Title()), Succeeded) << "a purchase in coins succeeds once it has begun";
  // Succeeded only means that the purchase has begun. The cooldown is looked at after the server
  // has finished its part.
  economy.Backend.Settle();
  EXPECT_EQ(shop->OfferGroups().at(0)->Offers().at(0), tile) << "the same ids keep their models";
  EXPECT_FALSE(tile->IsEnabled());
  EXPECT_TRUE(tile->EnableAt());

  // More than 60 seconds after the purchase but before 10:45, so the offer is enabled again within
  // the same pick.
  At(DateTime::Utc(2025, 3, 1, 10, 18));
  EXPECT_TRUE(tile->IsEnabled()) << "the cooldown is over";

  // Drops whatever the purchase and the cooldown raised, so that the next check sees the new pick
  // alone.
  raised.Take();
  At(DateTime::Utc(2025, 3, 1, 10, 45, 1));
  EXPECT_EQ(raised.Take(), std::vector<std::string>{"OfferGroups"});
  EXPECT_NE(shop->OfferGroups().at(0), group) << "a new pick is a new group model";
  EXPECT_NE(shop->OfferGroups().at(0)->Offers().at(0), tile);
}

TEST_F(ShopServicesTest, PricesShowTheirTextOrTheirDigitsAndWalletsFollow) {
  EXPECT_EQ(ProductOf("p1")->Price()->AmountText(), "150");
  EXPECT_EQ(ProductOf("gems_handful")->Price()->AmountText(), "$0.99");
  EXPECT_EQ(ProductOf("gems_handful")->ProductType(), ProductType::InAppCurrency);
  EXPECT_FALSE(ProductOf("nothing"));

  WalletModelParameters coins;
  coins.CurrencyId = "Coins";
  const auto wallet = std::dynamic_pointer_cast<CurrencyModel>(
      assets.Load<WalletService>("Wallet")->GetModel(&coins));
  EXPECT_EQ(wallet->Quantity(), 1000);
  EXPECT_EQ(Buy("p2"), Succeeded);
  economy.Backend.Settle();
  // The wallet model was fetched before the purchase and follows it: 1000 less the price of 150 is
  // 850.
  EXPECT_EQ(wallet->Quantity(), 850);
}

TEST_F(ShopServicesTest, AProductOfThreeVideosIsBoughtAtTheThirdAcrossARestart) {
  EXPECT_EQ(ProductOf("prize")->ProductType(), ProductType::RewardedVideo);
  EXPECT_EQ(Buy("prize"), PartialProgress);
  EXPECT_EQ(Buy("prize"), PartialProgress);
  economy.Start();
  ServicesRegistry::RegisterScope(economy.Scope());
  // Another asset name makes Load build a service for the new scope instead of returning the one
  // bound to the old scope. The progress of 2 therefore comes from stored data, and the third
  // video completes the price of 3.
  economyService = "EconomyAfterRestart";
  EXPECT_EQ(ProductOf("prize")->Product().PartialProgress, 2);
  EXPECT_EQ(Buy("prize"), Succeeded);
}

}  // namespace
}  // namespace tessary::quenby
