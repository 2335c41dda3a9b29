// The rate-us popup after a game: who sees it, what a rating or a close leaves behind.
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "features/social/rate_us/rate_us_controller.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/review/review_manager.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs with a rate-us schedule of its own: the settings and content are patched in the
// constructor, before a test opens the game, so the waits and the star limit below are known
// numbers.
class RateUsTest : public GameFlowTest {
 protected:
  RateUsTest() {
    PatchSetting("ThemedGames", R"({"Enabled": false})");
    PatchSetting("RateUsPopupConfig", R"({"MinimumStarsToShowNativeRating": 4,
        "ScheduledPopupData": {"Id": "RateUs", "Enabled": true, "ShowOnBoot": true,
          "MinLevel": 0, "BackOffMultiplier": 1.5, "BackOffTime": "01:00:00",
          "BackOffResetInterval": "3.00:00:00", "Priority": 100}})");
    // Its rivals for the player's attention stay away.
    PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  }

  // Opens the game and clears the popups that greet the player, one at a time, since closing one
  // may uncover the next. A second call within a test opens the game again, which shows what has
  // been stored.
  void Start() {
    OpenAsVeteran(7);
    while (Sees("Popup//CloseButton")) {
      Tap("Popup//CloseButton");
      Advance(2s);
    }
  }

  // Whether the popup shows on the way home from a game of that score against 40.
  bool ShownAfter(int score) {
    // Balances are set afresh for each game, so neither the cost nor the winnings of an earlier
    // one can decide whether the next can start.
    for (const char* currency : {"Coin", "Gem", "FreeTicket"}) SetBalance(currency, 500);
    OpenPreGame();
    if (Sees("StartButton")) Tap("StartButton");
    WaitForPuzzle();
    // Against 40, the tests use 52 for a win and 12 for a loss.
    Finish(score);
    Tap("GoHomeButton");
    WaitForMenu();
    // The popup comes some time after the menu, so a check made at once could miss it.
    Advance(3s);
    return Sees("RateUsPopup");
  }

  // Collects what the popup reported, in order: the star count as text, such as "3", or "quit" for
  // a close.
  std::vector<std::string> Ratings() {
    std::vector<std::string> values;
    for (const auto& variables : events->Named("gui_interaction")) {
      if (variables.at("gui_screen").value_or("") == "rate_us_popup")
        values.push_back(variables.at("gui_value").value_or(""));
    }
    return values;
  }

  // A first win shows the popup; `stars` is tapped, and the popup never comes back.
  void RateWith(int stars) {
    Start();
    ASSERT_TRUE(Service<social::RateUsController>().IsRegistered());
    ASSERT_TRUE(ShownAfter(52));
    EXPECT_EQ(Record().RateUsTimesOpened(), 1);
    Snapshot("rate_us_popup");
    Tap("RateUsPopup//Star" + std::to_string(stars));
    Advance(2s);
    EXPECT_FALSE(Sees("RateUsPopup"));
    EXPECT_TRUE(Record().IsRateUsDone());
    // The limit is the patched MinimumStarsToShowNativeRating of 4: three stars give no sheet and
    // no launched flow, four give the sheet and exactly one flow.
    EXPECT_EQ(Sees("StoreReviewSheet"), stars >= 4);
    EXPECT_EQ(Reviews().LaunchedFlows(), stars >= 4 ? 1 : 0);
    if (stars >= 4) {
      EXPECT_TRUE(SeesText(Terms::Current().Translate("store_review_title")));
      Snapshot("store_review_sheet");
      Tap("StoreReviewSheet//BackToGame");
      Advance(1s);
      EXPECT_FALSE(Sees("StoreReviewSheet"));
    }
    EXPECT_THAT(Ratings(), ElementsAre(std::to_string(stars)));
    EXPECT_FALSE(ShownAfter(52));

    // Opening the game again proves that the rating was stored and not merely remembered by the
    // running session.
    Start();
    EXPECT_TRUE(Record().IsRateUsDone());
    EXPECT_FALSE(ShownAfter(52));
    EXPECT_FALSE(Service<PopupSchedulerUserStateModel>().GetPopup("RateUs").value().ShouldDisplay);
    EXPECT_THAT(log.Errors(), ElementsAre());
  }

  ApplicationUserStateModel& Record() { return Service<ApplicationUserStateModel>(); }
  ReviewManager& Reviews() { return Service<ReviewManager>(); }
};

// Three and four are the two sides of the limit.
TEST_F(RateUsTest, ThreeStarsOnlyRecordTheRating) { RateWith(3); }
TEST_F(RateUsTest, FourStarsAlsoOpenTheStoreReview) { RateWith(4); }

TEST_F(RateUsTest, ThePopupAndTheReviewSheetReadInSpanishOnATablet) {
  flags.Window = IVec2(1536, 2048);
  Start();
  Terms::Current().SetLanguage("es");
  ASSERT_TRUE(ShownAfter(52));
  EXPECT_TRUE(SeesText("¿Te gusta Tessary?"));
  Snapshot("rate_us_popup_tablet_es");
  Tap("RateUsPopup//Star5");
  // Two stages follow the tap: the thanks are pictured after one second, the store sheet after
  // another.
  Advance(1s);
  Snapshot("rate_us_thanks_tablet_es");
  Advance(1s);
  EXPECT_TRUE(SeesText("Valorar: aquí no hay tienda"));
  Snapshot("store_review_tablet_es");
}

TEST_F(RateUsTest, ALostGameNeverShowsItAndEachCloseWaitsLonger) {
  Start();
  // The lost game comes first, while no wait is running yet, so the score alone can keep the popup
  // away.
  EXPECT_FALSE(ShownAfter(12));
  ASSERT_TRUE(ShownAfter(52));
  Tap("RateUsPopup//CloseButton");
  Advance(1s);
  EXPECT_FALSE(Sees("RateUsPopup"));
  EXPECT_FALSE(Record().IsRateUsDone());
  EXPECT_THAT(Ratings(), ElementsAre("quit"));
  // Reads the popup's record anew on each call, since every close moves DisplayAtTime.
  const auto hoursLeft = [this] {
    const auto popup = Service<PopupSchedulerUserStateModel>().GetPopup("RateUs").value();
    return (popup.DisplayAtTime - TimeUtility::GetCurrentServerTime()).TotalHours();
  };
  const double first = hoursLeft();
  // The first wait is set to one hour; the margin allows for the time that passes after the close.
  EXPECT_GT(first, 0.9);
  EXPECT_FALSE(ShownAfter(52));

  // Jumps just past the end of the first wait, far short of the three days after which
  // BackOffResetInterval applies.
  Time().Jump(TimeSpan::FromHours(first + 0.1));
  ASSERT_TRUE(ShownAfter(52));
  Tap("RateUsPopup//CloseButton");
  Advance(1s);
  // The multiplier of 1.5 must lengthen the wait by more than the margin: if the first was 1 hour,
  // the second has to exceed 1.1.
  EXPECT_GT(hoursLeft(), first + 0.1);
  // Two closes count as two dismissals; the games after which nothing showed add none.
  EXPECT_EQ(Service<PopupSchedulerUserStateModel>().GetPopup("RateUs")->TimesDismissed, 2);
}

TEST_F(RateUsTest, AStoreThatFailsIsReportedAndTheRatingStillCounts) {
  Start();
  // Makes the review request fail, so the rating is saved although no flow is launched, and the
  // failure appears as a single error in the log.
  Reviews().RequestFails = ReviewErrorCode::NoStore;
  ASSERT_TRUE(ShownAfter(52));
  Tap("RateUsPopup//Star5");
  Advance(2s);
  EXPECT_TRUE(Record().IsRateUsDone());
  EXPECT_FALSE(Sees("StoreReviewSheet"));
  EXPECT_EQ(Reviews().LaunchedFlows(), 0);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("NoStore")));
}

// The shipped schedule: with the popups of higher priority each answered by their close buttons
// and backed off, rate-us comes round after a won game within the player's first day of play.
class RateUsInTheShippedContentTest : public GameFlowTest {
 protected:
  RateUsInTheShippedContentTest() { PatchSetting("ThemedGames", R"({"Enabled": false})"); }

  void CloseWhatIsOpen() {
    // Stops at the rate-us popup, which must stay open for the test to see it. The limit of five
    // keeps a popup that will not close from holding the loop forever.
    for (int i = 0; i < 5 && Sees("//Layers//CloseButton") && !Sees("RateUsPopup"); ++i) {
      Tap("//Layers//CloseButton");
      Advance(2s);
    }
  }

  void WinAGame() {
    for (const char* currency : {"Coin", "Gem", "FreeTicket"}) SetBalance(currency, 500);
    // Drops any game still in progress, so that the pre-game screen leads to a new one.
    Progress().ClearCurrentGame();
    OpenPreGame();
    if (Sees("StartButton")) Tap("StartButton");
    WaitForPuzzle();
    Finish(52);
    Tap("GoHomeButton");
    Advance(6s);
    // An advert may stand between the game and the menu, and it has to go before the menu can be
    // waited for.
    if (Sees("//TestAdvert//Close")) Tap("//TestAdvert//Close");
    WaitForMenu();
    Advance(3s);
    // The weekly wheel's free spin has no close button.
    if (Sees("SpinnersView")) {
      // Spinning is the way out of this view, and the long wait lets the wheel come to rest.
      Tap("SpinButton");
      Advance(15s);
    }
  }
};

TEST_F(RateUsInTheShippedContentTest, ComesRoundOnceTheOtherPopupsHaveBackedOff) {
  OpenAsVeteran(15);
  CloseWhatIsOpen();
  bool shown = false;
  // Each round moves the clock three hours before its win, which gives the waits time to run out.
  // Ten rounds bound the search, and the loop ends as soon as the popup is seen.
  for (int game = 0; game < 10 && !shown; ++game) {
    CloseWhatIsOpen();
    Time().Jump(TimeSpan::FromHours(3));
    WinAGame();
    shown = RunUntil([this] { return Sees("RateUsPopup"); }, 3s);
  }
  ASSERT_TRUE(shown);
  Snapshot("rate_us_in_the_first_day");
  auto& popups = Service<PopupSchedulerUserStateModel>();
  // One dismissal each shows that both popups had their turn and were backed off, rather than
  // never having appeared.
  for (const char* id : {"RewardedInvites", "FriendArcade"}) {
    const auto popup = popups.GetPopup(id);
    ASSERT_TRUE(popup) << id;
    EXPECT_EQ(popup->TimesDismissed, 1) << id;
  }
  EXPECT_THAT(log.Errors(), ElementsAre());
}

}  // namespace
}  // namespace tessary
