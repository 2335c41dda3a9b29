/*
 * Downloads the settings and puts them in the persisted store, whose update event is passed on to
 * this module's own listeners. A login starts a loop that retries until one download succeeds;
 * later refreshes are single tries, made only when the last download is older than the refresh
 * interval. The time of that download lives in memory alone and is forgotten at logout.
 */
#include "backend/services/settings/common_methods.h"

#include <algorithm>

#include "platform/core/async/waits.h"
#include "platform/core/time/clock.h"

namespace tessary::vantor {
namespace {

constexpr Seconds kFirstRetry = 5s, kLongestRetry = 2min;

}  // namespace

CommonMethods::CommonMethods(const VantorMethodsParams& params,
                             std::chrono::minutes refreshInterval)
    : VantorMethods(params),
      _settingsData(params.GetEnvironment()),
      _refreshInterval(refreshInterval) {
  _settingsData.OnUpdated.Subscribe(
      *this, [this](const auto& data) { OnSettingsUpdated.RaiseGuarded(data); });
}

std::optional<TimeSpan> CommonMethods::SettingsAge() const {
  if (!_settingsLastRequestedTime) return std::nullopt;
  // The absolute value covers a device clock that was set back: two hours back gives an age of
  // about two hours, which is due for a refresh, where a negative age would never be.
  return (Clock::UtcNow() - *_settingsLastRequestedTime).Abs();
}

std::int64_t CommonMethods::Timestamp() const {
  const auto& stored = _settingsData.Get();
  return stored ? stored->Timestamp : Clock::UtcNow().ToUnixMilliseconds();
}

Task<orbell::Settings> CommonMethods::RequestGetSettings() {
  orbell::RequestSettings request;
  request.User.DeviceId = _utils.GetDeviceId();
  try {
    orbell::Settings settings = co_await Send(std::move(request));
    // Before the listeners run: the server's clock is the new timestamp plus the settings' age.
    _settingsLastRequestedTime = Clock::UtcNow();
    _settingsData.Set(settings);
    co_return settings;
  } catch (const VantorRequestException& failure) {
    CoreLogger::LogException(failure, "CommonMethods");
    // Raised for each failed try, so a login that keeps retrying raises it repeatedly.
    OnSettingsFailed.RaiseGuarded();
    throw;
  }
}

void CommonMethods::OnLogin(const LoginResult&) {
  DownloadUntilItWorks(_loginDownload.Restart()).Forget();
}

void CommonMethods::OnLogout(bool clearPersistence) {
  _loginDownload.Cancel();
  if (clearPersistence) _settingsData.ClearMemoryAndFile();
  _settingsLastRequestedTime.reset();
}

void CommonMethods::TryRefreshData() {
  // An empty optional is not greater than any value, so nothing is requested before the first
  // download of a login.
  if (SettingsAge() > TimeSpan(_refreshInterval)) RequestGetSettings().IgnoreFailure();
}

// A first start cannot go on without settings.
Task<> CommonMethods::DownloadUntilItWorks(CancellationToken token) {
  // The waits run 5, 10, 20, 40, 80 and then 120 seconds each time.
  for (Seconds wait = kFirstRetry;; wait = std::min(2 * wait, kLongestRetry)) {
    try {
      co_await RequestGetSettings();
      co_return;
    } catch (const VantorRequestException&) {
      // Logged already.
    }
    // Stands outside the handler because C++ forbids co_await inside a catch block.
    co_await UnscaledDelay(wait, token);
  }
}

}  // namespace tessary::vantor
