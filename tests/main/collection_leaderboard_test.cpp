// The collection leaderboard in the whole game, as the server serves it: the first items join it,
// and the standings rank the player among the bots.
#include "app/game/collection/collection_messages.h"
#include "competitions/competitions_api.h"
#include "competitions/core/leaderboard.h"
#include "main/support/game_flow_test.h"
#include "platform/core/events/message_bus.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary {
namespace {

class CollectionLeaderboardJourneyTest : public GameFlowTest {
 protected:
  CollectionLeaderboardJourneyTest() {
    flags.Profile = "events";
    PatchSetting("CoreGameConfig", R"({"DisabledOnboardingIds": ["Meta"]})");
    PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  }
  competitions::CompetitionPtr Joined() {
    for (const auto& competition : Service<competitions::ICompetitionsApi>().Competitions().All()) {
      if (competition->Definition().GameType == "CollectionLeaderboard" &&
          competition->RegistrationStatus() == competitions::RegistrationStatus::Registered)
        return competition;
    }
    return nullptr;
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

// Among thirty, the player's row stays pinned to the list's foot while it is out of sight, and no
// row lies under it; a tap on it brings the player's own row into view and takes the pin away.
TEST_F(CollectionLeaderboardJourneyTest, ThePinnedRowCoversNoRowAndBringsThePlayerIntoView) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionLeaderboardBadge"); }, 30s));
  Service<MessageBus>().Publish(CollectionMessage{"MultipliersValueUsed", 60, 1});
  Service<ICollectionMessagesController>().AllocateCollectionMessages();
  Advance(5s);
  CloseWhatIsOpen();
  const auto competition = Joined();
  ASSERT_TRUE(competition);
  // Nineteen rivals above the player's 60, ten below: the player is 20th.
  std::vector<competitions::ParticipantPtr> participants{competition->Player()};
  for (int i = 0; i < 29; ++i) {
    participants.push_back(std::make_shared<competitions::UserParticipant>(
        competitions::Score{.Value = i < 19 ? 2000 - 50 * i : 50 - i},
        competitions::UserData{.UserId = 900 + i, .Username = fmt::format("Rival{}", i)},
        competitions::UserParticipantState{.IsRegistered = true}));
  }
  competition->SetLeaderboard(competitions::LeaderboardUtilities::CreateLeaderboard(
      participants, competition->Definition().LeaderboardRewards, competition->Definition().Type));

  for (const auto& window : {Vec2{540, 1080}, Vec2{1536, 2048}}) {
    Screen::Resize(window);
    Advance(0.5s);
    Tap("//CollectionLeaderboardBadge");
    ASSERT_TRUE(RunUntil([this] { return Sees("//LeaderboardCollectionView//PinnedRow"); }, 10s));
    Advance(1s);
    // What the list shows of its rows, which it clips to its own edges.
    const auto shownOverlap = [this](const Rect& pin) {
      const Rect list = Find("//LeaderboardCollectionView//Standings").Area;
      float overlap = 0;
      for (const auto& row : Find(By::Path, "//LeaderboardCollectionView//Standings/Rows/*")) {
        overlap = std::max(overlap, row.Area.Intersection(list).Intersection(pin).Height());
      }
      return overlap;
    };
    const Rect pinned = Find("//LeaderboardCollectionView//PinnedRow").Area;
    ASSERT_GE(Find(By::Path, "//LeaderboardCollectionView//Standings/Rows/*").size(), 5u);
    EXPECT_LT(shownOverlap(pinned), 1);
    Snapshot(window.x < 1000 ? "collection_leaderboard_pinned"
                             : "collection_leaderboard_pinned_tablet");

    Tap("//LeaderboardCollectionView//PinnedRow");
    Advance(1.5s);
    EXPECT_FALSE(Sees("//LeaderboardCollectionView//PinnedRow"));
    const auto you = Find(By::Text, Terms::Current().Translate("general_you"));
    ASSERT_EQ(you.size(), 1u);
    const Rect list = Find("//LeaderboardCollectionView//Standings").Area;
    EXPECT_GE(you.front().Area.Intersection(list).Height(), you.front().Area.Height() - 1);

    // Scrolled past the player, the pin moves to the top, again over no row.
    Find("//LeaderboardCollectionView//Standings")
        .Object->GetComponent<ScrollView>()
        ->SetFraction(1);
    Advance(1s);
    ASSERT_TRUE(Sees("//LeaderboardCollectionView//PinnedRow"));
    const Rect top = Find("//LeaderboardCollectionView//PinnedRow").Area;
    EXPECT_LT(top.Center().y, list.Center().y) << "the pin stands at the list's top";
    EXPECT_LT(shownOverlap(top), 1);
    if (window.x < 1000) Snapshot("collection_leaderboard_pinned_top");
    Tap("//LeaderboardCollectionView/Frame/CloseButton");
    WaitUntilGone("//LeaderboardCollectionView");
  }
  Screen::Resize(Screen::kDefaultSize);
}

// After the end the badge opens the standings with their claim; the claim opens the suitcase, pays
// the player's bracket once and takes the badge away; a restart pays nothing again.
TEST_F(CollectionLeaderboardJourneyTest, AfterTheEndTheClaimPaysOnceAndTakesTheBadgeAway) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionLeaderboardBadge"); }, 30s));
  Service<MessageBus>().Publish(CollectionMessage{"MultipliersValueUsed", 100000, 1});
  Service<ICollectionMessagesController>().AllocateCollectionMessages();
  Advance(5s);
  CloseWhatIsOpen();

  std::optional<DateTime> end;
  for (const auto& competition : Service<competitions::ICompetitionsApi>().Competitions().All()) {
    if (competition->Definition().GameType == "CollectionLeaderboard" &&
        competition->RegistrationStatus() == competitions::RegistrationStatus::Registered)
      end = competition->Definition().EndTimeUtc;
  }
  ASSERT_TRUE(end);
  Time().Set(*end + TimeSpan::FromHours(1));
  Advance(10s);
  CloseWhatIsOpen();
  const int coins = Balance("Coin"), gems = Balance("Gem");
  Snapshot("collection_leaderboard_after_end");

  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionLeaderboardBadge"); }, 30s));
  // The next run's badge may stand beside the ended one's.
  const std::size_t badges = Find(By::Path, "//CollectionLeaderboardBadge").size();
  Tap("//CollectionLeaderboardBadge");
  ASSERT_TRUE(RunUntil([this] { return Sees("//LeaderboardCollectionView//ClaimButton"); }, 10s));
  Snapshot("collection_leaderboard_claim_in_game");
  Tap("//LeaderboardCollectionView//ClaimButton");
  Advance(3s);
  CloseWhatIsOpen();
  Advance(5s);
  EXPECT_EQ(Balance("Coin"), coins + 500);
  EXPECT_EQ(Balance("Gem"), gems + 20);
  EXPECT_EQ(Find(By::Path, "//CollectionLeaderboardBadge").size(), badges - 1);
  Snapshot("collection_leaderboard_claimed");

  Close();
  Launch();
  Time().Set(*end + TimeSpan::FromHours(1));
  ASSERT_TRUE(StartUp());
  Advance(10s);
  CloseWhatIsOpen();
  EXPECT_EQ(Balance("Coin"), coins + 500);
  EXPECT_EQ(Balance("Gem"), gems + 20);
}

}  // namespace
}  // namespace tessary
