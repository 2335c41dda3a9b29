// The collection event in the whole game, as the server serves it: items of won games climb its
// ladder, each step pays once, and a restart pays nothing again.
#include "app/game/collection/collection_messages.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "main/support/game_flow_test.h"
#include "platform/core/events/message_bus.h"

namespace tessary {
namespace {

class CollectionEventJourneyTest : public GameFlowTest {
 protected:
  CollectionEventJourneyTest() {
    flags.Profile = "events";
    PatchSetting("CoreGameConfig", R"({"DisabledOnboardingIds": ["Meta"]})");
    PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  }
  int Amount(const char* currency) {
    return Service<ICurrencyModelProvider>().Get(currency)->GetAmount();
  }
};

// Steps of 10, 20 and 30 items: 35 items pay the first two steps and leave 5 of the third's 30.
TEST_F(CollectionEventJourneyTest, ItemsClimbTheLadderAndEachStepPaysOnceAcrossARestart) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionEventBadge"); }, 30s));
  const int coins = Amount("Coin");
  const int gems = Amount("Gem");
  Service<MessageBus>().Publish(CollectionMessage{"TilesPlayed", 35, 1});
  Service<ICollectionMessagesController>().AllocateCollectionMessages();
  Advance(1s);
  Snapshot("collection_event_items_flying");
  // The badge's bar shows the step being worked on while it counts, then slides away.
  ASSERT_TRUE(RunUntil([this] { return SeesText("5/30"); }, 30s));
  Advance(0.5s);
  Snapshot("collection_event_badge_5_of_30");
  Advance(5s);
  EXPECT_EQ(Amount("Coin"), coins + 50);
  EXPECT_EQ(Amount("Gem"), gems + 3);

  LaunchAndStartUp();
  Open();
  WaitForMenu();
  Advance(3s);
  CloseWhatIsOpen();
  Advance(5s);
  EXPECT_EQ(Amount("Coin"), coins + 50);
  EXPECT_EQ(Amount("Gem"), gems + 3);
  Tap("//CollectionEventBadge");
  Advance(2s);
  Snapshot("collection_event_after_restart");
  EXPECT_TRUE(SeesText("5/30"));
  EXPECT_EQ(Amount("Coin"), coins + 50);
  EXPECT_EQ(Amount("Gem"), gems + 3);
}

// The welcome that comes round after a game reads the ladder where the player stands: 35 items
// show 5 of the third step's 30, as the badge does, not the first step.
TEST_F(CollectionEventJourneyTest, TheScheduledWelcomeShowsTheStepOfTheCurrentScore) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionEventBadge"); }, 30s));
  Service<MessageBus>().Publish(CollectionMessage{"TilesPlayed", 35, 1});
  Service<ICollectionMessagesController>().AllocateCollectionMessages();
  ASSERT_TRUE(RunUntil([this] { return SeesText("5/30"); }, 30s));
  Advance(10s);
  // Lost games add no items; back home, one due popup comes up after each.
  const auto welcomed = [this] { return Sees("//MiniEventWelcomePopup_RiruduZido"); };
  for (int game = 0; game < 3 && !welcomed(); ++game) {
    CloseWhatIsOpen();
    OpenPreGame();
    Tap("//StartButton");
    WaitForPuzzle();
    End(10);
    Advance(3s);
    Tap("GoHomeButton");
    WaitForMenu();
    RunUntil(welcomed, 5s);
  }
  ASSERT_TRUE(welcomed());
  Advance(1s);
  Snapshot("collection_event_welcome_5_of_30");
  EXPECT_TRUE(SeesText("5/30"));
  EXPECT_FALSE(SeesText("0/10"));
}

}  // namespace
}  // namespace tessary
