/*
 * Runs tracking against a test backend to check that event settings decide what the server
 * receives. The settings are patched and the module is added before login, then events are
 * tracked, virtual time is moved and the backend settles before the stored events are read. The
 * captured log confirms how a duplicate setting and a sent event are reported.
 */
#include "backend/services/support/backend_rig.h"
#include "platform/core/support/loop_test.h"
#include "server/areas/analytics.h"
#include "tracking/core/tracking_settings_methods.h"
#include "tracking/events/tracking_api.h"

namespace tessary::tracking {
namespace {

using TrackingSettingsTest = LoopTest;

TEST_F(TrackingSettingsTest, AnEventThatIsSwitchedOffNeverReachesTheServer) {
  BackendRig backend;
  backend.Config.AdditionalMethods.push_back(vantor::ModuleOf<TrackingSettingsMethods>());
  // For the duplicate ping the first entry wins, so it stays disabled and the second only causes a
  // log line. Magic has no Enabled value, and the magic event still arrives.
  backend.PatchSetting("TrackingSettings", R"({"PingIntervalInSeconds": 45, "TrackingEventStatus": [
      {"TrackingEvent": "ping", "Enabled": false}, {"TrackingEvent": "ping", "Enabled": true},
      {"TrackingEvent": "social", "Enabled": true}, {"TrackingEvent": "Magic"}]})");
  backend.StartLoggedIn();
  const ITrackingParameters context;
  TrackingApi::SetTrackingParameters(context);

  TrackingApi::Trackping();
  TrackingApi::Tracksocial({});
  backend.Time.Jump(31s);
  TrackingApi::Trackmagic({});
  backend.Settle();

  std::vector<std::string> received;
  backend.Server().With([&](server::Api& api) {
    for (const auto& event : ReadAnalyticsEvents(api.Db())) received.push_back(event.Name);
  });
  EXPECT_THAT(received, testing::ElementsAre("AppSessionStart", "social", "magic"));
  EXPECT_EQ(backend.Module<TrackingSettingsMethods>().GetPingIntervalInSeconds(), 45);
  EXPECT_EQ(log.Count("EventStatus ping already in the dictionary."), 1);

  // The debug line of a sent event lists what was queued, the batching's own variables included.
  const auto infos = log.Lines(LogLevel::Info);
  // The iterator points into infos, which therefore has to be a named local that outlives it.
  const auto social = std::ranges::find_if(infos, [](const std::string& line) {
    return line.starts_with("[TrackingMethods] <color=cyan>Tracking event social sent</color>");
  });
  ASSERT_NE(social, infos.end());
  EXPECT_THAT(*social, testing::HasSubstr(R"("sessionId" has value ")"));
  EXPECT_THAT(*social, testing::HasSubstr(R"("messageUUID" has value ")"));
}

}  // namespace
}  // namespace tessary::tracking
