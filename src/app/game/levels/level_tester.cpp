/*
 * Reads a developer's choices from a JSON file and writes them into the puzzle's input. Load
 * yields either plain defaults or the file's values. LevelTestSystem then copies the level text
 * once and, if online testing is on, files a request for one fixed board at its construction and
 * after each completed game.
 */
#include "app/game/levels/level_tester.h"

#include <stdexcept>

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"

namespace tessary {
namespace {

// Above that of every feature's request.
constexpr int kTestPriority = 1000;

}  // namespace

LevelTester LevelTester::Load(const std::filesystem::path& file) {
  if (file.empty()) return {};
  try {
    auto tester = FromJsonText<LevelTester>(ReadFileText(file));
    // Set after parsing, and not among the described fields, so the file itself cannot switch it
    // on or off.
    tester.DevelopmentRun = true;
    return tester;
  } catch (const DataError& failure) {
    // Only a DataError gets the file's path put in front. Other exceptions pass through unchanged.
    throw std::runtime_error(file.string() + ": " + failure.what());
  }
}

void LevelTester::Describe(Fields& f) {
  // These strings are the keys in the JSON file, so renaming one also means changing the files in
  // use.
  f("LevelToTest", LevelToTest)("OnlineTestEnabled", OnlineTestEnabled)("LevelIndex", LevelIndex);
  f("Name", Name)("Group", Group)("EnableExport", EnableExport);
  f("NumImagesToExport", NumImagesToExport)("ExportPath", ExportPath);
  f("ExportPathHints", ExportPathHints);
}

LevelTestSystem::LevelTestSystem(const LevelTester& levelTester, puzzle::CoreInput& coreInput,
                                 puzzle::CoreOutput& coreOutput)
    : _levelTester(levelTester), _coreInput(coreInput) {
  _coreInput.LevelToTest = _levelTester.LevelToTest;
  coreOutput.OnCoreGameCompleted.Subscribe(*this, [this] { TryAddRequest(); });
  // Covers the first game. The subscription above covers those that follow.
  TryAddRequest();
}

void LevelTestSystem::TryAddRequest() {
  if (!_levelTester.OnlineTestEnabled) return;
  BoardBucketMetaData bucket{.Name = _levelTester.Name};
  // An empty group leaves the bucket's own default in place instead of overwriting it.
  if (!_levelTester.Group.empty()) bucket.Group = _levelTester.Group;
  _coreInput.Requests.AddExternalRequest(std::make_shared<puzzle::ExternalBoardPropertiesRequest>(
      puzzle::ExternalBoardPropertiesRequest{
          .RequesterId = "LevelTestSystem",
          .Priority = kTestPriority,
          .BoardSize = std::move(bucket),
          .LevelIndex = _levelTester.LevelIndex,
          .ProgressionTypeId = std::string(ProgressionTracks::kDefaultTrack),
          .GameModeTier1 = "Standard",
          .GameModeTier2 = "test"}));
}

}  // namespace tessary
