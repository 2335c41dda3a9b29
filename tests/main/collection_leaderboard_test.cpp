// The collection leaderboard in the whole game, as the server serves it: the first items join it,
// and the standings rank the player among the bots.
#include "app/game/collection/collection_messages.h"
#include "main/support/game_flow_test.h"
#include "platform/core/events/message_bus.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

class CollectionLeaderboardJourneyTest : public GameFlowTest {
 protected:
  CollectionLeaderboardJourneyTest() {
    flags.Profile = "events";
    PatchSetting("CoreGameConfig", R"({"DisabledOnboardingIds": ["Meta"]})");
    PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  }
  void CloseWhatIsOpen() {
    for (int i = 0; i < 5 && Sees("//Layers/*/Frame/CloseButton"); ++i) {
      Tap("//Layers/*/Frame/CloseButton");
      Advance(2s);
    }
  }
};

// The first items register the player, who then stands among the bots with their own names and
// avatars; the standings close again from their close button.
TEST_F(CollectionLeaderboardJourneyTest, TheFirstItemsJoinAndTheStandingsCloseAgain) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionLeaderboardBadge"); }, 30s));
  Service<MessageBus>().Publish(CollectionMessage{"MultipliersValueUsed", 60, 1});
  Service<ICollectionMessagesController>().AllocateCollectionMessages();
  Advance(5s);
  if (!Sees("//LeaderboardCollectionView")) {
    Tap("//CollectionLeaderboardBadge");
    Advance(2s);
  }
  Snapshot("collection_leaderboard_joined");
  EXPECT_TRUE(SeesText(Terms::Current().Translate("general_you")));
  EXPECT_TRUE(SeesText("60"));
  Tap("//LeaderboardCollectionView/Frame/CloseButton");
  WaitUntilGone("//LeaderboardCollectionView");
  EXPECT_TRUE(Sees("//CollectionLeaderboardBadge"));
}

}  // namespace
}  // namespace tessary
