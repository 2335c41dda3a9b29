// tessary-uitest: plays the UI tests against the game through its agent and writes the reports.
//
//   tessary-uitest [--config FILE]
//
// Its settings come from ui_test_config.json and the environment. A local run (CLOUD_RUN=no)
// starts tessary-device-server beside this program, which starts the game beside it.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "tools/automation/ui_test_run.h"

namespace tessary::automation {
namespace {

// Each step waits at most this long for what it taps.
constexpr double kPatience = 60;
// How far below the tile in hand the finger is, in cells.
constexpr float kFingerBelowTile = 0.4f;

std::filesystem::path Beside(const char* program) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return self.parent_path() / program;
}

// Consent, the terms, the notifications and the how-to-play slides, as a new player meets them.
void AcceptFirstStart(UiTestContext& test) {
  test.Objects.WaitForObjectWithPath("ConsentSheet//ButtonYes", kPatience);
  test.Objects.AcceptAdsTracking();
  test.Objects.WaitForObjectWithPath("Terms//OKButton", kPatience);
  test.Objects.AcceptTermsOfService();
  test.Objects.ClickElementByName("AllowNotifications");
  test.Objects.WaitForObjectWithPath("TutorialView//SkipButton", kPatience);
  test.Agent.Advance(std::chrono::duration<double>(1));
  test.Objects.ClickElementByPath("TutorialView//SkipButton");
  test.Objects.WaitForElementNotPresent("TutorialView//SkipButton");
}

// Drags the first tile of the rack onto an empty cell and submits the turn.
void PlayATurn(UiTestContext& test) {
  // The player's turn: tiles in the rack, and the opponent done.
  for (double waited = 0; test.Agent.FindAll(AgentBy::Path, "Rack/RackTiles/LetterTile").empty() ||
                          !test.Agent.FindAll(AgentBy::Text, "Opponent's turn").empty();
       waited += 0.5) {
    if (waited > kPatience) throw AgentError("The player's turn never came");
    test.Agent.Advance(std::chrono::duration<double>(0.5));
  }
  test.Agent.Advance(std::chrono::duration<double>(0.6));
  const AgentObject submit = test.Objects.WaitForObjectWithName("EndTurnButton", kPatience);
  const AgentObject tile = test.Objects.FindByPath("Rack/RackTiles/LetterTile");
  const std::vector<AgentObject> cells = test.Agent.FindAll(AgentBy::Path, "Grid/Cells/LetterCell");
  const auto empty =
      std::ranges::find_if(cells, [](const AgentObject& cell) { return cell.Text.empty(); });
  if (cells.size() < 2 || empty == cells.end()) throw AgentError("The board has no empty cell");
  // A tile in hand floats above the finger, so the finger stops below the cell.
  const float pitch = std::abs(cells[1].CentreX() - cells[0].CentreX());
  test.Agent.Swipe(tile.CentreX(), tile.CentreY(), empty->CentreX(),
                   empty->CentreY() + kFingerBelowTile * pitch, std::chrono::duration<double>(0.4));
  test.Agent.Advance(std::chrono::duration<double>(0.5));
  // The footer's button reads "Pass" until a tile lies on the board.
  if (const std::string label = test.Objects.GetElementTextByName("EndTurnButton");
      !label.starts_with("Submit"))
    throw AgentError("The tile did not land on the board: the button reads " + label);
  test.Agent.Tap(submit.CentreX(), submit.CentreY());
  // The turn is over once the button no longer offers to submit it.
  const auto offersToSubmit = [&] {
    const std::vector<AgentObject> button = test.Agent.FindAll(AgentBy::Name, "EndTurnButton");
    return !button.empty() && button.front().Text.starts_with("Submit");
  };
  for (double waited = 0; offersToSubmit(); waited += 0.5) {
    if (waited > kPatience) throw AgentError("The turn was not submitted");
    test.Agent.Advance(std::chrono::duration<double>(0.5));
  }
}

const std::vector<UiTest> kTests = {
    {"AFirstTurnIsPlayedByFinger", "Tessary.FirstStart",
     [](UiTestContext& test) {
       AcceptFirstStart(test);
       PlayATurn(test);
     }},
};

}  // namespace
}  // namespace tessary::automation

int main(int argc, char** argv) {
  using namespace tessary::automation;
  std::optional<std::filesystem::path> configFile;
  CLI::App app("Plays the UI tests against the game and writes the reports", "tessary-uitest");
  app.add_option("--config", configFile, "The settings (ui_test_config.json by default)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure);
  }
  try {
    // A local run on this desktop finds the device server and the game beside this program.
    setenv("TESSARY_AUTOMATION_SERVER", Beside("tessary-device-server").c_str(), 0);
    TestConfig config = GetConfig(configFile);
    if (!config.AndroidAppPath) config.AndroidAppPath = Beside("tessary").string();
    const std::filesystem::path report = Text(config.ReportPath).empty()
                                             ? std::filesystem::path("results.xml")
                                             : std::filesystem::path(*config.ReportPath);
    const std::vector<UiTestOutcome> outcomes = RunUiTests(kTests, config, report);
    std::cout << "Reports: " << report.string() << ", " << report.string() << "_junit.xml and "
              << std::filesystem::path(report).replace_extension("html").string() << std::endl;
    return std::ranges::all_of(
               outcomes, [](const UiTestOutcome& outcome) { return outcome.Result == "Passed"; })
               ? 0
               : 1;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << std::endl;
    return 2;
  }
}
