// The shop's time-limited offers in the whole game: their popup and badge, buying them, and their
// end, as the server's commerce data brings them.
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "backend/services/commerce/i_commerce_methods.h"
#include "features/shop/offers/offer_badge_service.h"
#include "features/shop/offers/offer_popup_scheduler.h"
#include "features/shop/offers/offer_service.h"
#include "features/shop/offers/offer_system.h"
#include "foundation/motor/motor_events_provider.h"
#include "framework/quenby/time/time_system.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/terms/terms.h"

namespace tessary::shop {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kChest[] = "weekend_chest:1";

class OffersTest : public GameFlowTest {
 protected:
  OfferSystem& Offers() { return Service<OfferSystem>(); }
  std::vector<std::string> Badges() {
    std::vector<std::string> ids;
    for (const auto& data : quenby::DefaultService<OfferBadgeService>().InteractiveBadgesData())
      ids.push_back(data.Id);
    return ids;
  }
  std::vector<std::string> Available() {
    std::vector<std::string> keys;
    bool called = false;
    Offers().GetAvailableOffers([&](const std::vector<OfferSystem::Offer>& offers) {
      for (const auto& offer : offers) keys.push_back(offer.first.CampaignKey);
      called = true;
    });
    RunUntil([&] { return called; });
    return keys;
  }
  void BuyFromTheBadge() {
    Tap("//OfferChestBadge");
    Advance(2s);
    Tap("//Buy");
    Advance(4s);
  }
};

TEST_F(OffersTest, AnOfferComesAtItsLevelAndItsBadgeGoesWithItsLastItem) {
  OpenAsVeteran(4);
  EXPECT_THAT(Available(), IsEmpty());
  EXPECT_THAT(Badges(), IsEmpty());

  Progress().SetWonLevels(5);
  Advance(1s);
  EXPECT_THAT(Available(), ElementsAre(kChest));
  ASSERT_THAT(Badges(), ElementsAre(kChest));
  Snapshot("offer_badge");

  SetBalance("Coin", 2000);
  const int gems = Balance("Gem");
  Tap("//OfferChestBadge");
  Advance(2s);
  Snapshot("offer_popup");
  EXPECT_TRUE(SeesText("Lucky chest"));
  EXPECT_TRUE(SeesText("+60%"));
  EXPECT_TRUE(SeesText("2 left"));
  Tap("//Buy");
  Advance(0.5s);
  Snapshot("offer_bought");
  Advance(4s);
  EXPECT_FALSE(Sees("//OfferPopup"));
  EXPECT_EQ(Balance("Coin"), 1100);
  EXPECT_EQ(Balance("Gem"), gems + 40);
  EXPECT_EQ(Offers().AvailableItems(*Offers().GetOfferData(kChest)), 1);
  EXPECT_THAT(Badges(), ElementsAre(kChest));

  BuyFromTheBadge();
  EXPECT_EQ(Balance("Coin"), 200);
  EXPECT_THAT(Badges(), IsEmpty());
  EXPECT_THAT(Available(), IsEmpty());
  EXPECT_EQ(WalletDisagreement(), "");

  // The server counted both: after a restart there is nothing left to buy.
  Close();
  Launch();
  StartUp();
  Advance(3s);
  EXPECT_THAT(Available(), IsEmpty());
  // The analytics have no form for a bundle's many goods, and say so.
  EXPECT_THAT(log.Errors(), Each(HasSubstr("Economy tracking not yet support")));
}

TEST_F(OffersTest, AnUnaffordableOfferBuysNothingAndAnEndedOneIsWithdrawn) {
  OpenAsVeteran(9);
  ASSERT_THAT(Badges(), ElementsAre(kChest, "hint_hoard:1"));
  SetBalance("Coin", 100);
  BuyFromTheBadge();
  EXPECT_EQ(Balance("Coin"), 100);
  EXPECT_EQ(Offers().AvailableItems(*Offers().GetOfferData(kChest)), 2);

  // The hoard ends within a day, the chest within three. The wait for the end goes by the game's
  // frames; a clock that jumps ahead is seen when the game comes back to the front.
  Time().Jump(25h);
  Advance(2s);
  EXPECT_THAT(Badges(), ElementsAre(kChest, "hint_hoard:1"));
  Service<IMotorEventsProvider>().OnApplicationPauseChanged.Raise(false);
  Advance(1s);
  EXPECT_THAT(Badges(), ElementsAre(kChest));
  EXPECT_THAT(Available(), ElementsAre(kChest));
  // A win asks for the offers again, and an ended one stays away.
  Progress().SetWonLevels(10);
  Advance(2s);
  EXPECT_THAT(Badges(), ElementsAre(kChest));
}

// The popups and the badges both ask before the offers have loaded: each is answered once they
// have, and nobody after the system has gone.
TEST_F(OffersTest, EveryCallerWaitingForTheOffersIsAnswered) {
  OpenAsVeteran(9);
  auto& commerce = Service<vantor::ICommerceMethods>();
  OfferSystem early(commerce, Service<quenby::ITimeSystem>(), Service<economy::IPurchasingApi>(),
                    Service<IMotorEventsProvider>(), Service<ITransactionController>(),
                    Service<CoreMetaProgressionUserStateModel>());
  std::vector<std::string> answers;
  const auto ask = [&](std::string who) {
    early.GetAvailableOffers([&answers, who](const std::vector<OfferSystem::Offer>& offers) {
      answers.push_back(who + " " + std::to_string(offers.size()));
    });
  };
  ask("popups");
  ask("badges");
  Advance(1s);
  EXPECT_THAT(answers, IsEmpty());
  commerce.OnCommerceDataUpdated.Raise();
  Advance(1s);
  EXPECT_THAT(answers, ElementsAre("popups 2", "badges 2"));

  early.Dispose();
  ask("late");
  Advance(1s);
  EXPECT_THAT(answers, ElementsAre("popups 2", "badges 2"));
}

TEST_F(OffersTest, TheOfferReadsInSpanishOnATablet) {
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(9);
  Terms::Current().SetLanguage("es");
  Tap("//OfferChestBadge");
  Advance(2s);
  Snapshot("offer_popup_tablet_es");
  EXPECT_TRUE(SeesText("Cofre de la suerte"));
  EXPECT_TRUE(SeesText("Quedan 2"));
}

TEST_F(OffersTest, EachDismissalOfTheOfferPopupPutsItOffLonger) {
  OpenAsVeteran(5);
  const OfferConfig& config = *Offers().GetOfferConfig(kChest);
  OfferScheduledPopup data = config.ScheduledPopupData;
  data.Id = "weekend_chest";
  data.CampaignKey = kChest;
  auto& userState = Service<PopupSchedulerUserStateModel>();
  OfferPopupScheduler scheduler({}, data, Offers(), userState,
                                Service<CoreMetaProgressionUserStateModel>(),
                                Service<PopupSchedulerApplicationSetting>());
  std::vector<double> hours;
  for (int i = 0; i < 3; ++i) {
    scheduler.OnDismissal().Forget();
    const TimeSpan wait =
        userState.GetPopup("weekend_chest")->DisplayAtTime - TimeUtility::GetCurrentServerTime();
    hours.push_back(std::round(wait.TotalHours() * 10) / 10);
  }
  EXPECT_THAT(hours, ElementsAre(1.5, 4, 7.5));
}

}  // namespace
}  // namespace tessary::shop
