#include "tools/automation/agent_driver_extensions.h"
#include "tools/automation/support/automation_test.h"
#include "tools/automation/support/stand_ins.h"

namespace tessary::automation {
namespace {

JsonObject Object(int id, std::string name, std::string path, std::string text,
                  bool enabled = true) {
  JsonObject object;
  object["id"] = id;
  object["name"] = name;
  object["path"] = path;
  object["text"] = text;
  object["enabled"] = enabled;
  object["rect"] = JsonArray{100, 200, 40, 20};
  return object;
}

class AgentTest : public AutomationTest {
 protected:
  // The driver setup finds the agent through this variable, so it has to be set before Connect.
  AgentTest() { SetVariable("TESSARY_AGENT_PORT", std::to_string(agent.Port())); }

  std::unique_ptr<AgentDriver> Connect() {
    std::unique_ptr<AgentDriver> driver = AgentDriverSettings::AgentDriverSetup(GetConfig());
    // Setup reports failure with a null pointer; throwing here lets the tests dereference the
    // driver at once.
    if (!driver) throw std::runtime_error("no agent");
    return driver;
  }

  AgentStandIn agent;
};

TEST_F(AgentTest, ATapWaitsForItsObjectAndHitsItsCentre) {
  agent.Set("name", "Play", {Object(4, "Play", "/Menu/Play", "Play")});
  auto driver = Connect();
  AgentDriverExtensions objects(*driver);
  objects.ClickElementByName("Play");
  // The centre of the rectangle from Object: 100 + 40 / 2 = 120 and 200 + 20 / 2 = 210.
  EXPECT_EQ(agent.Commands().back(), R"({"at":[120.0,210.0],"do":"tap"})");
  EXPECT_EQ(objects.GetElementTextByName("Play"), "Play");
}

TEST_F(AgentTest, AMissingObjectIsWaitedForUntilItsTimeOnly) {
  auto driver = Connect();
  AgentDriverExtensions objects(*driver);
  EXPECT_THROW(objects.WaitForObjectWithText("Nowhere", 2), AgentError);
  EXPECT_EQ(sleeps.size(), 4U);  // every 0.5 s
  sleeps.clear();
  EXPECT_FALSE(objects.ElementEnabledByName("Nowhere"));
  // Without a time of its own this query waits ten times, and then answers false instead of
  // throwing.
  EXPECT_EQ(sleeps.size(), 10U);
  EXPECT_THROW(objects.FindById("3"), AgentError);
}

TEST_F(AgentTest, OnlyEnabledObjectsAreFound) {
  // The disabled slot comes first, so a search that ignored the flag would return two objects,
  // beginning with id 1.
  agent.Set("path", "//Slot",
            {Object(1, "Slot", "/A/Slot", "", false), Object(2, "Slot", "/B/Slot", "")});
  auto driver = Connect();
  AgentDriverExtensions objects(*driver);
  const std::vector<AgentObject> found = objects.FindAllByPath("//Slot");
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found[0].Id, 2);
  EXPECT_THROW(objects.ValidateElementIsEnabled("x", 9), std::out_of_range);
}

TEST_F(AgentTest, AChildIsFoundBelowItsParentsId) {
  // Registered under the path that names the parent's id, 42, so the icon is found only if the
  // search is built from that id.
  agent.Set("path", "//*[@id=42]//Icon", {Object(43, "Icon", "/Card/Icon", "")});
  auto driver = Connect();
  AgentDriverExtensions objects(*driver);
  EXPECT_EQ(objects.GetChildByName(AgentObject{.Id = 42}, "Icon").Id, 43);
}

TEST_F(AgentTest, SwipesGoFromTheMiddleOfTheScreen) {
  auto driver = Connect();
  AgentDriverExtensions objects(*driver);
  objects.SwipeLeft(300);
  // 300 to the left of the start is 550 - 300 = 250; the height stays the same.
  EXPECT_EQ(agent.Commands().back(),
            R"({"from":[550.0,1357.0],"to":[250.0,1357.0],"seconds":0.1,"do":"swipe"})");
}

TEST_F(AgentTest, ThePromptsThatAreNotThereArePassedBy) {
  auto driver = Connect();
  AgentDriverExtensions objects(*driver);
  testing::internal::CaptureStdout();
  objects.AcceptTermsOfService();
  objects.AcceptAdsTracking();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "No KolCenter term and conditions\nNo Ads Tracking popup\n");
}

TEST_F(AgentTest, NoGameGivesNoDriver) {
  SetVariable("TESSARY_AGENT_PORT", "1");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(AgentDriverSettings::AgentDriverSetup(GetConfig()));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("does not answer"), std::string::npos);
  // Stopping accepts the null driver that a failed setup leaves.
  AgentDriverSettings::StopAgentDriver(nullptr);
}

}  // namespace
}  // namespace tessary::automation
