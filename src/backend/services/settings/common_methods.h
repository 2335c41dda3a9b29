// The remote settings module: downloads the client settings at every login, and again on a return
// to the foreground once they are old.
#pragma once

#include <chrono>
#include <optional>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/settings/settings_data.h"
#include "platform/core/async/cancellation.h"

namespace tessary::vantor {

class ICommonMethods {
 public:
  virtual ~ICommonMethods() = default;

  virtual SettingsPersistedData& SettingsData() = 0;
  // Since this login's last download; nothing before the first.
  virtual std::optional<TimeSpan> SettingsAge() const = 0;
  // The server's time of the stored settings, else the device's, in milliseconds since 1970.
  virtual std::int64_t Timestamp() const = 0;
  virtual Task<orbell::Settings> RequestGetSettings() = 0;

  Event<vantor::SettingsData> OnSettingsUpdated;
  // A download was refused or unreadable. That of a login is tried again later.
  Event<> OnSettingsFailed;
};

class CommonMethods final : public VantorMethods, public ICommonMethods {
 public:
  using KnownAs = ModuleTypes<ICommonMethods>;

  explicit CommonMethods(const VantorMethodsParams& params,
                         std::chrono::minutes refreshInterval = 30min);

  SettingsPersistedData& SettingsData() override { return _settingsData; }
  std::optional<TimeSpan> SettingsAge() const override;
  std::int64_t Timestamp() const override;
  Task<orbell::Settings> RequestGetSettings() override;

  void OnLogin(const LoginResult&) override;
  void OnLogout(bool clearPersistence) override;
  void TryRefreshData() override;

 private:
  Task<> DownloadUntilItWorks(CancellationToken token);

  SettingsPersistedData _settingsData;
  std::chrono::minutes _refreshInterval;
  std::optional<DateTime> _settingsLastRequestedTime;
  CancellationSource _loginDownload;
};

}  // namespace tessary::vantor
