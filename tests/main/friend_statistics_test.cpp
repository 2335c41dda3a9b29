// A friend's statistics card from the top list: the figures, or the note that they could not be
// read with the button that asks again.
#include "backend/services/user/i_user_methods.h"
#include "features/social/friends/tessary_friends_service.h"
#include "framework/quenby/navigation/navigation_system.h"
#include "main/support/game_flow_test.h"
#include "server/local_server.h"

namespace tessary {
namespace {

class FriendStatisticsTest : public GameFlowTest {
 protected:
  FriendStatisticsTest() { PatchSetting("ThemedGames", R"({"Enabled": false})"); }

  // The model carries only an id and a name, so the card has to read the figures itself. The
  // adding is not awaited; the caller advances the clock.
  void OpenCardOf(std::int64_t userId) {
    auto model = std::make_shared<social::TessaryToplistFriendModel>();
    model->UserId = userId;
    model->DisplayName = "Kofi";
    AssetCatalog& assets = AssetCatalog::Current();
    Service<quenby::INavigationSystem>()
        .AddScreenLayer(
            assets.LoadTemplate("FriendStatisticsLayer").RequireComponent<quenby::ScreenLayer>(),
            assets.Load<quenby::ScreenIdentity>("MainScreen").get(), model)
        .Forget();
  }
};

TEST_F(FriendStatisticsTest, ACardThatCannotReadItsFiguresSaysSoAndAsksAgain) {
  OpenAsVeteran(7);
  // Scripted after the start, so only later requests meet it, and kAlways keeps it in force for
  // repeated ones until ClearFaults.
  Server().Script({.UriPrefix = "statistic/getStatistics", .Times = server::FaultScript::kAlways});
  OpenCardOf(Service<vantor::IUserMethods>().GetUserId());
  Advance(30s);
  EXPECT_FALSE(Sees("FriendStatisticsLayer//Card/Loading")) << "the spinner has ended";
  EXPECT_FALSE(Sees("FriendStatisticsLayer//Card/Rows"));
  EXPECT_EQ(TextOf("FriendStatisticsLayer//Card/ReadFailed/Message"),
            "The statistics could not be read.");

  // Cleared before the tap, or the second read would meet the same fault.
  Server().ClearFaults();
  Tap("FriendStatisticsLayer//Card/ReadFailed/Retry");
  // Checked before the wait below: the note goes when the button is tapped.
  EXPECT_FALSE(Sees("FriendStatisticsLayer//Card/ReadFailed"));
  Advance(5s);
  EXPECT_FALSE(Sees("FriendStatisticsLayer//Card/Loading"));
  EXPECT_FALSE(Sees("FriendStatisticsLayer//Card/ReadFailed"));
  // A card with neither spinner nor note could still be empty, so a row of figures has to show.
  EXPECT_TRUE(Sees("FriendStatisticsLayer//Card/Rows/Record"));
}

}  // namespace
}  // namespace tessary
