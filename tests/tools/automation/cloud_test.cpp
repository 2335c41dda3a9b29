/*
 * Runs the cloud queries against a loopback HTTP server that plays the service: it checks the
 * authorisation, counts requests and answers from text the tests can change. The fixture points
 * the tools at that server through environment variables, and each test then calls CloudSettings
 * and compares the result. The request count shows when an answer was reached without asking the
 * service, or with fewer requests than usual.
 */
#include <httplib.h>

#include <atomic>

#include "platform/core/support/loopback_server.h"
#include "platform/core/text/bytes.h"
#include "tools/automation/cloud_settings.h"
#include "tools/automation/support/automation_test.h"

namespace tessary::automation {
namespace {

constexpr const char* kBuilds = R"([
  {"automation_build": {"name": "nightly-7 rerun", "hashed_id": "h2", "status": "done"}},
  {"automation_build": {"name": "nightly-7", "hashed_id": "h1", "status": "done"}}])";

// The cloud service's REST API as the tools use it, with Basic authorisation.
class CloudTest : public AutomationTest {
 protected:
  // The members are built before this body runs, so `cloud` already has an address to hand out.
  CloudTest() {
    SetVariable("TESSARY_CLOUD_API", cloud.Address("/app-automate/"));
    SetVariable("TESSARY_CLOUD_DASHBOARD", "https://dashboard.test");
    SetVariable("CLOUD_USER_NAME", "ines");
    SetVariable("CLOUD_ACCESS_KEY", "s3cret");
    SetVariable("BUILD_ID", "nightly-7");
  }

  void AddRoutes(httplib::Server& routes) {
    // A request passes only with the user name and key that the fixture set, joined by a colon and
    // encoded in Base64; anything else gets 401 with no body.
    const auto authorised = [](const httplib::Request& request, httplib::Response& response) {
      if (request.get_header_value("Authorization") ==
          "Basic " + ToBase64(AsBytes("ines:s3cret"))) {
        return true;
      }
      response.status = 401;
      return false;
    };
    // The handlers copy `authorised`, because it is local to AddRoutes and they run after that has
    // returned. They count a request before checking it, so refused ones count too.
    routes.Get(
        "/app-automate/recent_apps/tessary-app", [=, this](const auto& request, auto& response) {
          ++requests;
          if (authorised(request, response))
            response.set_content(R"([{"app_id": "a1"}, {"app_id": "a0"}])", "application/json");
        });
    routes.Get("/app-automate/builds.json", [=, this](const auto& request, auto& response) {
      ++requests;
      if (!authorised(request, response)) return;
      // A query with a status parameter is the one for running builds, which finds an empty list
      // until a test changes `running`.
      response.set_content(request.has_param("status") ? running : kBuilds, "application/json");
    });
    routes.Get(R"(/app-automate/builds/h2/sessions/s1/appprofiling/v2)",
               [=, this](const auto& request, auto& response) {
                 ++requests;
                 if (authorised(request, response))
                   response.set_content(profile, "application/json");
               });
  }

  // Atomic because the server's threads raise it while the test reads it.
  std::atomic<int> requests = 0;
  std::string running = "[]";
  std::string profile;
  // Declared last, so that the members its handlers use exist before it starts and outlive it.
  LoopbackServer cloud{[this](httplib::Server& routes) { AddRoutes(routes); }};
};

TEST_F(CloudTest, TheAppToTestIsTheNewestUploadUnlessItsIdIsSet) {
  TestConfig config = GetConfig();
  config.BSCustomAppId = "tessary-app";
  EXPECT_EQ(CloudSettings::GetResentAppById(config).get(), "a1");
  config.BSAppUUID = "given";
  const int before = requests;
  EXPECT_EQ(CloudSettings::GetResentAppById(config).get(), "given");
  EXPECT_EQ(requests, before);
}

TEST_F(CloudTest, ABuildIsTheFirstWhoseNameHoldsTheId) {
  // "nightly-7 rerun" also holds "nightly-7" and stands first, so h2 wins over h1, whose name
  // matches exactly. An empty id is held by every name and gives the first build as well.
  EXPECT_EQ(CloudSettings::GetBuildIdLong("nightly-7"), "h2");
  EXPECT_EQ(CloudSettings::GetBuildIdLong(""), "h2");
  EXPECT_EQ(CloudSettings::GetBuildIdLong("weekly"), "Build not found");
  EXPECT_EQ(CloudSettings::GetBuildUrl(), "https://dashboard.test/dashboard/v2/builds/h2");
}

TEST_F(CloudTest, ARefusalIsNamedWithItsStatusAndReason) {
  SetVariable("CLOUD_ACCESS_KEY", "wrong");
  EXPECT_EQ(CloudSettings::GetBuildIdLong("nightly-7"), "Error: Unauthorized - Unauthorized");
  // A refusal counts as no running build, not as an exception.
  EXPECT_FALSE(CloudSettings::IsAnyBuildRunning().get());
}

TEST_F(CloudTest, ARunningBuildIsSeen) {
  EXPECT_FALSE(CloudSettings::IsAnyBuildRunning().get());
  running = kBuilds;
  EXPECT_TRUE(CloudSettings::IsAnyBuildRunning().get());
}

TEST_F(CloudTest, TheProfileOfASessionIsItsFirstApp) {
  // Puts `apps` beside the fixed units entry and fetches the profile. The route exists only for
  // build h2, which BUILD_ID leads to.
  const auto profileWith = [this](std::string apps) {
    profile = R"({"metadata": {"device": "Desk", "os_version": "12"},
                  "data": {"units": {"cpu": "%"})" +
              apps + "}}";
    return CloudSettings::GetBsAppProfilerData("s1");
  };
  const std::optional<AppProfilerData> data =
      profileWith(R"(, "game": {"status": "ok"}, "other": {"status": "late"})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->app_data->status, "ok");
  EXPECT_EQ(data->metadata->device, "Desk");
  EXPECT_EQ(data->data.units.cpu, "%");

  // Units alone are no app, so there is no result. In the next case the 5 is not an object, and it
  // voids the whole profile although the first app is sound.
  EXPECT_FALSE(profileWith(""));
  EXPECT_FALSE(profileWith(R"(, "game": {"status": "ok"}, "other": 5)"));

  // A build that cannot be found sends nothing that would carry its error text.
  SetVariable("BUILD_ID", "weekly");
  const int before = requests;
  EXPECT_FALSE(profileWith(R"(, "game": {"status": "ok"})"));
  EXPECT_EQ(requests, before + 1);  // the builds list alone
}

}  // namespace
}  // namespace tessary::automation
