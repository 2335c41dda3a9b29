/*
 * Keeps the player's acceptance of the terms, sends privacy requests, and decides whether the
 * tracking prompt is due. Init comes before the request methods, since they use the object it
 * creates. Server settings reach OnSettingsReceived, which writes them to the shared preferences,
 * and ShouldPresentTracking reads them back from there, so it works from what was last stored.
 */
#include "playercentre/privacy/privacy_manager.h"

#include "platform/core/files/preferences.h"
#include "platform/core/log/log.h"

namespace tessary::playercentre {

namespace {

// Both the preference key and the name of the server setting.
constexpr std::string_view kHasAcceptedTerms = "HasAcceptedTerms";
constexpr std::string_view kOnlyForNewUsers = "CoreIdfaOptInConfig_OnlyEnableForNewUsers";
constexpr std::string_view kOnlyNative = "CoreIdfaOptInConfig_OnlyOpenNativePopup";
constexpr std::string_view kPopupType = "CoreIdfaOptInConfig_IdfaPopupType";
constexpr std::string_view kBypass = "CoreIdfaOptInConfig_FanIdfaBypassEnabled";
constexpr std::string_view kBypassMaxVersion = "CoreIdfaOptInConfig_FanIdfaBypassMaxIosVersion";

// A malformed value is logged, and what was stored stays.
void Apply(const orbell::SettingProperty& property, const std::function<void()>& store) {
  // Conversion happens inside the store function, so a bad value is caught here and the settings
  // after it are still handled.
  try {
    store();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The setting '{}' is malformed: {}", property.Key, error.what()));
  }
}

}  // namespace

// With nothing stored, the prompt is for new users only and the bypass version is 14.4, the same
// defaults as in IdfaOptInConfig.
IdfaPreferences IdfaPreferences::Load() {
  const Preferences& stored = Preferences::Shared();
  return {stored.GetBool(IdfaOptInConfig::kKey),
          stored.GetBool(kOnlyForNewUsers, true),
          stored.GetBool(kOnlyNative),
          static_cast<IdfaPopupType>(stored.GetInt(kPopupType)),
          stored.GetBool(kBypass),
          Version::Parse(
              stored.GetString(kBypassMaxVersion, FanIdfaBypassConfig::kDefaultMaxIosVersion))};
}

void IdfaPreferences::Store(const IdfaOptInConfig& config) {
  // Converted before the first write, so that if it throws, no preference has changed.
  const std::string maxVersion = config.FanIdfaBypass.MaxIos.ToString();
  Preferences& stored = Preferences::Shared();
  stored.SetBool(kOnlyForNewUsers, config.OnlyEnableForNewUsers);
  stored.SetBool(kOnlyNative, config.OnlyOpenNativePopup);
  stored.SetBool(IdfaOptInConfig::kKey, config.Enabled);
  // Stored as the enumerator's number, which Load casts back: Plate is 0, CustomPopup 1,
  // OnlyNative 2. Reordering them would change the meaning of values already stored.
  stored.SetInt(kPopupType, static_cast<int>(config.GetPopupType()));
  stored.SetBool(kBypass, config.FanIdfaBypass.Enabled);
  stored.SetString(kBypassMaxVersion, maxVersion);
}

void PrivacyManager::Init(orbell::IQueueExecutor& executor) {
  _privacyMethods.emplace(executor);
  // Read before listening starts, because a server setting may change the stored flag. It is not
  // updated on acceptance, so a player who accepts now still counts as new for the tracking
  // prompt.
  _isNewUser = !HasAcceptedTermsOfService();
  ListenToSettings(executor);
}

bool PrivacyManager::HasAcceptedTermsOfService() {
  return Preferences::Shared().GetBool(kHasAcceptedTerms);
}

Task<PrivacyResponseModel> PrivacyManager::AcceptTermsOfService() {
  // Set ahead of the request, so the terms count as accepted while it is under way; an
  // unsuccessful answer sets the flag back to false.
  Preferences::Shared().SetBool(kHasAcceptedTerms, true);
  const PrivacyResponseModel answer = co_await _privacyMethods.value().AcceptTermsOfService();
  Preferences::Shared().SetBool(kHasAcceptedTerms, answer.Success);
  co_return answer;
}

Task<PrivacyResponseModel> PrivacyManager::RequestDataDump(std::string email) {
  return _privacyMethods.value().RequestDataDump(std::move(email));
}

Task<PrivacyResponseModel> PrivacyManager::RequestDataRemoval(std::string email) {
  return _privacyMethods.value().RequestDataRemoval(std::move(email));
}

Task<PrivacyResponseModel> PrivacyManager::CancelDataRemoval() {
  return _privacyMethods.value().CancelDataRemoval();
}

Task<PrivacyResponseModel> PrivacyManager::GetPrivacyRequestStatus() {
  _latestStatus = co_await _privacyMethods.value().GetPrivacyRequestStatus();
  co_return *_latestStatus;
}

bool PrivacyManager::ShouldPresentTracking() const {
  const IdfaPreferences prompt = IdfaPreferences::Load();
  // A returning player gets no prompt while it is limited to new users; without that limit, the
  // other three conditions decide.
  return (!prompt.IdfaOnlyEnableForNewUsers || _isNewUser) && prompt.HasIdfaOptInPopupEnabled &&
         HasAcceptedTermsOfService() && GetTrackingStatus() == AuthorizationStatus::NotDetermined;
}

void PrivacyManager::OnSettingsReceived(const orbell::Settings& settings) {
  if (const auto* terms = settings.GetProperty(kHasAcceptedTerms))
    Apply(*terms, [&] { Preferences::Shared().SetBool(kHasAcceptedTerms, terms->ToBool()); });
  // Checked after the server's value is stored, so a server that says false asks again even if the
  // player had accepted here.
  if (!HasAcceptedTermsOfService()) OnTermsOfServiceNeedsAccepting.Raise();

  if (const auto* prompt = settings.GetProperty(IdfaOptInConfig::kKey)) {
    Apply(*prompt, [&] {
      auto config = prompt->GetValue<IdfaOptInConfig>();
      // Stored before the move empties config; if reading or storing throws, _idfaConfig keeps its
      // earlier value.
      IdfaPreferences::Store(config);
      _idfaConfig = std::move(config);
    });
  } else {
    Log::Error(
        "Could not find a 'CoreIdfaOptInConfig' setting. Make sure you have it in Ostrel > "
        "Application > Client Settings for all environments you use.");
  }
  // Raised last, so listeners find the new values stored, and raised even when the prompt's
  // setting is absent or malformed.
  OnServerSettingsReceived.Raise();
}

}  // namespace tessary::playercentre
