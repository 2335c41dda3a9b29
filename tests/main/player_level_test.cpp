/*
 * Takes the level model of a launched game through a ladder of two steps, then through the
 * unpatched one. The ladder is patched in before the launch; the tests then add experience and
 * read back the level, the tables for the progress animation, the popup wait and the stored
 * statistics. Experience gained before a relaunch still has its effect after it.
 */
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/shell/statistics/statistics_system.h"
#include "backend/services/user/i_user_methods.h"
#include "main/support/game_test.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using namespace testing;

struct LevelStatistics : vantor::Stats {
  vantor::StatisticEntry Level, TotalExperience;

  void Declare(vantor::StatTable& table) override {
    table.Stat(Level, {"level", vantor::StatisticAggregateType::Set});
    table.Stat(TotalExperience, {"totalExperience"});
  }
};

class PlayerLevelTest : public GameTest {
 protected:
  // Two steps make three levels: 10 experience leads to level 2 and 20 more to level 3, the last.
  void LaunchWithShortLadder() {
    PatchSetting("PlayerProgressionConfig", R"({"Chapters": [
        {"Levels": [{"RequiredExperience": 10, "Rewards": [{"Key": "Coin", "Amount": 50}]}]},
        {"Levels": [{"RequiredExperience": 20, "SuitcaseType": 3}]}]})");
    LaunchAndStartUp();
  }

  PlayerLevelProgressionModel& Model() { return Service<PlayerLevelProgressionModel>(); }
};

TEST_F(PlayerLevelTest, ExperienceClimbsTheLadderAndIsCountedInTheStatistics) {
  LaunchWithShortLadder();
  // The first 10 of the 25 pay for level 2, and 15 of the 20 for the next are left over, so a gain
  // of 10 is clamped to 5.
  Model().AddExperience(25);
  EXPECT_EQ(Model().Level(), 2);
  EXPECT_EQ(Model().Experience(), 15);
  EXPECT_EQ(Model().ClampExperienceToGain(10), 5);
  // 15 and 9 make 24, which is 4 more than the step needs; at the top level the surplus is
  // dropped.
  Model().AddExperience(9);
  EXPECT_TRUE(Model().IsMaxLevel());
  EXPECT_EQ(Model().Experience(), 0);
  EXPECT_EQ(Model().ClampExperienceToGain(10), 0);

  const AnimateProgressData progress = Model().GetAnimateProgressData();
  EXPECT_THAT(progress.ExperienceTable, ElementsAre(Pair(1, 10), Pair(2, 20), Pair(3, 0)));
  // Level 2 gives a suitcase but no rewards, so it has no row here.
  EXPECT_THAT(progress.RewardTable, ElementsAre(Pair(1, ElementsAre(Pair(NotNull(), 50)))));
  EXPECT_EQ(progress.SuitcaseTypeTable.at(2), GiftboxType::Gold);
  EXPECT_EQ(Model().GetChapterIndexForLevel(2), 0);
  EXPECT_EQ(Model().GetChapterIndexForLevel(3), 1);

  Advance(2s);
  const auto read = Service<StatisticsSystem>().GetUserStatistics<StatsResultBase<LevelStatistics>>(
      StatisticsSystem::AllTimeOf(Service<vantor::IUserMethods>().GetUserId()));
  ASSERT_TRUE(RunUntil([&] { return read.Result.IsDone(); }));
  EXPECT_EQ(read.Result.Result().Stats.at(0).Level.Value, 3);
  // Both gains count in full, 25 + 9 = 34, including the 4 that the ladder dropped.
  EXPECT_EQ(read.Result.Result().Stats.at(0).TotalExperience.Value, 34);
}

TEST_F(PlayerLevelTest, PopupsWaitOnlyForRealProgressAndOnlyWhereThereIsALevelBar) {
  LaunchWithShortLadder();
  Model().AddExperience(0);
  EXPECT_FALSE(Model().IsLevelUpFlowPendingOrInProgress());
  Model().AddExperience(3);
  EXPECT_FALSE(Model().ShouldPopupsWait());

  LaunchAndStartUp();
  EXPECT_TRUE(Model().IsSleepingLevelUpFlowInProgress());
  {
    // The bar counts as attached while its owner lives, so the end of the block ends the wait.
    const Owner levelBar;
    Model().AttachLevelBar(levelBar);
    EXPECT_TRUE(Model().ShouldPopupsWait());
  }
  EXPECT_FALSE(Model().ShouldPopupsWait());
}

TEST_F(PlayerLevelTest, ANewPlayerHasANameAndALadderWhoseRewardsAndChaptersExist) {
  LaunchAndStartUp();
  Advance(1s);
  EXPECT_TRUE(Service<vantor::IUserMethods>().CorePlayerData().HasUsername());

  Model().AddExperience(1'000'000);
  // Levels start at 1, so a player at level N has passed N - 1 steps, and each needs a row.
  EXPECT_EQ(std::ssize(Model().GetAnimateProgressData().RewardTable), Model().Level() - 1);
  for (const auto& chapter : Service<PlayerProgressionApplicationSetting>().Settings().Chapters)
    EXPECT_TRUE(Terms::Current().Contains(chapter.LocalisedName)) << chapter.LocalisedName;
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tessary
