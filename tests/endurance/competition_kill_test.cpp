// The game is killed at a chosen moment of an event's payout and started again on the same data:
// the collection event's ladder step, the collection leaderboard's suitcase claimed after the end
// and the letter blocker's grand prize. After the restart each prize is paid exactly once, as the
// event's own record says, nothing reached is left unpaid, and the wallet agrees with the server.
#include "app/game/collection/collection_messages.h"
#include "competitions/competitions_api.h"
#include "endurance/expected_errors.h"
#include "endurance/payout_kill_test.h"
#include "features/live_events/collection/collection_event_player_state.h"
#include "features/live_events/competitions/competition_badge_controller.h"
#include "features/live_events/letter_blocker/letter_blocker_player_state.h"
#include "platform/core/events/message_bus.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"

namespace tessary {
namespace {

class EventKillTest : public PayoutKillTest {
 protected:
  EventKillTest() {
    flags.Profile = "events";
    // Only the events' own popups come up.
    PatchContent("commerce/offers.json", R"({"weekend_chest:1": null})");
  }

  competitions::CompetitionPtr Competition(std::string_view gameType) {
    for (const auto& competition : Service<competitions::ICompetitionsApi>().Competitions().All())
      if (competition->Definition().GameType == gameType) return competition;
    return nullptr;
  }
  template <class T>
  T StateOf(std::string_view gameType) {
    return TessaryCompetition::ReadPlayerState<T>(Competition(gameType));
  }
};

// Steps of 10, 20 and 30 items more pay 50 coins, 3 gems and 200 coins; 35 items reach the first
// two.
class CollectionStepKillTest : public EventKillTest {};

TEST_P(CollectionStepKillTest, EachReachedStepIsPaidOnceWithItsRecord) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  ASSERT_TRUE(RunUntil([this] { return Sees("//CollectionEventBadge"); }, 30s));
  const int coins = Balance("Coin"), gems = Balance("Gem");
  Close();

  const std::optional<int> moment = Moment(600);
  SCOPED_TRACE(Describe(moment, "the items"));
  ASSERT_TRUE(ActAndGetKilled(
      [this] {
        Open();
        WaitForMenu();
        CloseWhatIsOpen();
        if (!RunUntil([this] { return Sees("//CollectionEventBadge"); }, 30s))
          throw std::runtime_error("No badge of the collection event");
        Service<MessageBus>().Publish(CollectionMessage{"TilesPlayed", 35, 1});
        Service<ICollectionMessagesController>().AllocateCollectionMessages();
      },
      moment));

  Open();
  WaitForMenu();
  Advance(3s);
  CloseWhatIsOpen();
  Advance(5s);
  ExpectAgreement();
  const competitions::CompetitionPtr event = Competition("CollectionEvent");
  ASSERT_TRUE(event);
  const std::int64_t score = event->Player()->GetScore();
  const int step = StateOf<CollectionEventPlayerState>("CollectionEvent").NextRewardStep;
  EXPECT_TRUE(score == 0 || score == 35) << "the items came in part: " << score;
  EXPECT_EQ(step, (score >= 10) + (score >= 30) + (score >= 60)) << "a reached step is unpaid";
  EXPECT_EQ(Balance("Coin"), coins + (step >= 1 ? 50 : 0));
  EXPECT_EQ(Balance("Gem"), gems + (step >= 2 ? 3 : 0));
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, CollectionStepKillTest, testing::Range(1, PayoutKillSeeds() + 1));

// The leaderboard's first place pays 500 coins and 20 gems from its suitcase after the end.
class SuitcaseKillTest : public EventKillTest {
 protected:
  void OpenAfterTheEnd() {
    Launch();
    Time().Set(*_end + TimeSpan::FromHours(1));
    if (!StartUp()) throw std::runtime_error("The game did not start up");
    Advance(10s);
    CloseWhatIsOpen();
  }
  // Opens each badge of the leaderboard in turn, and claims where one offers its claim.
  bool ClaimIfOffered() {
    if (!RunUntil([this] { return Sees("//CollectionLeaderboardBadge"); }, 10s)) return false;
    for (const FoundObject& badge : Find(By::Path, "//CollectionLeaderboardBadge")) {
      Tap(badge.Area.PointAt({0.5f, 0.5f}));
      if (RunUntil([this] { return Sees("//LeaderboardCollectionView//ClaimButton"); }, 5s)) {
        Tap("//LeaderboardCollectionView//ClaimButton");
        return true;
      }
      CloseWhatIsOpen();
    }
    return false;
  }

  std::optional<DateTime> _end;
};

TEST_P(SuitcaseKillTest, TheSuitcaseIsPaidOnceAndThenOffersNoClaim) {
  ASSERT_TRUE(JoinTheCollectionLeaderboard(100000));
  CloseWhatIsOpen();
  const competitions::CompetitionPtr joined = Registered("CollectionLeaderboard");
  ASSERT_TRUE(joined);
  _end = joined->Definition().EndTimeUtc;
  const int coins = Balance("Coin"), gems = Balance("Gem");
  Close();

  const std::optional<int> moment = Moment(500);
  SCOPED_TRACE(Describe(moment, "the claim"));
  ASSERT_TRUE(ActAndGetKilled(
      [this] {
        OpenAfterTheEnd();
        if (!ClaimIfOffered()) throw std::runtime_error("No claim after the end");
      },
      moment));

  // What the killed claim did not pay, the claim that it leaves pays; nothing pays twice.
  OpenAfterTheEnd();
  ExpectAgreement();
  const bool paid = Balance("Coin") == coins + 500;
  if (!paid) {
    EXPECT_EQ(Balance("Coin"), coins);
    EXPECT_EQ(Balance("Gem"), gems);
  }
  if (ClaimIfOffered()) {
    EXPECT_FALSE(paid) << "a paid suitcase offered its claim again";
    Advance(3s);
    CloseWhatIsOpen();
    Advance(5s);
  }
  EXPECT_EQ(Balance("Coin"), coins + 500);
  EXPECT_EQ(Balance("Gem"), gems + 20);

  OpenAfterTheEnd();
  ExpectAgreement();
  EXPECT_FALSE(ClaimIfOffered());
  EXPECT_EQ(Balance("Coin"), coins + 500);
  EXPECT_EQ(Balance("Gem"), gems + 20);
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SuitcaseKillTest, testing::Range(1, PayoutKillSeeds() + 1));

// Five wins in a row pay the grand prize of 50 gems (and 500 coins) as the path shows the last.
class GrandPrizeKillTest : public EventKillTest {
 protected:
  // The letter blocker alone, so that the wins pay no other event's gems.
  GrandPrizeKillTest() { RunOnlyTheEventsOf("Letterblocker"); }
  void Play(int score) {
    OpenPreGame();
    Tap("//StartButton");
    WaitForPuzzle();
    Finish(score);
    Tap("GoHomeButton");
  }
  LetterBlockerCompetitionPlayerState State() {
    return StateOf<LetterBlockerCompetitionPlayerState>("Letterblocker");
  }
};

TEST_P(GrandPrizeKillTest, TheGrandPrizeIsPaidOnceWithItsRecord) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  Progress().ClearCurrentGame();
  Service<CompetitionBadgeController>().UpdateBadgeList();
  ASSERT_TRUE(RunUntil([this] { return Sees("//LetterblockerBadge"); }, 30s));
  Advance(1s);
  Tap("//LetterblockerBadge");
  Advance(2s);
  Tap("//StartButton");
  Advance(3s);
  Tap("//LetterBlockerProgressionView//CloseButton");
  Advance(2s);
  for (int win = 1; win <= 4; ++win) {
    Play(60);
    WaitForMenu();
    ASSERT_TRUE(RunUntil([&] { return SeesText(fmt::format("{}/5", win)); }, 30s))
        << Snapshot(fmt::format("grand_prize_win_{}", win));
    Advance(3s);
    CloseWhatIsOpen();
  }
  const int coins = Balance("Coin");
  const std::string id = Competition("Letterblocker")->Definition().Id;
  Close();

  const std::optional<int> moment = Moment(1500);
  SCOPED_TRACE(Describe(moment, "the fifth win"));
  ASSERT_TRUE(ActAndGetKilled(
      [this] {
        Open();
        WaitForMenu();
        CloseWhatIsOpen();
        Play(60);
      },
      moment));

  Open();
  WaitForMenu();
  Advance(10s);
  CloseWhatIsOpen();
  ExpectAgreement();
  // A completed run is no longer listed (the next one may be): its prize was paid.
  const competitions::CompetitionPtr blocker =
      Service<competitions::ICompetitionsApi>().Competitions().FindById(id);
  const auto state =
      TessaryCompetition::ReadPlayerState<LetterBlockerCompetitionPlayerState>(blocker);
  const bool paid = !blocker || state.GrandPrizePaid;
  // The prize's 500 coins, beside the 60 of a win that was kept or not.
  const int won = Balance("Coin") - coins - (paid ? 500 : 0);
  EXPECT_TRUE(won == 0 || won == 60) << Balance("Coin") - coins << " coins came";
  // A fifth win that was kept is a prize that is paid.
  if (state.CurrentStreak >= 5) EXPECT_TRUE(paid);
  EXPECT_THAT(UnexpectedErrors(log.Errors()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GrandPrizeKillTest, testing::Range(1, PayoutKillSeeds() + 1));

}  // namespace
}  // namespace tessary
