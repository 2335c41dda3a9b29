// The requests of the UI-test tools to services outside the game: the cloud device-testing
// service (its REST API and its test-management import) and the staging support API of the
// game's own backend. Each request has a client of its own.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "platform/core/data/fields.h"
#include "tools/automation/web_client.h"

namespace tessary::automation {

struct AppToken {
  std::string token;
  std::string expires;
  void Describe(Fields& f);
};

class ApiUtils {
 public:
  // Accept "*/*" and Basic authorisation over the cloud account's user name and access key.
  static WebClient GetHttpClientWithAuthorisation();
  // A GET of the cloud's app-automation REST base followed by `method`. Fails the pending
  // answer when no answer comes.
  static std::future<WebAnswer> GetBrowserStackRequest(std::string method);

  // Uploads a JUnit file to test management. A refusal is only a warning on standard error; a
  // file that cannot be read, or no answer, throws.
  static void PostTestManagementApiRequest(const std::string& reportPath);

  // The staging support API, which takes the developer token of the settings.
  static WebClient OrbellStagingClient();
  // The user's link token, or nothing on a refusal. Throws when no answer comes.
  static std::optional<std::string> GetLinkToken(const std::string& userId,
                                                 const std::string& applicationKey);
  // These three send nothing for an id that cannot be a path segment: empty, or dots alone.
  static std::future<void> CleanUserDevices(std::string userId, std::string applicationKey);
  static std::future<void> DeleteUser(std::string userId);
};

}  // namespace tessary::automation
