/*
 * Implements the launch steps of an initialization queue, from showing the loading screen to
 * switching on crash reporting. The asset and Motor Services steps start a coroutine in
 * BeforeInitialize and keep its task, so their work overlaps with earlier steps and Initialize
 * merely hands the task back. The other steps do their waiting inside Initialize. Adapters store
 * references, so the screens, configs and services passed in must outlive them.
 */
#include "app/shell/startup/startup_adapters.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "foundation/logging/cdebug.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/async/waits.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {

Task<> ShowLoadingScreenInitializationAdapter::Initialize() {
  _screen.ShowLoadingScreen();
  return {};
}

Task<> HideLoadingScreenInitializationAdapter::Initialize() {
  _screen.HideLoadingScreen();
  return {};
}

Task<> AssetsInitializationAdapter::Preload() {
  AssetCatalog& assets = AssetCatalog::Current();
  // Counts how many configured labels each key carries. With labels A and B, a key under both
  // counts 2 and a key under A alone counts 1: Union loads both keys, Intersection only the first.
  std::map<std::string, std::size_t> labelsOf;
  for (const std::string& label : _config.AssetLabelReferences) {
    for (const std::string& key : assets.KeysWithLabel(label)) ++labelsOf[key];
  }
  for (const auto& [key, labels] : labelsOf) {
    const bool wanted = _config.MergeMode == IAssetsConfig::Merge::Union ||
                        labels == _config.AssetLabelReferences.size();
    // A wanted key without an .xml file is skipped silently.
    if (!wanted || !assets.FindFile(key, {".xml"})) continue;
    assets.LoadXml(key);
    co_await NextFrame();
  }
}

Task<> MotorServicesInitializationAdapter::InitializeServices() {
  constexpr std::string_view kTag = "MotorServicesInitializationAdapter";
  using State = ServicesInitializationState;
  if (_services.State() == State::Initialized)
    co_return CoreLogger::LogWarning("Motor Services already initialized", kTag);
  if (_services.State() == State::Initializing) {
    co_return CoreLogger::LogWarning("Motor Services initialization already in progress", kTag);
  }

  // The loop tests the state, not the absence of an exception, so an attempt that returns without
  // reaching Initialized is repeated too.
  for (int retries = 0; _services.State() != State::Initialized; ++retries) {
    if (retries > 0) {
      // The base delay is raised to the retry number and then capped: a base of 2 s with a cap of
      // 10 s waits 2, 4, 8, 10, 10 seconds. The waits grow only if the base is above 1.
      const double wait = std::min(std::pow(_config.RetryDelayInSeconds.count(), retries),
                                   _config.MaxRetryDelayInSeconds.count());
      // In whole milliseconds, a half going to the even one.
      co_await Delay(Seconds{std::nearbyint(wait * 1000) / 1000});
    }
    // C++ forbids co_await inside a handler, so the catch only logs and the wait sits at the top
    // of the next round.
    try {
      CoreLogger::Log("Motor Services initialization started", kTag);
      co_await _services.Initialize();
      CoreLogger::Log("Motor Services initialized", kTag);
    } catch (const std::exception& failure) {
      CoreLogger::LogError(
          fmt::format("Motor Services failed to initialize. Retry {}. Exception {}", retries,
                      failure.what()),
          kTag);
    }
  }
}

Task<> WaitForClientSettingsInitializationAdapter::Initialize() {
  if (_common.SettingsData().IsSet()) co_return;
  CDebug::Log("This is the first start: waiting for the server's settings", this);
  co_await WaitUntil([this] { return _common.SettingsData().IsSet(); });
}

Task<> LoginInitializationAdapter::Initialize() {
  if (!_config.AllowOfflineStartup) co_await WaitUntil([this] { return _login.LoginSucceeded(); });
}

Task<> ReloginInitializationAdapter::Initialize() {
  // The logout is awaited first; if it throws, no login is attempted.
  co_await _login.Logout();
  co_await _login.Login();
}

void CrashReporterInitializationAdapter::BeforeInitialize() {
  MainLoop::Current().OnUnobservedFailure.Subscribe(
      *this, [](const std::exception_ptr& failure) { CrashReporter::LogException(failure); });
}

Task<> CrashReporterInitializationAdapter::Initialize() {
  const std::string status = co_await _reporter.CheckAndFixDependencies();
  // Missing dependencies are logged but do not throw, so the step still ends normally, with fatal
  // reporting left off.
  if (status != ICrashReporter::kAvailable) {
    co_return CDebug::LogError(
        "Could not resolve all of the crash reporter's dependencies: " + status, this);
  }
  _reporter.ReportUncaughtExceptionsAsFatal();
}

}  // namespace tessary
