/*
 * Wraps AgentDriver in single calls for test steps, with the kind of selector in the method's name
 * and the patience mostly fixed by the constants below. It also starts the game's process,
 * connects a driver to it and ends both. A run goes from OpenAgentDesktop to AgentDriverSetup,
 * whose result may be null, then through the steps to StopAgentDriver and CloseAgentDesktop. The
 * steps report trouble by exceptions from the driver, except where a method catches them and goes
 * on.
 */
#include "tools/automation/agent_driver_extensions.h"

#include <fmt/format.h>

#include <iostream>

#include "tools/automation/process_utils.h"
#include "tools/automation/service_addresses.h"

namespace tessary::automation {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kTapPatience{20};
constexpr Seconds kEnabledPatience{5};
constexpr Seconds kSwipeTime{0.1};
constexpr auto kConnectPatience = std::chrono::seconds(60);
// kHigh and kLow are heights on the screen, the higher one having the smaller y; the vertical
// swipes also use kHigh as their x.
constexpr float kSwipeX = 550, kSwipeY = 1357, kHigh = 550, kLow = 1200;

}  // namespace

// `timeout` is in seconds and may be a fraction. When it runs out the driver throws AgentError, so
// a returned object did match.
AgentObject AgentDriverExtensions::WaitForObjectWithName(const std::string& value, double timeout) {
  return _agentDriver.WaitFor(AgentBy::Name, value, Seconds(timeout));
}
AgentObject AgentDriverExtensions::WaitForObjectWithId(const std::string& value, double timeout) {
  return _agentDriver.WaitFor(AgentBy::Id, value, Seconds(timeout));
}
AgentObject AgentDriverExtensions::WaitForObjectWithPath(const std::string& value, double timeout) {
  return _agentDriver.WaitFor(AgentBy::Path, value, Seconds(timeout));
}
AgentObject AgentDriverExtensions::WaitForObjectWithText(const std::string& value, double timeout) {
  return _agentDriver.WaitFor(AgentBy::Text, value, Seconds(timeout));
}

// The Find calls look once and throw at once when nothing matches; the WaitFor calls are for
// objects that may still appear.
AgentObject AgentDriverExtensions::FindByName(const std::string& value) {
  return _agentDriver.Find(AgentBy::Name, value);
}
AgentObject AgentDriverExtensions::FindById(const std::string& value) {
  return _agentDriver.Find(AgentBy::Id, value);
}
AgentObject AgentDriverExtensions::FindByPath(const std::string& value) {
  return _agentDriver.Find(AgentBy::Path, value);
}
AgentObject AgentDriverExtensions::FindByText(const std::string& value) {
  return _agentDriver.Find(AgentBy::Text, value);
}

void AgentDriverExtensions::Click(const AgentObject& object) {
  // Uses the place the object had when it was read: X 100 and Width 50 give a tap at 125. If it
  // has moved since, the tap lands on the old place.
  _agentDriver.Tap(object.CentreX(), object.CentreY());
}

void AgentDriverExtensions::ClickElementByName(const std::string& value) {
  // The wait passes over disabled objects, so an element that is visible but not yet enabled is
  // tapped only once it becomes enabled, within 20 s.
  Click(_agentDriver.WaitFor(AgentBy::Name, value, kTapPatience));
}
void AgentDriverExtensions::ClickElementById(const std::string& value) {
  Click(_agentDriver.WaitFor(AgentBy::Id, value, kTapPatience));
}
void AgentDriverExtensions::ClickElementByPath(const std::string& value) {
  Click(_agentDriver.WaitFor(AgentBy::Path, value, kTapPatience));
}
void AgentDriverExtensions::ClickElementByText(const std::string& value) {
  Click(_agentDriver.WaitFor(AgentBy::Text, value, kTapPatience));
}

std::string AgentDriverExtensions::GetElementTextByName(const std::string& value) {
  return _agentDriver.WaitFor(AgentBy::Name, value, kTapPatience).Text;
}
std::string AgentDriverExtensions::GetElementTextById(const std::string& value) {
  return _agentDriver.WaitFor(AgentBy::Id, value, kTapPatience).Text;
}
std::string AgentDriverExtensions::GetElementTextByPath(const std::string& value) {
  return _agentDriver.WaitFor(AgentBy::Path, value, kTapPatience).Text;
}

bool AgentDriverExtensions::Enabled(AgentBy by, const std::string& value) {
  try {
    // WaitFor returns enabled objects only, so a "no" comes as its exception, after about 5 s. A
    // lost connection or a refusal gives false as well.
    return _agentDriver.WaitFor(by, value, kEnabledPatience).Enabled;
  } catch (const std::exception&) {
    return false;
  }
}

bool AgentDriverExtensions::ElementEnabledByName(const std::string& value) {
  return Enabled(AgentBy::Name, value);
}
bool AgentDriverExtensions::ElementEnabledById(const std::string& value) {
  return Enabled(AgentBy::Id, value);
}
bool AgentDriverExtensions::ElementEnabledByPath(const std::string& value) {
  return Enabled(AgentBy::Path, value);
}
bool AgentDriverExtensions::ElementEnabledByText(const std::string& value) {
  return Enabled(AgentBy::Text, value);
}

void AgentDriverExtensions::ValidateElementIsEnabled(const std::string& selector, int strategy) {
  // The number follows the order of AgentBy: 0 Name, 1 Id, 2 Path, 3 Text. Another value matches
  // no case and reaches the throw.
  switch (static_cast<AgentBy>(strategy)) {
    case AgentBy::Name:
      ElementEnabledByName(selector);
      return;
    case AgentBy::Id:
      ElementEnabledById(selector);
      return;
    case AgentBy::Path:
      ElementEnabledByPath(selector);
      return;
    case AgentBy::Text:
      ElementEnabledByText(selector);
      return;
  }
  throw std::out_of_range("strategy: This strategy is not implemented");
}

void AgentDriverExtensions::SwipeLeft(int diff) {
  // A `diff` of 300 drags from x 550 to x 250 at a constant y; a negative one drags to the right.
  _agentDriver.Swipe(kSwipeX, kSwipeY, kSwipeX - static_cast<float>(diff), kSwipeY, kSwipeTime);
}
void AgentDriverExtensions::SwipeRight(int diff) {
  _agentDriver.Swipe(kSwipeX, kSwipeY, kSwipeX + static_cast<float>(diff), kSwipeY, kSwipeTime);
}
void AgentDriverExtensions::SwipeDown() {
  _agentDriver.Swipe(kHigh, kHigh, kHigh, kLow, kSwipeTime);
}
void AgentDriverExtensions::SwipeUp() { _agentDriver.Swipe(kHigh, kLow, kHigh, kHigh, kSwipeTime); }

void AgentDriverExtensions::AcceptTermsOfService() {
  try {
    // The dialog need not appear, so a failure is only printed. When it does not, this costs the
    // full 20 s of patience, and other failures of the driver are taken for its absence too.
    // AcceptAdsTracking works the same way.
    ClickElementByName("OKButton");
  } catch (const std::exception&) {
    std::cout << "No KolCenter term and conditions" << std::endl;
  }
}

void AgentDriverExtensions::AcceptAdsTracking() {
  try {
    ClickElementByName("ButtonYes");
  } catch (const std::exception&) {
    std::cout << "No Ads Tracking popup" << std::endl;
  }
}

void AgentDriverExtensions::ClickOnParent(const AgentObject& element) {
  // The path "/Canvas/Panel/OK" gives "/Canvas/Panel". A path whose only slash is the first
  // character, such as "/Canvas", is refused, as cutting there would leave an empty path.
  const std::size_t slash = element.Path.rfind('/');
  if (slash == std::string::npos || slash == 0) throw AgentError(element.Path + " has no parent");
  ClickElementByPath(element.Path.substr(0, slash));
}

void AgentDriverExtensions::WaitForElementNotPresent(const std::string& elementPath) {
  _agentDriver.WaitForAbsence(AgentBy::Path, elementPath, kTapPatience);
}

std::vector<AgentObject> AgentDriverExtensions::FindAllByPath(const std::string& elementPath) {
  // Looks once, and gives an empty list rather than an exception when nothing matches.
  return _agentDriver.FindAll(AgentBy::Path, elementPath);
}

AgentObject AgentDriverExtensions::GetChildByName(const AgentObject& parent,
                                                  const std::string& childName) {
  return WaitForObjectWithPath(fmt::format("//*[@id={}]//{}", parent.Id, childName),
                               kTapPatience.count());
}

const TestConfig& AgentDriverSettings::DefaultConfig() {
  // Loaded on the first call and kept until the process ends, so the reference stays valid, but
  // later changes to the source of the configuration are not seen.
  static const TestConfig config = GetConfig();
  return config;
}

std::uint16_t AgentDriverSettings::AgentPort() {
  // OpenAgentDesktop hands this port to the game and AgentDriverSetup connects to it, so both
  // calls must run under the same environment.
  return ServiceAddresses::FromEnvironment().AgentPort;
}

// The game is the agent's desktop program: started with its agent on the loopback port.
void AgentDriverSettings::OpenAgentDesktop(const std::optional<TestConfig>& config) {
  const TestConfig& settings = config ? *config : DefaultConfig();
  // A game that already runs is left as it is, even if it was started with another port or other
  // settings.
  if (ProcessUtils::IsProcessRunning(std::string(kAgentProcess))) return;
  std::vector<std::string> arguments{"--agent-port", std::to_string(AgentPort())};
  // Any text other than exactly "no" runs the game without a window.
  if (Text(settings.RunOnCi) != "no") arguments.push_back("--headless");
  ProcessUtils::Start(Text(settings.AgentAppPath), arguments);
}

void AgentDriverSettings::CloseAgentDesktop() {
  // Goes by name, so it also aims at a game that was running before OpenAgentDesktop was called.
  ProcessUtils::KillProcess(std::string(kAgentProcess));
}

// A failed connection is printed and gives null, after up to about 60 s of attempts, so callers
// must check the result. The default configuration is loaded outside the try, so an exception from
// that reaches the caller.
std::unique_ptr<AgentDriver> AgentDriverSettings::AgentDriverSetup(
    const std::optional<TestConfig>& config) {
  (void)(config ? *config : DefaultConfig());
  try {
    return std::make_unique<AgentDriver>("127.0.0.1", AgentPort(), kConnectPatience);
  } catch (const std::exception& failure) {
    std::cout << failure.what() << std::endl;
    return nullptr;
  }
}

void AgentDriverSettings::StopAgentDriver(AgentDriver* driver) {
  // Null is accepted because AgentDriverSetup may return it. The driver is only disconnected, not
  // deleted: its owner still destroys it, and the second Stop then does nothing.
  if (!driver) return;
  try {
    driver->Stop();
  } catch (const std::exception& failure) {
    std::cout << "Stopping the agent driver failed: " << failure.what() << std::endl;
  }
}

}  // namespace tessary::automation
