#include <pugixml.hpp>

#include "tools/automation/support/automation_test.h"
#include "tools/automation/support/stand_ins.h"
#include "tools/automation/ui_test_run.h"

namespace tessary::automation {
namespace {

class RunTest : public AutomationTest {
 protected:
  RunTest() {
    // A local run, so the sessions go to the hub on the port set below.
    SetVariable("CLOUD_RUN", "no");
    SetVariable("TESSARY_AUTOMATION_PORT", std::to_string(hub.Port()));
    SetVariable("TESSARY_AGENT_PORT", std::to_string(agent.Port()));
  }

  WebDriverStandIn hub;
  AgentStandIn agent;
};

TEST_F(RunTest, AFailingStepFailsItsTestWithAScreenshotAndTheReportsListItFirst) {
  // The agent has no objects registered, so the second test's search throws and the run has to
  // turn that into a failed outcome.
  const std::vector<UiTest> tests = {
      {"Plays", "Ui", [](UiTestContext&) {}},
      {"Breaks", "Ui", [](UiTestContext& test) { test.Objects.FindByName("NoSuchButton"); }},
  };
  testing::internal::CaptureStdout();
  const std::vector<UiTestOutcome> outcomes =
      RunUiTests(tests, GetConfig(), folder / "results.xml");
  testing::internal::GetCapturedStdout();

  ASSERT_EQ(outcomes.size(), 2U);
  EXPECT_EQ(outcomes[0].Result, "Passed");
  EXPECT_EQ(outcomes[1].Result, "Failed");
  EXPECT_NE(outcomes[1].Message.find("NoSuchButton"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder / "screenshots" / "Breaks.png"));
  EXPECT_EQ(hub.Sessions(), 2);
  // Each test had a session of its own, and the failing one's was ended as well.
  EXPECT_EQ(hub.Ended(), 2);

  pugi::xml_document junit;
  ASSERT_TRUE(junit.load_file((folder / "results.xml_junit.xml").c_str()));
  // The outcomes keep the order of the run, while the report puts the failed test first.
  const pugi::xml_node first = junit.child("testsuites").child("testsuite").child("testcase");
  EXPECT_STREQ(first.attribute("name").value(), "Breaks");
  EXPECT_TRUE(first.child("failure"));
  EXPECT_TRUE(std::filesystem::exists(folder / "results.html"));
}

}  // namespace
}  // namespace tessary::automation
