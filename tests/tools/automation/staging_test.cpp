/*
 * Checks the staging user calls against a loopback server that records every request it handles as
 * method, raw target and developer token. The tests compare those records with what was meant to
 * be sent, which shows how identifiers are escaped and which ones are never sent. The calls that
 * return futures are waited for with get() before the records are read.
 */
#include <httplib.h>

#include <mutex>

#include "platform/core/support/loopback_server.h"
#include "tools/automation/api_utils.h"
#include "tools/automation/support/automation_test.h"

namespace tessary::automation {
namespace {

class StagingTest : public AutomationTest {
 protected:
  StagingTest() {
    SetVariable("TESSARY_STAGING_API", staging.Address("/ostrel/support/v1/users/"));
    SetVariable("API_DEV_TOKEN", "dev-7");
  }

  // Runs on the server's threads while a test may be reading, so `seen` is reached only under the
  // lock, here and in Seen.
  void Record(const httplib::Request& request) {
    const std::lock_guard lock(_lock);
    // The target is kept as it came, before decoding, so escapes such as %2F stay visible to the
    // tests.
    seen.push_back(request.method + " " + request.target + " " +
                   request.get_header_value("X-Ostrel-Dev-Token"));
  }

  std::vector<std::string> Seen() {
    const std::lock_guard lock(_lock);
    return seen;
  }

  std::vector<std::string> seen;
  std::mutex _lock;
  // Declared after `seen` and `_lock`, which its handlers use: it starts after they exist and
  // stops before they go.
  LoopbackServer staging{[this](httplib::Server& routes) {
    routes.Get(
        R"(/ostrel/support/v1/users/([^/]+)/token)", [this](const auto& request, auto& response) {
          Record(request);
          // Only user 17 has a token; any other id gets 404, which the caller sees as no value.
          if (request.matches[1] == "17") {
            response.set_content(R"({"token": "t-17", "expires": "soon"})", "application/json");
          } else {
            response.status = 404;
          }
        });
    routes.Post(R"(/ostrel/support/v1/users/.*)",
                [this](const auto& request, auto&) { Record(request); });
    routes.Delete(R"(/ostrel/support/v1/users/(.+))", [this](const auto& request, auto& response) {
      Record(request);
      // Deleting is always refused here, while the POST above keeps the default success status, so
      // one test can see both results.
      response.status = 403;
    });
  }};
};

TEST_F(StagingTest, ALinkTokenIsReadWithTheDeveloperToken) {
  EXPECT_EQ(ApiUtils::GetLinkToken("17", "key"), "t-17");
  EXPECT_EQ(ApiUtils::GetLinkToken("18", "key"), std::nullopt);
  EXPECT_EQ(Seen().front(), "GET /ostrel/support/v1/users/17/token?applicationKey=key dev-7");
}

TEST_F(StagingTest, IdentifiersStayOnePartOfTheAddress) {
  // The slashes become %2F, so the id cannot climb out of the users' folder, and the & and = of
  // the key are escaped, so they add no second parameter.
  ApiUtils::CleanUserDevices("17/../../admin", "k&delete=1").get();
  EXPECT_EQ(
      Seen().back(),
      "POST "
      "/ostrel/support/v1/users/17%2F..%2F..%2Fadmin/clearDevices?applicationKey=k%26delete%3D1 "
      "dev-7");
}

// Dots alone would name the users' folder or the one above it: such an id is sent nowhere, as an
// empty one is; dots among other characters are an id like any other.
TEST_F(StagingTest, AnIdOfDotsAloneIsSentNowhere) {
  testing::internal::CaptureStdout();
  for (const char* id : {"..", ".", "", "..."}) {
    ApiUtils::DeleteUser(id).get();
    ApiUtils::CleanUserDevices(id, "k").get();
    EXPECT_EQ(ApiUtils::GetLinkToken(id, "k"), std::nullopt);
  }
  // The one id that goes out, which makes it the only record expected below.
  ApiUtils::DeleteUser("a..b").get();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"DELETE /ostrel/support/v1/users/a..b dev-7"}));
}

TEST_F(StagingTest, DeletingSaysHowItWentAndAnEmptyIdSendsNothing) {
  testing::internal::CaptureStdout();
  ApiUtils::DeleteUser("").get();
  ApiUtils::DeleteUser("17").get();
  ApiUtils::CleanUserDevices("17", "k").get();
  // The empty id prints nothing; the refused deletion gives the first line and clearing the
  // devices the second.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Failed to delete user. Status Code: Forbidden\nUser deleted successfully.\n");
  // One request for the deletion and one for clearing the devices, none for the empty id.
  EXPECT_EQ(Seen().size(), 2U);
}

}  // namespace
}  // namespace tessary::automation
