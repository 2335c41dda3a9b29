/*
 * Checks how board and picture addresses are put together from a remote setting, and how
 * downloaded boards are kept on disk. The fixture patches a setting with a single language into
 * the backend, logs in and builds the setting object from it. Most tests hand that object to the
 * sequence or prewarm class and compare the addresses that come back. The last one uses the disk
 * cache alone and ages its files by moving the backend's clock.
 */
#include "app/game/levels/boards_prewarm_data.h"
#include "app/game/levels/boards_sequence_data.h"
#include "app/game/levels/level_asset_manager.h"
#include "backend/services/support/backend_rig.h"
#include "platform/core/support/loop_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;

constexpr std::string_view kSetting = R"({
  "BoardsURL": "http://files", "PrewarmAmount": 2, "PrewarmAmountSequenceByName": 1,
  "Languages": [{
    "Language": "en_US", "Folder": "en", "SpritesURL": "http://files/pictures",
    "SequenceByName": ["a", "b"], "SequenceByBucket": [{"name": "8x9", "group": "hard"}],
    "AllowedSizesDefaultTrack": [{"name": "6x7"}, {"name": "7x8"}],
    "AvailableAmountsPerBucket": {"Amounts": [
      {"Bucket": {"name": "6x7"}, "Amount": 10}, {"Bucket": {"name": "7x8"}, "Amount": 20},
      {"Bucket": {"name": "8x9", "group": "hard"}, "Amount": 3},
      {"Bucket": {"name": "9x9"}, "Amount": 0}]}}]})";

class BoardNamingTest : public LoopTest {
 protected:
  BoardNamingTest() {
    backend.PatchSetting("RemoteLevelDataLocalised", kSetting);
    backend.StartLoggedIn();
    setting.emplace(backend.Module<vantor::CommonMethods>());
  }

  BackendRig backend;
  std::optional<RemoteLevelDataApplicationSetting> setting;
};

TEST_F(BoardNamingTest, TheDefaultTrackPlaysNamesThenSizesThenTheLeastPlayedSize) {
  // Default 2 steps past the two names to the bucket entry, where 4 wraps over its 3 boards to 1.
  // At Default 3, 5 of 10 against 10 of 20 is a tie and goes to 7x8; at 11 of 20, 6x7 is the less
  // played.
  const std::pair<LevelInput, std::string> cases[] = {
      {{}, "Boards/a"},
      {{.ProgressionTracks = {{{"Default", 33}}}}, "Boards/b"},
      {{.ProgressionTracks = {{{"Default", 2}, {"8x9_hard", 4}}}}, "Buckets/hard/8x9/8x9_1"},
      {{.ProgressionTracks = {{{"Default", 3}, {"6x7", 5}, {"7x8", 10}}}}, "Buckets/7x8/7x8_10"},
      {{.ProgressionTracks = {{{"Default", 3}, {"6x7", 5}, {"7x8", 11}}}}, "Buckets/6x7/6x7_5"},
      {{.DesiredBoardSize = {{"9x9"}}}, "Buckets/9x9/9x9_0"},
      {{.DesiredBoardSize = {{"6x7"}}, .DesiredLevelIndex = 4}, "Buckets/6x7/6x7_4"},
  };
  for (auto [input, path] : cases) {
    // The setting has no fr_FR entry, so the "en" folder in each expected address also covers the
    // fallback.
    input.Language = "fr_FR";
    EXPECT_EQ(BoardsSequenceData(*setting).GetFileData(input).Path,
              "http://files/en/" + path + ".json");
  }
}

TEST_F(BoardNamingTest, TenBoardsBehindAndAFewAheadAreKeptOnEveryTrack) {
  std::string names;
  for (const std::filesystem::path url : BoardsPrewarmData(*setting).GetBoardPathsForPrewarming(
           {{{"7x8", 19}, {"8x9_hard", 7}}}, "en_US"))
    names += url.stem().string() + " ";
  // 7x8 stands at 19 of 20 boards: ten behind it, itself, then 0 as the list wraps. For the hard
  // 8x9, 7 wraps over 3 boards to 1.
  EXPECT_EQ(names,
            "a 6x7_0 6x7_1 7x8_9 7x8_10 7x8_11 7x8_12 7x8_13 7x8_14 7x8_15 7x8_16 7x8_17 7x8_18 "
            "7x8_19 7x8_0 8x9_0 8x9_1 8x9_2 ");
}

TEST_F(BoardNamingTest, NoNameLeavesItsFolder) {
  const BoardsPrewarmData data(*setting);
  // Only words with "I" set give pictures. Names are lowercased, so Fox and FOX share one, and a
  // name that climbs out of the folder is dropped.
  EXPECT_THAT(data.GetClueSpriteURLs(R"({
      "HorizontalWords": [{"W": "ÑU", "I": true, "CI": ["Fox", "../../keys", "a?b"]}, {"W": "NO"}],
      "VerticalWords": [{"W": "FOX", "I": true}]})",
                                     "en_US"),
              ElementsAre("http://files/pictures/%C3%B1u.png", "http://files/pictures/fox.png",
                          "http://files/pictures/a%3Fb.png"));
  EXPECT_EQ(data.GetBoardPath("x", {{"8x9", "../.."}}, *setting->GetRemoteLevelData("en_US")), "");
}

TEST_F(BoardNamingTest, TheCacheGoesByPathAndSparesYoungFiles) {
  device::AssetManagerConfig config;
  config.MinDaysForDeletion = 7;
  LevelDiskPersistence cache;
  cache.Init(config, "");
  EXPECT_EQ(cache.ShortenAndSanitizeFileName("http://a:1/en/Board_1.json?v=2"), "_en_Board_1.json");
  EXPECT_EQ(cache.ShortenAndSanitizeFileName("http://a/" + std::string(130, 'x')).size(), 100u);

  cache.SaveBytesToFile("http://a/wanted.json", AsBytes("1"));
  cache.SaveBytesToFile("http://a/old.json", AsBytes("2"));
  backend.Time.Jump(48h);
  cache.SaveBytesToFile("http://a/young.json", AsBytes("3"));
  backend.Time.Jump(6 * 24h);
  // By now old.json is 8 days old and young.json 6, against a limit of 7. The wanted file is as
  // old as the first but stays, because its path matches although the host differs.
  cache.DeleteOtherFilesThan({"http://moved/wanted.json"});
  EXPECT_TRUE(cache.FileExists("http://a/wanted.json"));
  EXPECT_TRUE(cache.FileExists("http://a/young.json"));
  EXPECT_FALSE(cache.FileExists("http://a/old.json"));
}

}  // namespace
}  // namespace tessary
