// Where the outside services of the UI-test tools are: settings of the test host, read from the
// environment at every call. An address that is needed and not set is an error that names it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessary::automation {

struct ServiceAddresses {
  std::string CloudApi;          // the app-automation REST base, ending in "/app-automate/"
  std::string CloudDashboard;    // the dashboard's base
  std::string CloudHub;          // the cloud's WebDriver hub, ending in "/wd/hub"
  std::string TestManagement;    // the test-management service's base
  std::string Staging;           // the staging support API, ending in "/ostrel/support/v1/users/"
  std::string AutomationServer;  // the program of the local device-automation server
  std::uint16_t AutomationPort = 4723;
  std::uint16_t AgentPort = 13000;

  static ServiceAddresses FromEnvironment();
};

// The address, or an error that names the variable that should have given it.
const std::string& Require(const std::string& address, std::string_view variable);

}  // namespace tessary::automation
