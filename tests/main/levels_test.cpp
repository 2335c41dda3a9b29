/*
 * Starts the whole game against a scripted server and checks where boards and their pictures come
 * from: downloaded, kept on disk or packaged. A test puts its flags, settings or faults in place
 * before the launch they should affect, then calls LaunchAndStartUp and reads the outcome from
 * services, the log and the server's request counts. What one launch stored is there for the next
 * in the same test, which is why some cases launch twice.
 */
#include "app/game/levels/level_data_loader_controller.h"
#include "app/game/levels/remote_level_download_controller.h"
#include "app/shell/language/language_system.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "main/support/game_test.h"
#include "platform/core/files/file_io.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/terms/terms.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"
#include "puzzle/model/level/crossword_data.h"

namespace tessary {
namespace {

using testing::IsEmpty;

class LevelsTest : public GameTest {
 protected:
  static LevelInput At(int progression, std::string language = "en_US") {
    return {.ProgressionTracks = {{{"Default", progression}}}, .Language = std::move(language)};
  }

  LevelDataLoaderController& Loader() { return Service<LevelDataLoaderController>(); }

  // Runs the game until the task is done, because the result may be read only after that.
  template <class T>
  T Await(const Task<T>& task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
  }

  // The fault stays in force for the rest of the run. An empty path leaves the bare
  // content/boards/ and so stands for all boards.
  void FailRequests(const std::string& path, server::Fault fault = server::Fault::Fail) {
    Server().Script({"content/boards/" + path, fault, server::FaultScript::kAlways});
  }
};

TEST_F(LevelsTest, BoardsAndTheirPicturesComeFromDiskWhenTheServerIsGone) {
  LaunchAndStartUp();
  EXPECT_THAT(log.Errors(), IsEmpty());
  flags.Server = Server().ApiUrl();  // Nothing listens there after the restart.
  LaunchAndStartUp();

  int pictures = 0;
  for (int progression = 0; progression < 10; ++progression) {
    LevelInput input = At(progression);
    const auto load = Loader().LoadLevel(input);
    // Not awaited on purpose: a board already on disk has to be ready as soon as LoadLevel
    // returns.
    ASSERT_TRUE(load.IsDone() && load.Result()) << progression;
    for (const auto& word :
         FromJsonText<puzzle::CrosswordData>(load.Result()->BoardJSON).AllWords()) {
      if (word.GetImageClue().empty()) continue;
      EXPECT_TRUE(Await(Loader().GetSprite(ToLower(word.GetImageClue()), "en_US"))) << word.W;
      ++pictures;
    }
  }
  // Guards against a pass in which no word had a picture and the check inside the loop never ran.
  EXPECT_GT(pictures, 0);
  EXPECT_FALSE(log.Contains("Could not download"));

  // Board 100 of this size was never fetched, so LoadLevel yields nothing, while GetBoard still
  // answers with the packaged level for progression 2.
  LevelInput far = At(2);
  far.DesiredBoardSize = {"8x9"};
  far.DesiredLevelIndex = 100;
  EXPECT_FALSE(Await(Loader().LoadLevel(far)));
  EXPECT_EQ(Loader().GetBoard(far).Path, "Local: Levels/level_2");
  EXPECT_FALSE(Await(Loader().GetSprite("unheard_of", "en_US")));
}

TEST_F(LevelsTest, AMissingOrBrokenBoardHoldsNothingUpAndIsFetchedLater) {
  beforeStart = [](Game& game) {
    game.Server()->Script({"content/boards/en_US/Boards/start_1", server::Fault::Fail});
    game.Server()->Script({"content/boards/en_US/Boards/start_2", server::Fault::Garble});
  };
  LaunchAndStartUp();
  // A garbled answer counts as a failed download just like a refused one, and start_3 is still
  // requested after both.
  EXPECT_EQ(log.Count("Could not download remote level: "), 2);
  EXPECT_EQ(Server().RequestCount("content/boards/en_US/Boards/start_3"), 1);
  for (const int progression : {1, 2}) {
    LevelInput input = At(progression);
    EXPECT_TRUE(Await(Loader().LoadLevel(input)));
  }

  // Without this reset the second launch would script the same two faults again.
  beforeStart = {};
  WriteFileAtomically(FileSystem().GetFiles(flags.DataDir / "Assets/Boards").at(0), "{torn");
  LaunchAndStartUp();
  // Only the torn board is fetched again; the intact ones are read from disk.
  EXPECT_EQ(Server().RequestCount("content/boards/en_US/"), 1);
}

TEST_F(LevelsTest, StartUpGoesOnWhenTheSettingHasNoBoards) {
  PatchSetting("RemoteLevelDataLocalised", R"({"Languages": []})");
  LaunchAndStartUp();
  LevelInput input = At(0);
  EXPECT_FALSE(Await(Loader().LoadLevel(input)));
  EXPECT_THAT(Loader().GetBoard(input).BoardJSON, testing::Not(IsEmpty()));
}

TEST_F(LevelsTest, DownloadsFollowThePlayerAndTheLanguage) {
  LaunchAndStartUp();
  const int before = Server().RequestCount("content/boards/en_US/Buckets/7x8/");
  Service<CoreMetaProgressionUserStateModel>().IncreaseProgressionTrack("7x8");
  // While that run is still under way.
  Await(Service<LanguageSystem>().SetLocale("es_ES"));
  // One step along the track needs one more board, and switching language midway neither drops nor
  // repeats that request.
  EXPECT_EQ(Server().RequestCount("content/boards/en_US/Buckets/7x8/"), before + 1);

  FailRequests("");
  LevelInput input = At(4, "es_ES");
  EXPECT_THAT(Loader().GetBoard(input).Path, testing::EndsWith("es_ES/Buckets/6x7/6x7_0.json"));
  // GetBoard writes the bucket it chose back into the caller's input.
  EXPECT_EQ(input.BoardBucket, "6x7");
}

TEST_F(LevelsTest, PackagedLoadersLoopAndFallBack) {
  // Settings, then the name and path expected at progression 7. In the last two cases the name
  // stays board_7 although board_1 is served.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {R"({"Type": "LOCAL"})", "level_1", "Local: Levels/level_1"},
      {R"({"Type": "local", "Path": "../config"})", "board_7", "Local: Boards/board_1"},
      {R"({"Type": "anything"})", "board_7", "Local: Boards/board_1"}};
  for (const auto& [settings, name, path] : cases) {
    PatchSetting("CoreGameConfig", R"({"BoardLoaderSettings": )" + settings + "}");
    // The suffix grows with each case, so no case finds data stored by the one before.
    flags.DataDir += "-next";
    LaunchAndStartUp();
    LevelInput input = At(7);
    const LoadedLevelData level = Loader().GetBoard(input);
    EXPECT_EQ(level.Name, name);
    EXPECT_EQ(level.Path, path);
    EXPECT_THAT(level.BoardJSON, testing::Not(IsEmpty()));
    EXPECT_TRUE(Await(Loader().GetSprite("lion", "en_US")));
  }
}

TEST_F(LevelsTest, EveryThemedBucketHasANamedCategory) {
  LaunchAndStartUp();
  for (const auto& language : Service<RemoteLevelDataApplicationSetting>().Settings().Languages) {
    for (const auto& [bucket, amount] : language.AvailableAmountsPerBucket.Amounts) {
      for (const std::string& tag : bucket.Tags) {
        const CategoryData* category = Service<CategoriesData>().GetCategory(tag);
        // A tag without a category gives null, which fails here before its name is read.
        EXPECT_TRUE(category && Terms::Current().Contains(category->CategoryName)) << tag;
      }
    }
  }
}

TEST_F(LevelsTest, TheLevelTesterAsksForItsBoardAfterEveryGame) {
  flags.LevelTester = files / "tester.json";
  WriteFileAtomically(flags.LevelTester,
                      R"({"OnlineTestEnabled": true, "Name": "7x8", "LevelIndex": 5})");
  LaunchAndStartUp();
  auto& requests = Service<puzzle::CoreInput>().Requests;
  ASSERT_TRUE(requests.GetPrioritisedRequest());
  EXPECT_EQ(requests.GetPrioritisedRequest()->BoardSize->ToString(), "7x8");

  // The request made at start-up is removed first, so that the one found after the game completes
  // must be new.
  requests.RemoveExternalRequest("");
  Service<puzzle::CoreOutput>().CoreGameCompleted({});
  ASSERT_TRUE(requests.GetPrioritisedRequest());
  EXPECT_EQ(requests.GetPrioritisedRequest()->LevelIndex, 5);
}

}  // namespace
}  // namespace tessary
