// Keeps whether the terms are accepted and when the tracking prompt is due, both in step with the
// server's settings, and sends the player's privacy requests.
#pragma once

#include <memory>
#include <optional>
#include "backend/connector/records/settings_records.h"
#include "platform/engine/scene/component.h"
#include "playercentre/privacy/idfa_opt_in_config.h"
#include "playercentre/privacy/privacy_methods.h"
#include "playercentre/privacy/tracking_utils.h"

namespace tessary::playercentre {

class IPrivacyManager {
 public:
  virtual ~IPrivacyManager() = default;
  virtual Task<PrivacyResponseModel> RequestDataRemoval(std::string email) = 0;
  virtual Task<PrivacyResponseModel> CancelDataRemoval() = 0;
};

// The tracking prompt's settings as the preferences hold them between runs.
struct IdfaPreferences {
  bool HasIdfaOptInPopupEnabled, IdfaOnlyEnableForNewUsers, IdfaOnlyOpenNativePopup;
  IdfaPopupType PopupType;
  bool FanIdfaBypassEnabled;
  Version FanIdfaBypassMaxIosVersion;

  static IdfaPreferences Load();
  // Throws, storing nothing, for a bad version.
  static void Store(const IdfaOptInConfig& config);
};

class PrivacyManager final : public Component, public IPrivacyManager {
 public:
  void Init(orbell::IQueueExecutor& executor);
  bool IsInitialized() const { return _privacyMethods.has_value(); }
  // Also for a game's own kinds of settings request. A logout may end the listening.
  template <class... Custom>
  void ListenToSettings(orbell::IQueueExecutor& executor) {
    executor.UnsubscribeFromRequests<orbell::RequestSettings, Custom...>(*this);
    executor.ListenToRequests<orbell::RequestSettings, Custom...>(
        *this, [this](TypeId, const orbell::Settings& settings) { OnSettingsReceived(settings); });
  }

  static bool HasAcceptedTermsOfService();
  // Counts at once, and is taken back if the server refuses.
  Task<PrivacyResponseModel> AcceptTermsOfService();
  // Whether this run began with the terms not accepted.
  bool IsNewUser() const { return _isNewUser; }

  Task<PrivacyResponseModel> RequestDataDump(std::string email);
  Task<PrivacyResponseModel> RequestDataRemoval(std::string email) override;
  Task<PrivacyResponseModel> CancelDataRemoval() override;
  Task<PrivacyResponseModel> GetPrivacyRequestStatus();
  const std::optional<PrivacyResponseModel>& LatestDataRequestStatus() const {
    return _latestStatus;
  }

  const IdfaOptInConfig& IdfaOptInRemoteConfig() const { return _idfaConfig; }
  bool ShouldPresentTracking() const;
  AuthorizationStatus GetTrackingStatus() const { return TrackingUtils->GetStatus(); }
  bool HasConsented() const { return GetTrackingStatus() == AuthorizationStatus::Authorized; }

  // A platform that has a prompt of its own puts that here.
  std::unique_ptr<ITrackingUtils> TrackingUtils = std::make_unique<TrackingUtilsStub>();
  Event<> OnTermsOfServiceNeedsAccepting, OnServerSettingsReceived;

 private:
  void OnSettingsReceived(const orbell::Settings& settings);

  std::optional<PrivacyMethods> _privacyMethods;
  bool _isNewUser = true;
  std::optional<PrivacyResponseModel> _latestStatus;
  IdfaOptInConfig _idfaConfig;
};

}  // namespace tessary::playercentre
