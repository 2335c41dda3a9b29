/*
 * Builds the table of service addresses from environment variables, leaving an unset address empty
 * so that only a tool that needs it fails, in `Require`, with the variable's name.
 */
#include "tools/automation/service_addresses.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/core/text/numbers.h"

namespace tessary::automation {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An unset or empty variable gives `otherwise`, but text that does not parse throws, so a mistyped
// port is never silently replaced by the default.
std::uint16_t Port(const char* name, std::uint16_t otherwise) {
  const std::string text = Variable(name);
  if (text.empty()) return otherwise;
  const auto port = TryParseNumber<std::uint16_t>(text);
  if (!port) throw std::runtime_error(fmt::format("{} is not a port: {}", name, text));
  return *port;
}

}  // namespace

ServiceAddresses ServiceAddresses::FromEnvironment() {
  return {.CloudApi = Variable("TESSARY_CLOUD_API"),
          .CloudDashboard = Variable("TESSARY_CLOUD_DASHBOARD"),
          .CloudHub = Variable("TESSARY_CLOUD_HUB"),
          .TestManagement = Variable("TESSARY_TEST_MANAGEMENT"),
          .Staging = Variable("TESSARY_STAGING_API"),
          .AutomationServer = Variable("TESSARY_AUTOMATION_SERVER"),
          .AutomationPort = Port("TESSARY_AUTOMATION_PORT", 4723),
          .AgentPort = Port("TESSARY_AGENT_PORT", 13000)};
}

// Hands back the very reference it was given, so the result lives only as long as the caller's
// string; do not keep it from a temporary.
const std::string& Require(const std::string& address, std::string_view variable) {
  if (address.empty())
    throw std::runtime_error(fmt::format("Set {} to the service's address", variable));
  return address;
}

}  // namespace tessary::automation
