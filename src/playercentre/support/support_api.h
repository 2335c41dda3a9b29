// The centre's side of the support service: it keeps the player logged in there, and says who is
// asking. `cif` is always the caller's own custom issue fields. A refused call is only logged.
#pragma once

#include "platform/services/support/support_service.h"
#include "playercentre/support/player_data_adapters.h"
#include "playercentre/support/support_settings.h"
#include "playercentre/text/language.h"

namespace tessary::playercentre {

class ISupportApi {
 public:
  virtual ~ISupportApi() = default;

  virtual void Init(PlayerDataAdapters player, vantor::IUserMethods& userMethods) = 0;
  virtual void LoginSupport() = 0;
  virtual void Logout() = 0;
  virtual void SetLanguage(Language language) = 0;
  virtual void ShowFAQs(JsonObject cif) = 0;
  virtual void ShowFAQsWithoutLogin(JsonObject cif) = 0;
  virtual void ContactSupport(JsonObject cif) = 0;

  // For a game that logs in without the backend client.
  virtual void LoginSupportLegacy(orbell::SessionUser user) = 0;
  virtual void ShowFAQsLegacy(JsonObject cif) = 0;
  virtual void SetLanguageLegacy(Language language) = 0;
};

class SupportApi final : public ISupportApi, public Owner {
 public:
  SupportApi(ISupportService& service, const SupportConfig& config);

  void Init(PlayerDataAdapters player, vantor::IUserMethods& userMethods) override;
  void LoginSupport() override;
  void Logout() override;
  void SetLanguage(Language language) override;
  void ShowFAQs(JsonObject cif) override;
  void ShowFAQsWithoutLogin(JsonObject cif) override;
  void ContactSupport(JsonObject cif) override;
  void LoginSupportLegacy(orbell::SessionUser user) override;
  void ShowFAQsLegacy(JsonObject cif) override;
  void SetLanguageLegacy(Language language) override;

 private:
  void OnVantorLoginSuccess();
  void OnVantorLoggedOut();
  void LogIn(std::int64_t userId, const std::string& name, const std::string& email);
  bool RequireVantorLogin() const;
  bool RequireSupportLogin() const;
  JsonObject GetConversationConfig(JsonObject cif) const;

  ISupportService& _supportSdk;
  SupportSettings _supportSettings;
  PlayerDataAdapters _player;
  bool _isVantorLoggedIn = false;
  bool _isSupportLoggedIn = false;
  bool _isSupportInitialized = false;
  orbell::SessionUser _legacySessionUser;
};

// For a platform without a support service.
class SupportApiStub final : public ISupportApi {
 public:
  void Init(PlayerDataAdapters, vantor::IUserMethods&) override { Warn("Init"); }
  void LoginSupport() override { Warn("LoginSupport"); }
  void Logout() override { Warn("Logout"); }
  void SetLanguage(Language) override { Warn("SetLanguage"); }
  void ShowFAQs(JsonObject) override { Warn("ShowFAQs"); }
  void ShowFAQsWithoutLogin(JsonObject) override { Warn("ShowFAQsWithoutLogin"); }
  void ContactSupport(JsonObject) override { Warn("ContactSupport"); }
  void LoginSupportLegacy(orbell::SessionUser) override { Warn("LoginSupportLegacy"); }
  void ShowFAQsLegacy(JsonObject) override { Warn("ShowFAQsLegacy"); }
  void SetLanguageLegacy(Language) override { Warn("SetLanguageLegacy"); }

 private:
  static void Warn(std::string_view operation);
};

// The configuration of a conversation that the team begins.
struct CoreProactiveConfigCollector {
  static JsonObject GetLocalApiConfig();
};

}  // namespace tessary::playercentre
