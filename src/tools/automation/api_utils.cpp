/*
 * Calls the two outside services over HTTP, with credentials that GetConfig supplies for each
 * client and base addresses from ServiceAddresses. The cloud GETs and the two staging calls that
 * change a user run on a thread of their own and return futures, while the JUnit upload and the
 * token lookup block the caller. The user calls first turn the id into a single path segment and
 * stop there when that fails.
 */
#include "tools/automation/api_utils.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/data/json.h"
#include "platform/core/text/bytes.h"
#include "tools/automation/service_addresses.h"
#include "tools/automation/test_config.h"

namespace tessary::automation {
namespace {

constexpr std::string_view kImportPath = "/api/v1/import/results/xml/junit";

// The user id is appended with no slash between, so the configured address has to end with its own
// separator.
std::string Staging() {
  return Require(ServiceAddresses::FromEnvironment().Staging, "TESSARY_STAGING_API");
}

// A refusal is only printed, so the future of either caller completes normally and its holder
// cannot tell the outcome from it.
void ReportDeletion(const WebAnswer& answer) {
  if (answer.IsSuccess()) {
    std::cout << "User deleted successfully." << std::endl;
  } else {
    std::cout << fmt::format("Failed to delete user. Status Code: {}", StatusName(answer.Status))
              << std::endl;
  }
}

// A future that is already complete, so callers can wait on a skipped request as on a sent one. A
// default-constructed future has no state, and get() on it would be invalid.
std::future<void> Done() {
  std::promise<void> done;
  done.set_value();
  return done.get_future();
}

}  // namespace

void AppToken::Describe(Fields& f) { f("token", token)("expires", expires); }

// Basic authorisation encodes the two values joined by a colon: "user:key" becomes "dXNlcjprZXk=".
// The receiver splits at the first colon, so the user name must not hold one.
WebClient ApiUtils::GetHttpClientWithAuthorisation() {
  const TestConfig config = GetConfig();
  WebClient client;
  client.DefaultHeaders = {
      {"Accept", "*/*"},
      {"Authorization",
       "Basic " + ToBase64(AsBytes(Text(config.BSUserName) + ":" + Text(config.BSAccessKey)))}};
  return client;
}

// `method` is the tail of the address, such as "builds.json", not an HTTP verb. An exception while
// the address is built reaches the caller at once; one from the request waits in the future until
// get(). Dropping the future blocks until the request ends, as std::async futures do.
std::future<WebAnswer> ApiUtils::GetBrowserStackRequest(std::string method) {
  const std::string base =
      Require(ServiceAddresses::FromEnvironment().CloudApi, "TESSARY_CLOUD_API");
  return std::async(std::launch::async, [address = base + method] {
    return GetHttpClientWithAuthorisation().Send("GET", address);
  });
}

void ApiUtils::PostTestManagementApiRequest(const std::string& reportPath) {
  const TestConfig config = GetConfig();
  std::ifstream file(reportPath, std::ios::binary);
  if (reportPath.empty() || !file)
    throw std::runtime_error(fmt::format("Cannot read the report {}", reportPath));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string base =
      Require(ServiceAddresses::FromEnvironment().TestManagement, "TESSARY_TEST_MANAGEMENT");

  // Only the last part has a file name, without its folders: "out/run_junit.xml" is sent as
  // "run_junit.xml".
  const WebAnswer answer = GetHttpClientWithAuthorisation().PostForm(
      base + std::string(kImportPath),
      {{.Name = "project_name",
        .Content = Text(config.ProjectName),
        .ContentType = "text/plain; charset=utf-8"},
       {.Name = "test_run_name",
        .Content = Text(config.BuildId),
        .ContentType = "text/plain; charset=utf-8"},
       {.Name = "file_path",
        .Content = bytes.str(),
        .FileName = std::filesystem::path(reportPath).filename().string(),
        .ContentType = "application/octet-stream"}});
  if (!answer.IsSuccess()) std::cerr << "warn: " << DescribeRefusal(answer) << std::endl;
}

WebClient ApiUtils::OrbellStagingClient() {
  WebClient client;
  client.DefaultHeaders = {{"X-Ostrel-Dev-Token", Text(GetConfig().ApiDevToken)}};
  return client;
}

// The identifiers are percent-encoded, so that no value can reach another path or query; an id
// that cannot be a segment of its own is sent nowhere.
std::optional<std::string> ApiUtils::GetLinkToken(const std::string& userId,
                                                  const std::string& applicationKey) {
  const std::optional<std::string> user = EscapePathSegment(userId);
  if (!user) return std::nullopt;
  const WebAnswer answer = OrbellStagingClient().Send(
      "GET", Staging() + *user + "/token?applicationKey=" + EscapeUrlPart(applicationKey));
  if (!answer.IsSuccess()) return std::nullopt;
  // Nothing is caught here, so a failure to read the body reaches the caller as an exception,
  // unlike a refusal, which gives nothing.
  return FromJsonText<AppToken>(answer.Body).token;
}

std::future<void> ApiUtils::CleanUserDevices(std::string userId, std::string applicationKey) {
  const std::optional<std::string> user = EscapePathSegment(userId);
  if (!user) return Done();
  std::string address =
      Staging() + *user + "/clearDevices?applicationKey=" + EscapeUrlPart(applicationKey);
  WebClient client = OrbellStagingClient();
  // The task owns its client and address by move, since the locals of this call are gone while it
  // runs.
  return std::async(std::launch::async, [client = std::move(client), address = std::move(address)] {
    ReportDeletion(client.Send("POST", address));
  });
}

std::future<void> ApiUtils::DeleteUser(std::string userId) {
  // Without this check an empty id would aim the DELETE at the bare staging address instead of at
  // one user.
  const std::optional<std::string> user = EscapePathSegment(userId);
  if (!user) return Done();
  std::string address = Staging() + *user;
  WebClient client = OrbellStagingClient();
  return std::async(std::launch::async, [client = std::move(client), address = std::move(address)] {
    ReportDeletion(client.Send("DELETE", address));
  });
}

}  // namespace tessary::automation
