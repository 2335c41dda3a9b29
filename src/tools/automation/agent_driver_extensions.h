// The ready-made steps of a UI test over the game's agent: wait for, find, tap, read and check
// objects by name, id, path or text; swipe; and get past the terms and the tracking prompt.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/automation/agent_driver.h"
#include "tools/automation/test_config.h"

namespace tessary::automation {

class AgentDriverExtensions {
 public:
  explicit AgentDriverExtensions(AgentDriver& agentDriver) : _agentDriver(agentDriver) {}

  AgentObject WaitForObjectWithName(const std::string& value, double timeout);
  AgentObject WaitForObjectWithId(const std::string& value, double timeout);
  AgentObject WaitForObjectWithPath(const std::string& value, double timeout);
  AgentObject WaitForObjectWithText(const std::string& value, double timeout);

  AgentObject FindByName(const std::string& value);
  AgentObject FindById(const std::string& value);
  AgentObject FindByPath(const std::string& value);
  AgentObject FindByText(const std::string& value);

  void ClickElementByName(const std::string& value);
  void ClickElementById(const std::string& value);
  void ClickElementByPath(const std::string& value);
  void ClickElementByText(const std::string& value);

  std::string GetElementTextByName(const std::string& value);
  std::string GetElementTextById(const std::string& value);
  std::string GetElementTextByPath(const std::string& value);

  bool ElementEnabledByName(const std::string& value);
  bool ElementEnabledById(const std::string& value);
  bool ElementEnabledByPath(const std::string& value);
  bool ElementEnabledByText(const std::string& value);

  // Kinds other than name, path, id and text are not known.
  void ValidateElementIsEnabled(const std::string& selector, int strategy);

  void SwipeLeft(int diff);
  void SwipeRight(int diff);
  void SwipeDown();
  void SwipeUp();
  void AcceptTermsOfService();
  void AcceptAdsTracking();
  void ClickOnParent(const AgentObject& element);
  void WaitForElementNotPresent(const std::string& elementPath);
  std::vector<AgentObject> FindAllByPath(const std::string& elementPath);
  AgentObject GetChildByName(const AgentObject& parent, const std::string& childName);

 private:
  void Click(const AgentObject& object);
  bool Enabled(AgentBy by, const std::string& value);

  AgentDriver& _agentDriver;
};

// The agent's side of a test run: its desktop program and the driver's connection to the game.
class AgentDriverSettings {
 public:
  static constexpr std::string_view kAgentProcess = "tessary";

  static const TestConfig& DefaultConfig();
  // The loopback port of the game's agent (13000 unless the host sets TESSARY_AGENT_PORT).
  static std::uint16_t AgentPort();

  static void OpenAgentDesktop(const std::optional<TestConfig>& config = std::nullopt);
  static void CloseAgentDesktop();
  // Nothing, with the reason printed, when the game does not answer.
  static std::unique_ptr<AgentDriver> AgentDriverSetup(
      const std::optional<TestConfig>& config = std::nullopt);
  static void StopAgentDriver(AgentDriver* driver);
};

}  // namespace tessary::automation
