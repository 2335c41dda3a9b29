// The level export tool in the whole game: a development run with the export switched on walks
// through the levels and saves two pictures of each board.
#include <map>

#include "app/game/levels/level_export_system.h"
#include "main/support/game_flow_test.h"
#include "platform/core/files/file_io.h"
#include "platform/engine/draw/bitmap.h"
#include "platform/engine/scene/world.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

class LevelExportTest : public GameFlowTest {
 protected:
  // Each next level is a new game against the trainer bot, which needs the asynchronous games.
  LevelExportTest() { PatchSetting("AsyncGamesConfig", R"({"Enabled": true})"); }

  void WriteTester(int levels) {
    std::filesystem::create_directories(files / "plain");
    std::filesystem::create_directories(files / "hints");
    flags.LevelTester = files / "tester.json";
    WriteFileAtomically(
        flags.LevelTester,
        fmt::format(R"({{"EnableExport": true, "NumImagesToExport": {},
                                        "ExportPath": "{}/", "ExportPathHints": "{}"}})",
                    levels, (files / "plain").string(), (files / "hints" / "all_").string()));
  }

  // The game that is on screen, once its scope has initialized.
  static puzzle::CoreScope* Game() {
    auto* scope = World::Current().FindComponent<puzzle::CoreScope>();
    return scope && scope->Initialized() ? scope : nullptr;
  }
};

TEST_F(LevelExportTest, SavesEachLevelPlainAndWithHintsAndLeavesTheGameAfterTheLastIdle) {
  constexpr int kLevels = 2;
  WriteTester(kLevels);
  Open();

  // The name of every level that a game showed, by its count of started levels.
  std::map<int, std::string> shown;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!Game()) return false;
        const auto& input = Service<puzzle::CoreInput>();
        shown[input.StartedLevels] = input.LevelData ? input.LevelData->Name : "";
        return input.StartedLevels > kLevels;
      },
      180s))
      << [&] {
           std::string t;
           for (auto& [k, v] : shown) t += std::to_string(k) + ":" + v + " ";
           for (auto& f : FilesIn(files / "plain")) t += f + " ";
           for (auto& f : FilesIn(files / "hints")) t += f + " ";
           t += Game()->GetContainer().Resolve<puzzle::GameStateController>().IsGameOver() ? "over "
                                                                                           : "on ";
           t += Snapshot("dbg").string();
           return t + World::Current().ActiveScene().Name();
         }();
  Advance(30s);

  std::vector<std::string> plain, hints;
  for (int level = 1; level <= kLevels; ++level) {
    ASSERT_TRUE(shown.contains(level)) << level;
    const std::optional<LoadedLevelData> data = LoadedLevelData{.Name = shown[level]};
    plain.push_back(LevelExportSystem::FileName("", level, data).string());
    hints.push_back(LevelExportSystem::FileName("all_", level, data).string());
  }
  EXPECT_THAT(FilesIn(files / "plain"), UnorderedElementsAreArray(plain));
  EXPECT_THAT(FilesIn(files / "hints"), UnorderedElementsAreArray(hints));

  // Every hint shown changes the board's picture.
  for (int index = 0; index < kLevels; ++index) {
    const std::string before = ReadFileText(files / "plain" / plain[index]);
    const std::string after = ReadFileText(files / "hints" / hints[index]);
    const auto picture = Bitmap::Decode(before);
    ASSERT_TRUE(picture && Bitmap::Decode(after)) << plain[index];
    EXPECT_GT(picture->Size().x, 0);
    EXPECT_NE(before, after) << plain[index];
  }

  // The game after the last stays on screen, unplayed.
  ASSERT_TRUE(Game());
  EXPECT_EQ(Service<puzzle::CoreInput>().StartedLevels, kLevels + 1);
  EXPECT_FALSE(Game()->GetContainer().Resolve<puzzle::GameStateController>().IsGameOver());
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tessary
