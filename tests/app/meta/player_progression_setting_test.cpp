/*
 * Checks how the player level setting turns chapters of levels into one ladder, and what it
 * answers when there is no configuration. The fixture launches a shell that has only this setting
 * registered; tests patch the configuration and ask for the setting anew through Setting().
 * Indexes count from 0 across all the chapters.
 */
#include "app/meta/player_level/player_progression_setting.h"
#include "app/shell/support/shell_rig.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using namespace testing;

class PlayerProgressionSettingTest : public WorldTest {
 protected:
  PlayerProgressionSettingTest() {
    shell.Configure = [](ContainerBuilder& builder) {
      builder.Register<PlayerProgressionApplicationSetting>();
    };
    shell.Launch();
  }

  PlayerProgressionApplicationSetting& Setting() {
    return shell.Get<PlayerProgressionApplicationSetting>();
  }

  ShellRig shell;
};

TEST_F(PlayerProgressionSettingTest, WithoutTheKeyThereIsOneLevelAndNothingToEarnItsWay) {
  shell.PatchSetting("PlayerProgressionConfig", "null");
  // The fixture has already launched once, so the test moves to a new device and launches again to
  // start without the key.
  shell.MoveToDevice("fresh");
  shell.Launch();
  EXPECT_TRUE(Setting().Settings().Enabled);
  EXPECT_EQ(Setting().Settings().CompletedGameExperienceWin, 10);
  EXPECT_EQ(Setting().Settings().CompletedGameExperienceLose, 5);
  EXPECT_THAT(Setting().AllLevels(), IsEmpty());
  // The highest level is one more than the number of entries, so an empty ladder still has level
  // 1. Lookups by level then give -1 or null instead of throwing.
  EXPECT_EQ(Setting().GetMaxPossibleLevel(), 1);
  EXPECT_EQ(Setting().GetExperienceForLevel(0), 0);
  EXPECT_EQ(Setting().GetChapterIndexForLevel(0), -1);
  EXPECT_EQ(Setting().GetChapterForLevelIndex(0), nullptr);
}

// Chapters of 0, 3 and 2 levels: the empty one still holds the first index, as its sum reaches it.
TEST_F(PlayerProgressionSettingTest, TheLadderRunsThroughTheChaptersInOrder) {
  shell.PatchSetting("PlayerProgressionConfig", R"({"Chapters": [
      {"LocalisedName": "Empty", "Levels": []},
      {"LocalisedName": "First", "Levels": [{"RequiredExperience": 10},
          {"RequiredExperience": 20}, {"RequiredExperience": 30}]},
      {"LocalisedName": "Last", "Levels": [{"RequiredExperience": 40},
          {"RequiredExperience": 50, "SuitcaseType": 3}]}]})");
  std::vector<std::int64_t> required;
  for (const ProgressionLevel& level : Setting().AllLevels())
    required.push_back(level.RequiredExperience);
  EXPECT_THAT(required, ElementsAre(10, 20, 30, 40, 50));
  EXPECT_EQ(Setting().GetMaxPossibleLevel(), 6);
  EXPECT_EQ(Setting().GetExperienceForLevel(3), 40);
  // Index 5 is one past the last entry: a player at the top has nothing more to earn, so it gives
  // 0 and does not throw.
  EXPECT_EQ(Setting().GetExperienceForLevel(5), 0);
  EXPECT_EQ(Setting().GetLevel(4).SuitcaseType, GiftboxType::Gold);

  std::vector<std::string> chapters;
  // The chapter is the first whose running sum of levels reaches the index. The sums are 0, 3 and
  // 5, so 0 falls to Empty, 1 to 3 to First, and 4 and 5 to Last.
  for (int index = 0; index <= 5; ++index)
    chapters.push_back(Setting().GetChapterForLevelIndex(index)->LocalisedName);
  EXPECT_THAT(chapters, ElementsAre("Empty", "First", "First", "First", "Last", "Last"));
  EXPECT_EQ(Setting().GetChapterIndexForLevel(5), 2);

  // Checks the message as well as the type; an exception of another type is not caught here and
  // fails the test.
  const auto fails = [](auto call, const char* text) {
    try {
      call();
      ADD_FAILURE() << "no error for " << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), text);
    }
  };
  fails([&] { Setting().GetChapterIndexForLevel(6); }, "Level has to be between 0 and 5");
  fails([&] { Setting().GetChapterForLevelIndex(-1); }, "Level has to be between 0 and 5");
  // Index 5 names no entry, so GetLevel refuses it, although the chapter lookup above accepts it.
  fails([&] { Setting().GetLevel(5); }, "Level has to be between 0 and 5");
  fails([&] { Setting().GetExperienceForLevel(-1); }, "Level cannot be less than 0");
  fails([&] { Setting().GetChapter(3); }, "Chapter has to be between 0 and 3");
}

}  // namespace
}  // namespace tessary
