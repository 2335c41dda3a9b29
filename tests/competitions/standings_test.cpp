/*
 * Checks how competition results are worked out, from ranking players and paying positions to
 * climbing a reward ladder and filling a board with bots. Participants are shared pointers, so a
 * score changed after a ladder is built is seen by that ladder. Bot scores come from a score curve
 * read at the elapsed share of the competition, and the clock is held fixed to make them exact.
 * Bad input is expected to throw, in several cases with an exact message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "competitions/bots/bots_system.h"
#include "competitions/bots/linear_score_curve.h"
#include "competitions/core/competition_definition.h"
#include "competitions/utilities/random_utilities.h"

namespace tessary::competitions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The time breaks ties between equal scores; leave it out only where no tie can arise.
std::shared_ptr<UserParticipant> User(std::int64_t id, std::int64_t score, DateTime at = {}) {
  return std::make_shared<UserParticipant>(Score{score, at}, UserData{.UserId = id},
                                           UserParticipantState::DefaultState());
}

std::vector<int> Positions(const Leaderboard& board) {
  std::vector<int> positions;
  for (const Standing& standing : board.GetStandings()) positions.push_back(standing.Position);
  return positions;
}

TEST(StandingsTest, EqualScoresShareAPositionOnlyOnALeaderboard) {
  const DateTime nine = DateTime::Utc(2025, 1, 1, 9), ten = DateTime::Utc(2025, 1, 1, 10);
  struct Case {
    CompetitionType Type;
    std::vector<int> Expected;
  };
  // The scores are 50, 50 and 40. On a leaderboard the tied pair share position 1 and the next
  // takes 3, not 2; the other types number straight through.
  for (const Case& c :
       {Case{CompetitionType::Leaderboard, {1, 1, 3}}, Case{CompetitionType::Race, {1, 2, 3}},
        Case{CompetitionType::Solo, {1, 2, 3}}}) {
    // Player 2 is passed second but reached 50 an hour earlier, so leading the board cannot come
    // from the order of insertion.
    const auto board = LeaderboardUtilities::CreateLeaderboard(
        {User(1, 50, ten), User(2, 50, nine), User(3, 40)}, LeaderboardRewards::Empty(), c.Type);
    EXPECT_EQ(Positions(*board), c.Expected) << NameOf(c.Type);
    // Among equal scores the earlier one leads.
    EXPECT_EQ(board->GetStandings().front().Participant->Id(), 2);
  }
}

TEST(StandingsTest, BracketsPayTheFirstThatHoldsThePositionAndLookupsOfStrangersFail) {
  const auto reward = std::make_shared<const ICompetitionReward>();
  // Both ends of a bracket are included: position 3 falls in 2 to 3, and 11 lies past the last
  // bracket and earns nothing.
  const LeaderboardRewards rewards({{1, 1, {}}, {2, 3, {reward}}, {4, 10, {}}});
  EXPECT_THAT(rewards.GetRewardsForPosition(3), ElementsAre(reward));
  EXPECT_TRUE(rewards.GetRewardsForPosition(11).empty());
  EXPECT_THROW(LeaderboardRewards::Bracket(4, 3, {}), std::invalid_argument);

  Leaderboard board(LeaderboardRewards::Empty(), EqualScoreHandlingMode::SamePosition);
  board.Add({User(1, 5)});
  // The id alone makes a duplicate; a different score does not help.
  EXPECT_THROW(board.Add({User(1, 6)}), std::invalid_argument);
  try {
    board.GetPositionOf(7);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Could not find a participant with id 7.");
  }
}

TEST(StandingsTest, OneClaimPaysEveryReachedStepAndTheLadderKeepsItsPrefix) {
  // With 260 points the steps at 100 and 250 are reached. The current step starts at 250 and runs
  // to 500, so its relative target is 250 and the player is 260 - 250 = 10 into it.
  const auto player = User(1, 260);
  const RewardLadderRewards steps({{100, {}}, {250, {}}, {500, {}}});
  RewardLadder ladder(player, steps);
  EXPECT_EQ(ladder.ClaimableSteps().size(), 2u);
  EXPECT_EQ(ladder.CurrentStep().StartingScore(), 250);
  EXPECT_EQ(ladder.CurrentStep().RelativeTarget(), 250);
  EXPECT_EQ(ladder.RelativePlayerScoreInCurrentStep(), 10);

  // Both reached steps are claimed, yet the ladder is not complete, since the step at 500 remains.
  ladder.SetTotalClaimedSteps(2);
  EXPECT_FALSE(ladder.HasClaimableStep());
  EXPECT_FALSE(ladder.IsCompleted());
  // The ladder is not rebuilt or told; it reads the new score through the shared player.
  player->SetScore({500, {}});
  EXPECT_EQ(ladder.ClaimableSteps().size(), 1u);
  // Only three steps exist, so 9 is cut down to 3.
  ladder.SetTotalClaimedSteps(9);
  EXPECT_EQ(ladder.TotalClaimedSteps, 3);
  EXPECT_TRUE(ladder.IsCompleted());

  const RewardLadderRewards none({});
  EXPECT_THROW(RewardLadder(player, none).CurrentStep(), std::out_of_range);
}

TEST(StandingsTest, CurvesInterpolateAndRefuseFallingScoresOrTimes) {
  // With no points between, the curve is a straight line from 0 at time 0 to 1000 at time 1. Both
  // ends are valid times and 1.5 is outside.
  const LinearScoreCurve straight(0, 1000, {});
  EXPECT_EQ(straight.GetScore(0.5f), 500);
  EXPECT_EQ(straight.GetScore(1.0f), 1000);
  EXPECT_THROW(straight.GetScore(1.5f), std::out_of_range);

  // Returns the text of the refusal, or an empty string if the curve was accepted, so an accepted
  // curve fails the comparisons below.
  const auto message = [](std::vector<ScorePoint> points) {
    try {
      LinearScoreCurve(0, 300, std::move(points));
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(message({{0.5f, 100}, {0.4f, 200}}),
            "The time should be ascending in points {Time: 0.5, Score: 100} and {Time: 0.4, "
            "Score: 200}");
  EXPECT_THAT(message({{0.5f, 100}, {0.8f, 90}}),
              HasSubstr("monotonically non-descending in points {Time: 0.5, Score: 100}"));
}

class FixedTime final : public IServerTimeProvider {
 public:
  DateTime CurrentServerTimeUtc() const override { return Now; }
  DateTime Now = DateTime::Utc(2025, 1, 1, 12);
};

TEST(StandingsTest, BotsAreTheSameOnEveryUpdateAndFollowTheirCurve) {
  std::vector<ScriptableBotsDatabase::BotEntry> entries;
  for (int i = 0; i < 10; ++i) entries.push_back({"bot" + std::to_string(i), i, ""});
  const ScriptableBotsDatabase database(entries);
  FixedTime time;
  BotsSystem bots(database, time);
  CompetitionDefinition definition;
  definition.Id = "3003-7";
  // Twelve hours on either side of the fixed time put the competition at its halfway point, where
  // the curve from 0 to 1000 gives 500.
  definition.StartTimeUtc = time.Now - TimeSpan::FromHours(12);
  definition.EndTimeUtc = time.Now + TimeSpan::FromHours(12);
  const BotsConfiguration configuration(
      std::make_shared<const std::vector<BotTemplate>>(std::vector<BotTemplate>{
          {4, std::make_shared<const LinearScoreCurve>(0, 1000, std::vector<ScorePoint>{})}}),
      0);

  // Each call starts from a new leaderboard, so comparing two calls shows that the same bots are
  // chosen again from the same definition.
  const auto board = [&] {
    auto leaderboard = LeaderboardUtilities::CreateLeaderboard(
        {User(1, 10)}, LeaderboardRewards::Empty(), CompetitionType::Leaderboard);
    bots.UpdateBots(configuration, *leaderboard, definition, 1.0f);
    // A second update replaces the bots rather than adding more.
    bots.UpdateBots(configuration, *leaderboard, definition, 1.0f);
    std::vector<std::string> seen;
    for (const Standing& standing : leaderboard->GetStandings())
      seen.push_back(standing.Participant->Name() + ":" +
                     std::to_string(standing.Participant->GetScore()));
    return seen;
  };
  const auto first = board();
  // Four bots and the player; bots that piled up over the two updates would make nine.
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(board(), first);
  EXPECT_THAT(first.front(), HasSubstr(":500"));

  // The shortage is found on update, not when the configuration is built, which happens outside
  // the try.
  const BotsConfiguration tooMany(
      std::make_shared<const std::vector<BotTemplate>>(std::vector<BotTemplate>{
          {12, std::make_shared<const LinearScoreCurve>(0, 10, std::vector<ScorePoint>{})}}),
      0);
  Leaderboard leaderboard(LeaderboardRewards::Empty(), EqualScoreHandlingMode::SamePosition);
  try {
    bots.UpdateBots(tooMany, leaderboard, definition, 1.0f);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Requires 12 bots, but only 10 is provided in the BotsDatabase.");
  }
}

TEST(StandingsTest, SelectionSamplingPicksDistinctAscendingIndices) {
  SeededRandom random(5);
  // Taking five of five leaves only one ascending answer, whatever the generator yields.
  EXPECT_THAT(RandomUtilities::SelectRandomIndices(5, 5, random), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_TRUE(RandomUtilities::SelectRandomIndices(5, 0, random).empty());
  EXPECT_THROW(RandomUtilities::SelectRandomIndices(3, 4, random), std::invalid_argument);
  const auto picked = RandomUtilities::SelectRandomIndices(100, 7, random);
  EXPECT_EQ(picked.size(), 7u);
  EXPECT_TRUE(std::ranges::is_sorted(picked));
  // Looking at neighbours is enough to find duplicates only because the indices are sorted.
  EXPECT_EQ(std::ranges::adjacent_find(picked), picked.end());
}

}  // namespace
}  // namespace tessary::competitions
