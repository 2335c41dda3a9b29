// The shop's offer groups against the local server: schedules, picks, filters, cooldowns and the
// server's own offers.
#include "framework/quenby/shop/shop_system.h"

#include "economy/configuration.h"
#include "economy/support/economy_test.h"
#include "framework/quenby/assets/asset_system.h"
#include "framework/quenby/economy/economy_configurator.h"
#include "framework/quenby/random/random_provider.h"
#include "framework/quenby/support/system_rigs.h"
#include "framework/quenby/time/time_system.h"
#include "framework/quenby/tracking/tracking_vantor_integration.h"

namespace tessary::quenby {
namespace {

using Ids = std::vector<std::string>;

Ids IdsOf(const std::vector<ShopOffer>& offers) {
  Ids ids;
  for (const ShopOffer& offer : offers) ids.push_back(offer.OfferId);
  return ids;
}

// An empty list overlaps with nothing, so the tests check the size of a pick as well.
bool Overlap(const Ids& a, const Ids& b) {
  return std::ranges::any_of(a, [&](const auto& id) { return std::ranges::count(b, id) > 0; });
}

// Runs the shop system without the models above it. The constructor only prepares time, content
// and settings; each offer group in the settings exists for one or two tests, which name it by its
// id.
class ShopSystemTest : public EconomyTest {
 protected:
  ShopSystemTest() {
    rig.Backend.Time.Set(DateTime::Utc(2025, 3, 1, 10, 15, 40));
    rig.Backend.PatchSetting("QuenbyTrackingConfig", R"({"Enabled": false})");
    rig.Backend.Server().With([](server::Api& api) {
      api.Content().Patch("commerce/products.json", ParseJson(R"({
        "p1": {"price": {"Coin": 10}}, "p2": {"price": {"Coin": 10}},
        "p3": {"price": {"Coin": 10}}, "p4": {"price": {"Coin": 10}},
        "p5": {"price": {"Coin": 10}}})"));
      // The null entries take the stock offers out, so the server group lists exactly the two
      // defined here. An availableItems of 2 is a limit on purchases, while 0 means no limit.
      api.Content().Patch("commerce/offers.json", ParseJson(R"({
        "starter:1": null, "boosters:1": null, "coins:1": null, "weekend_chest:1": null,
        "hint_hoard:1": null,
        "twice:2": {"products": ["p1", "p2"], "availableItems": 2, "config": {"Ribbon": "new"}},
        "always:1": {"products": ["p3"], "availableItems": 0}})"));
    });
    rig.Backend.PatchSetting("QuenbyShopConfig", R"({"OfferGroups": [
      {"OfferGroupId": "rotating", "Schedule": "Minutes", "ScheduledDurationInMinutes": 90,
        "Selection": ["p1", "p2", "p3", "p4", "p5"], "Selector": {"Type": "Random", "Amount": 2}},
      {"OfferGroupId": "all_of_them", "Schedule": "Hourly",
        "Selection": ["p1", "p1", "p2", "p3"], "Selector": {"Amount": 5}},
      {"OfferGroupId": "daily", "Schedule": "Daily", "Selection": ["p4"],
        "Selector": {"Amount": 1}, "Cooldown": {"CooldownType": "Scheduled"}},
      {"OfferGroupId": "timed", "Selection": ["p5", "kit", "missing"],
        "Cooldown": {"CooldownType": "Timed", "CooldownSeconds": 3600}},
      {"OfferGroupId": "audiences", "Selection": ["p1", "p2", "p3"], "SelectionFilter": [
        {"Offer": "p1", "Filter": "Payer"}, {"Offer": "p2", "Filter": "NonPayer"},
        {"Offer": "p3", "Filter": "payer"}]},
      {"OfferGroupId": "server", "Schedule": "Server", "OfferType": "ServerOffer"},
      {"OfferGroupId": "broken", "Schedule": "7", "Selection": ["p1"],
        "Selector": {"Amount": 1}},
      {"OfferGroupId": "inventory", "OfferType": "InventoryItem", "Selection": ["p1"]}]})");
    rig.Configure = [](ContainerBuilder& builder) { RegisterShopSystems(builder); };
  }
  // The base has to set up first, because Shop resolves from the rig's container.
  void SetUp() override {
    EconomyTest::SetUp();
    Shop().OnOfferGroupExpired.Subscribe(owner, [this](std::string id) { expired.push_back(id); });
  }

  // Resolved on each call, so after a restart it reaches the new system. Subscriptions made on the
  // old one do not carry over.
  IShopSystem& Shop() { return rig.Get<IShopSystem>(); }
  Ids List(const std::string& group) { return IdsOf(Shop().ListOffersInGroup(group)); }
  // Waits until the purchase is complete, not just begun. The wait is set up after PurchaseProduct
  // returns, so it relies on completion arriving in a later step. A failed ASSERT leaves this
  // helper only, and the calling test goes on.
  void Buy(const std::string& product) {
    ASSERT_EQ(rig.Get<IEconomySystem>().PurchaseProduct(product), PurchaseResultStatus::Succeeded);
    Await(rig.Get<IEconomySystem>().OnCompletedPurchase.Next(owner));
  }
  // The frame after the change of clock gives the shop the chance to notice expired periods and
  // cooldowns.
  void SetTime(DateTime utc) {
    rig.Backend.Time.Set(utc);
    loop.RunFrame();
  }

  // Group ids in the order of their expiry events. They pile up over a test unless it clears them.
  Ids expired;
};

TEST_F(ShopSystemTest, AMinutesGroupRepicksAfterItsPeriodWithoutRepeatingTheLastPick) {
  const std::vector<ShopOffer> first = Shop().ListOffersInGroup("rotating");
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0].OfferId, first[1].OfferId);
  // The seconds of 10:15:40 are dropped before the 90 minutes are added, hence 11:45 sharp.
  EXPECT_EQ(first[0].RescheduleAt, DateTimeOffset(DateTime::Utc(2025, 3, 1, 11, 45)));

  rig.Start();
  // The restart made a new shop system, so the subscription from SetUp no longer hears it.
  Shop().OnOfferGroupExpired.Subscribe(owner, [this](std::string id) { expired.push_back(id); });
  SetTime(DateTime::Utc(2025, 3, 1, 11, 44, 59));
  EXPECT_EQ(List("rotating"), IdsOf(first)) << "the pick outlives a restart";
  EXPECT_TRUE(expired.empty());

  SetTime(DateTime::Utc(2025, 3, 1, 11, 45, 1));
  EXPECT_EQ(expired, Ids{"rotating"});
  const Ids second = List("rotating");
  EXPECT_EQ(second.size(), 2u);
  EXPECT_FALSE(Overlap(second, IdsOf(first)));

  // The second period runs from 11:45 to 13:15, and the boundary itself already brings a new pick.
  // Only the last pick is kept out: with two of five products barred, three remain, and two of
  // those were in the first pick, so the third must share at least one with it.
  SetTime(DateTime::Utc(2025, 3, 1, 13, 15));
  const Ids third = List("rotating");
  EXPECT_EQ(third.size(), 2u);
  EXPECT_FALSE(Overlap(third, second));
}

TEST_F(ShopSystemTest, AnAmountAsLargeAsThePoolTakesEveryDistinctIdEachPeriod) {
  // The selection names p1 twice and asks for five, yet three distinct ids are all there is.
  // Sorting makes the check independent of the pick's order.
  Ids ids = List("all_of_them");
  std::ranges::sort(ids);
  EXPECT_EQ(ids, (Ids{"p1", "p2", "p3"}));
  SetTime(DateTime::Utc(2025, 3, 1, 11, 0, 1));
  // Every id was in the last pick, so here the same three have to come back instead of an empty
  // list.
  EXPECT_EQ(List("all_of_them").size(), 3u);
}

TEST_F(ShopSystemTest, RescheduleTimesCarryIntoTheNextDayAndMonth) {
  // Calculates from the bare structs, without a server or a stored pick, so any date can be tried.
  const auto at = [](ScheduleType type, DateTime picked, int minutes = 0) {
    const OfferGroup group{.Schedule = EnumName(type), .ScheduledDurationInMinutes = minutes};
    return StoredSelection{.Timestamp = picked}.RescheduledTime(group);
  };
  EXPECT_EQ(at(ScheduleType::Daily, DateTime::Utc(2025, 1, 31, 23, 59, 30)),
            DateTimeOffset(DateTime::Utc(2025, 2, 1)));
  // February 2025 has 28 days, so the hour after 23:10 begins on 1 March.
  EXPECT_EQ(at(ScheduleType::Hourly, DateTime::Utc(2025, 2, 28, 23, 10)),
            DateTimeOffset(DateTime::Utc(2025, 3, 1)));
  EXPECT_EQ(at(ScheduleType::Minutes, DateTime::Utc(2025, 3, 1, 10, 15, 40), 90),
            DateTimeOffset(DateTime::Utc(2025, 3, 1, 11, 45)));
  // A permanent group has no next time, and asking for one throws instead of returning some far
  // date.
  EXPECT_THROW(at(ScheduleType::Permanent, DateTime::Utc(2025, 3, 1)),
               economy::ConfigurationException);

  // A try block instead of EXPECT_THROW, because the message has to name the bad value as well.
  try {
    List("broken");
    ADD_FAILURE() << "a schedule of 7 is no schedule";
  } catch (const economy::ConfigurationException& error) {
    EXPECT_STREQ(error.what(), "Invalid scheduling option: 7");
  }
  // An offer type that lists nothing here and a group that is not configured both give an empty
  // list, without throwing.
  EXPECT_TRUE(List("inventory").empty());
  EXPECT_TRUE(List("unknown").empty());
}

TEST_F(ShopSystemTest, ATimedCooldownHoldsTheOfferBackForItsSecondsAndOnlyBundlesAreBundles) {
  const std::vector<ShopOffer> offers = Shop().ListOffersInGroup("timed");
  ASSERT_EQ(IdsOf(offers), (Ids{"p5", "kit"})) << "a product that the catalogue lacks is left out";
  EXPECT_FALSE(offers[0].IsBundle());
  ASSERT_TRUE(offers[1].IsBundle());
  ASSERT_EQ(offers[1].BundledOffer->BundledOfferProducts.size(), 1u)
      << "kit's timed_wild_tile has no price, so the economy does not know it";
  EXPECT_EQ(offers[1].BundledOffer->BundledOfferProducts[0].Product.ProductId, "deposit_gem");
  EXPECT_EQ(offers[1].BundledOffer->BundledOfferProducts[0].Amount, 5);
  EXPECT_FALSE(offers[0].EnableAt);

  Buy("p5");
  EXPECT_EQ(expired, Ids{"timed"}) << "once per purchase";
  // The purchase log holds whole Unix seconds, so the expected end of the cooldown is reckoned
  // from the logged time and not from the test's clock.
  const DateTimeOffset bought =
      DateTimeOffset::FromUnixSeconds(rig.Get<IShopVantorIntegration>().GetPurchaseLog().at("p5"));
  EXPECT_EQ(Shop().ListOffersInGroup("timed")[0].EnableAt, bought + TimeSpan::FromHours(1));

  // Forgets the event of the purchase, so the next check counts only the one that the end of the
  // cooldown raises.
  expired.clear();
  SetTime((bought + TimeSpan::FromSeconds(3601)).UtcDateTime());
  EXPECT_EQ(expired, Ids{"timed"});
  EXPECT_FALSE(Shop().ListOffersInGroup("timed")[0].EnableAt);
}

TEST_F(ShopSystemTest, AScheduledCooldownHoldsABoughtOfferOnlyForTheRestOfItsPeriod) {
  ASSERT_EQ(List("daily"), Ids{"p4"});
  Buy("p4");
  const ShopOffer held = Shop().ListOffersInGroup("daily").at(0);
  // A scheduled cooldown ends with the period: bought on 1 March, the offer is back at midnight on
  // 2 March.
  EXPECT_EQ(held.EnableAt, DateTimeOffset(DateTime::Utc(2025, 3, 2)));

  SetTime(DateTime::Utc(2025, 3, 2, 0, 0, 1));
  const ShopOffer next = Shop().ListOffersInGroup("daily").at(0);
  EXPECT_EQ(next.RescheduleAt, DateTimeOffset(DateTime::Utc(2025, 3, 3)));
  EXPECT_FALSE(next.EnableAt) << "bought yesterday, so on sale again today";

  // Bought early in a period, before the group was next listed: still this period's purchase.
  SetTime(DateTime::Utc(2025, 3, 3, 0, 0, 30));
  Buy("p4");
  SetTime(DateTime::Utc(2025, 3, 3, 9, 0, 0));
  // The purchase at 00:00:30 comes before this listing at 09:00. It has to be measured against the
  // start of the day, since measuring it against the time of listing would put p4 back on sale.
  const ShopOffer early = Shop().ListOffersInGroup("daily").at(0);
  EXPECT_EQ(early.RescheduleAt, DateTimeOffset(DateTime::Utc(2025, 3, 4)));
  EXPECT_EQ(early.EnableAt, early.RescheduleAt) << "bought today, before today's listing";
}

TEST_F(ShopSystemTest, FiltersShowAnOfferOnlyToItsAudience) {
  // This player has not paid, so p2 shows and p1 does not. The filter of p3 is written in lower
  // case and holds nobody back: p3 is listed before and after the payment.
  EXPECT_EQ(List("audiences"), (Ids{"p2", "p3"}));
  Await(rig.Buy("gems_handful"));
  rig.Start();
  EXPECT_EQ(List("audiences"), (Ids{"p1", "p3"})) << "the server tags a player who paid";
}

TEST_F(ShopSystemTest, AServerOfferGoesOnceItsItemsAreBought) {
  EXPECT_EQ(List("server"), (Ids{"twice", "always"}));
  const ShopOffer offer = Shop().ListOffersInGroup("server").at(0);
  EXPECT_EQ(offer.Product.ProductId, "p1");
  EXPECT_EQ(ParseJson(offer.OfferConfigJson.value()), ParseJson(R"({"Ribbon": "new"})"));

  // Either product counts towards the limit of twice: p2 is the first of two purchases, and p1
  // below is the second. Buying p3 leaves always listed, because it has no limit.
  Buy("p2");
  Buy("p3");
  EXPECT_EQ(List("server"), (Ids{"twice", "always"}));
  Buy("p1");
  EXPECT_EQ(List("server"), Ids{"always"});
  const auto log = rig.Get<IShopVantorIntegration>().GetOfferLog();
  ASSERT_EQ(log.size(), 1u) << "an offer without a limit is never counted";
  EXPECT_EQ(log[0].CampaignKey, "twice:2");

  // The count is stored, so a restart does not bring the used up offer back.
  rig.Start();
  EXPECT_EQ(List("server"), Ids{"always"});
}

TEST_F(ShopSystemTest, TheOfferLogKeepsTheFiftyNewestCampaigns) {
  // Writes to the same log as the shop, so two entries for twice:2 use up its limit of 2 without
  // any purchase.
  ServerOfferHandler handler(rig.Get<IShopVantorIntegration>());
  handler.LogOfferPurchase("twice:2");
  handler.LogOfferPurchase("twice:2");
  EXPECT_EQ(List("server"), Ids{"always"});
  // Fifty other campaigns make twice:2 the fifty-first and oldest, so it is dropped. Its count
  // goes with it, and the offer is listed again.
  for (int i = 0; i < 50; ++i) handler.LogOfferPurchase(fmt::format("other:{}", i));
  EXPECT_FALSE(handler.GetLogEntry("twice:2"));
  EXPECT_EQ(List("server"), (Ids{"twice", "always"}));
}

}  // namespace
}  // namespace tessary::quenby
