/*
 * Looks up apps, builds and profiling data through ApiUtils, runs the local tunnel and fills in
 * the options of a cloud session. Most lookups turn a refusal or an unreadable body into a
 * fallback value, but a request that gets no answer still throws, except while the tunnel is being
 * closed. Opening the tunnel records its program name in `tunnelName`, which closing it consumes.
 */
#include "tools/automation/cloud_settings.h"

#include <fmt/format.h>
#include <sys/types.h>

#include <filesystem>

#include "platform/core/data/json.h"
#include "tools/automation/api_utils.h"
#include "tools/automation/process_utils.h"
#include "tools/automation/service_addresses.h"

namespace tessary::automation {
namespace {

// Waited in full on each start, as nothing here asks the tunnel whether it is ready.
constexpr auto kTunnelComesUp = std::chrono::milliseconds(10'000);
// Where the tunnel program reads the account's access key.
constexpr std::string_view kTunnelKeyVariable = "BROWSERSTACK_ACCESS_KEY";

// The tunnel's program name, once this run has started one.
std::optional<std::string> tunnelName;

// Call it inside a try: its callers each turn a body that cannot be read into a fallback of their
// own.
template <class T>
std::vector<T> ReadList(const std::string& body) {
  return FromJsonText<std::vector<T>>(body);
}

}  // namespace

// With BSAppUUID set, the future is ready at once and no request is sent. Otherwise the result may
// be an error text in place of an id, which a caller can tell only by its "Error: " start.
std::future<std::string> CloudSettings::GetResentAppById(TestConfig config) {
  if (!Text(config.BSAppUUID).empty()) {
    std::promise<std::string> known;
    known.set_value(*config.BSAppUUID);
    return known.get_future();
  }
  std::future<WebAnswer> request =
      ApiUtils::GetBrowserStackRequest("recent_apps/" + Text(config.BSCustomAppId));
  // The lambda is mutable because get() changes the future it owns.
  return std::async(std::launch::async, [request = std::move(request)]() mutable -> std::string {
    const WebAnswer answer = request.get();
    if (!answer.IsSuccess()) return DescribeRefusal(answer);
    try {
      const std::vector<AppAttributes> apps = ReadList<AppAttributes>(answer.Body);
      if (apps.empty()) return "Error: the service lists no app";
      return apps.front().app_id;
    } catch (const std::exception& failure) {
      return std::string("Error: ") + failure.what();
    }
  });
}

// The match is on part of the name and the first hit wins: "12" also finds "build 123" if that is
// listed earlier. An empty `buildId` occurs in every name and so takes the first build listed.
std::string CloudSettings::GetBuildIdLong(const std::string& buildId) {
  const WebAnswer answer = ApiUtils::GetBrowserStackRequest("builds.json").get();
  if (!answer.IsSuccess()) return DescribeRefusal(answer);
  try {
    for (const BuildAttributes& build : ReadList<BuildAttributes>(answer.Body))
      if (build.automation_build.name.find(buildId) != std::string::npos)
        return build.automation_build.hashed_id;
  } catch (const std::exception&) {
    // An answer that cannot be read names no build either.
  }
  return "Build not found";
}

std::string CloudSettings::GetBuildUrl() {
  return Require(ServiceAddresses::FromEnvironment().CloudDashboard, "TESSARY_CLOUD_DASHBOARD") +
         "/dashboard/v2/builds/" + GetBuildIdLong(Text(GetConfig().BuildId));
}

// False also covers a refusal and an unreadable body, so it means that no running build is known,
// not that there is none.
std::future<bool> CloudSettings::IsAnyBuildRunning() {
  std::future<WebAnswer> request = ApiUtils::GetBrowserStackRequest("builds.json?status=running");
  return std::async(std::launch::async, [request = std::move(request)]() mutable {
    const WebAnswer answer = request.get();
    if (!answer.IsSuccess()) return false;
    try {
      return !ReadList<BuildAttributes>(answer.Body).empty();
    } catch (const std::exception&) {
      return false;
    }
  });
}

std::optional<AppProfilerData> CloudSettings::GetBsAppProfilerData(const std::string& sessionId) {
  const std::string build = GetBuildIdLong(Text(GetConfig().BuildId));
  // A build id that came back as an error text is sent nowhere.
  if (build.starts_with("Error: ") || build == "Build not found") return std::nullopt;
  const std::optional<std::string> buildPart = EscapePathSegment(build);
  const std::optional<std::string> sessionPart = EscapePathSegment(sessionId);
  if (!buildPart || !sessionPart) return std::nullopt;
  const WebAnswer answer = ApiUtils::GetBrowserStackRequest("builds/" + *buildPart + "/sessions/" +
                                                            *sessionPart + "/appprofiling/v2")
                               .get();
  if (!answer.IsSuccess()) return std::nullopt;
  try {
    AppProfilerData data = FromJsonText<AppProfilerData>(answer.Body);
    std::optional<AppData> first;
    // Every app is parsed although only the first is kept, so one unreadable entry makes the whole
    // result nothing. `apps` holds the answer's order, so with "a" before "b" the data of "a" is
    // returned.
    for (const auto& member : data.data.apps) {
      AppData app = FromJson<AppData>(member.value());
      if (!first) first = std::move(app);
    }
    if (!first) return std::nullopt;
    data.app_data = std::move(first);
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void CloudSettings::OpenCloudLocalConnection(const TestConfig& config) {
  // One word each, with no shell between: no value can add an argument or a command. The key goes
  // in the tunnel's environment, which only its user may read, never in its arguments, which the
  // process list shows to everyone; and it is never printed.
  const std::filesystem::path program = Text(config.BrowserStackBinaryPath);
  ProcessUtils::Start(program,
                      {"--local-identifier", Text(config.BSCustomAppId), "--include-hosts",
                       "localhost", "127.0.0.1", Text(config.HostIP)},
                      {}, {std::string(kTunnelKeyVariable) + "=" + Text(config.BSAccessKey)});
  // Set only after Start returns, so a failed start leaves no name for the closing call to act on.
  // The folders are dropped: "/opt/tunnel" is kept as "tunnel".
  tunnelName = program.filename().string();
  SleepFor(kTunnelComesUp);
}

void CloudSettings::CloseCloudLocalConnection() {
  bool running = false;
  try {
    running = IsAnyBuildRunning().get();
  } catch (const std::exception&) {
    // No answer: nothing is known to run.
  }
  // While a build runs the name is kept, so a later call can still end the tunnel.
  if (running || !tunnelName) return;
  // The exchange clears the name as it is used, so a second call does not end anything again.
  ProcessUtils::KillProcess(*std::exchange(tunnelName, std::nullopt));
}

DriverOptions CloudSettings::AddCloudRunOptions(DriverOptions options, const TestConfig& config) {
  const std::string appId = GetResentAppById(config).get();
  const auto set = [&](std::string_view key, const std::string& value) { options[key] = value; };
  set("project", Text(config.ProjectName));
  set("build", Text(config.BuildId));
  set("browserstack.localIdentifier", Text(config.BSCustomAppId));
  set("browserstack.local", Text(config.BSLocalOn));
  set("browserstack.user", Text(config.BSUserName));
  set("browserstack.key", Text(config.BSAccessKey));
  set("browserstack.idleTimeout", Text(config.BSTimeout));
  set("browserstack.networkLogs", "true");
  set("browserstack.appProfiling", "true");
  set("disableAnimations", "true");
  set("app", "bs://" + appId);
  set("os_version", Text(config.BSDeviceOSVersion));
  set("device", Text(config.BSDeviceName));
  return options;
}

}  // namespace tessary::automation
