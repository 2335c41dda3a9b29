/*
 * Follows a player's first week of quests through the real screen, checking points, reward popups
 * and wallet along the way. The week starts after enough games or is switched on directly; the
 * badge then opens the quest screen, where claimed rows add points towards box thresholds.
 * Progress on objectives is fed in through the tracker, while points and the last claimed
 * threshold are read back from the services. The steps build on one another, so their order and
 * the waits between them matter.
 */
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/user_state/application_user_state.h"
#include "features/quests/tessary_quest_system.h"
#include "main/support/game_flow_test.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using namespace testing;

class QuestsJourneyTest : public GameFlowTest {
 protected:
  QuestsJourneyTest() { flags.Profile = "async"; }

  quests::TessaryQuestSystem& Quests() { return Service<quests::TessaryQuestSystem>(); }
  // The keys keep the order of ActiveQuests, which the ElementsAre check in the first test relies
  // on.
  std::vector<std::string> ActiveKeys() {
    std::vector<std::string> keys;
    for (const QuestData& quest : Quests().ActiveQuests()) keys.push_back(quest.Config.Key);
    return keys;
  }
  // The games' menu shows a new level first, then its ladder.
  void PassTheLevelUp() {
    if (Sees("//LeveledUpView")) LeaveTheLevelUp();
  }
};

TEST_F(QuestsJourneyTest, TheFirstWeekBeginsInsideItsWindowAndItsBoxesArePaidOnce) {
  // The thresholds sit around the points earned below: 10 reaches nothing, 20 meets the first box
  // exactly, and 35 stays short of the second at 50.
  PatchSetting("QuestGroupConfigs", R"({"FirstWeekTasks": {"GroupReward": {"ThresholdRewards": [
      {"Threshold": 20, "GiftBoxType": 1, "Rewards": [{"Id": "Coin", "Amount": 150}]},
      {"Threshold": 50, "GiftBoxType": 3, "Rewards": [{"Id": "Gem", "Amount": 20}]}]}}})");
  OpenAsVeteran(3);
  EXPECT_FALSE(Service<ApplicationUserStateModel>().FirstWeekTasksIsActive());
  EXPECT_THAT(ActiveKeys(), IsEmpty());
  PlayAWholeGame(10);
  EXPECT_FALSE(Service<ApplicationUserStateModel>().FirstWeekTasksIsActive())
      << Progress().PlayedLevels();
  PlayAWholeGame(60);
  ASSERT_TRUE(Service<ApplicationUserStateModel>().FirstWeekTasksIsActive())
      << Progress().PlayedLevels();
  EXPECT_THAT(ActiveKeys(), ElementsAre(StartsWith("fwt_day1_"), StartsWith("fwt_day1_"),
                                        StartsWith("fwt_day1_")));

  PassTheLevelUp();
  Snapshot("quests_badge_on_the_tab");
  Tap("//QuestBadge");
  Advance(2s);
  Snapshot("quests_day1");
  EXPECT_TRUE(SeesText("Day 1"));
  // Ten points for opening the game reach no box.
  Tap("//QuestRow/Claim");
  Advance(1s);
  EXPECT_EQ(Quests().QuestGroupRewardData().ProgressionData.CurrentPoints, 10);
  EXPECT_FALSE(Sees("//RewardPopup"));

  auto& tracker = Service<TessaryQuestObjectiveTrackerSystem>();
  tracker.UpdateObjective("hint", 1);
  tracker.UpdateObjective("hint", 1);
  Advance(1s);
  Snapshot("quests_unclaimed_first");
  // The quest to claim is listed first.
  const auto top = [&](std::string_view text) { return Find(By::Text, text).at(0).Area.Min.y; };
  // Screen y grows downwards here, so the smaller value belongs to the higher row.
  EXPECT_LT(top("Use a hint"), top("Win a game"));
  const int coins = Balance("Coin");
  Tap("//QuestRow/Claim");
  // Twenty points: the first box is due, and its popup pays it, once.
  ASSERT_TRUE(RunUntil([&] { return Sees("//RewardPopup"); }, 5s));
  // The threshold is recorded with the claim, not when the box falls due: it is still 0 while the
  // popup waits and 20 once it has paid.
  EXPECT_EQ(Service<ApplicationUserStateModel>().QuestProgressionRewardData().LastClaimedThreshold,
            0);
  Advance(2s);
  Snapshot("quests_box_popup");
  Tap("//RewardPopup/Claim");
  Advance(3s);
  EXPECT_EQ(Balance("Coin"), coins + 150);
  EXPECT_EQ(Service<ApplicationUserStateModel>().QuestProgressionRewardData().LastClaimedThreshold,
            20);
  // This quest is worth 15 points, 20 + 15 = 35, so no further box opens and the first must not
  // pay again.
  tracker.UpdateObjective("win_game", 1);
  Tap("//QuestRow/Claim");
  Advance(2s);
  EXPECT_EQ(Quests().QuestGroupRewardData().ProgressionData.CurrentPoints, 35);
  EXPECT_FALSE(Sees("//RewardPopup"));
  EXPECT_EQ(Balance("Coin"), coins + 150);
  Snapshot("quests_box_claimed");
}

// The same screen in the other language, on a tablet, with the explanation of a quest.
TEST_F(QuestsJourneyTest, TheScreenReadsInSpanishOnATablet) {
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(3);
  // Switches the week on directly instead of playing up to it; the handlers are updated
  // afterwards, when the week is already active.
  Service<ApplicationUserStateModel>().ActivateFirstWeekTasks();
  Quests().UpdateHandlers();
  Terms::Current().SetLanguage("es");
  Advance(1s);
  Tap("//QuestBadge");
  Advance(2s);
  Snapshot("quests_tablet_es");
  EXPECT_TRUE(SeesText("Día 1"));
  Tap("//QuestRow/How");
  Advance(2s);
  Snapshot("quests_how_to_es");
  EXPECT_TRUE(Sees("//QuestHowToLayer"));
  Tap("//QuestHowToLayer//GotIt");
  Advance(1s);
  EXPECT_FALSE(Sees("//QuestHowToLayer"));
}

}  // namespace
}  // namespace tessary
