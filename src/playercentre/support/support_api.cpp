/*
 * Keeps a support service in step with the player's backend session and opens its FAQs and
 * conversations with details of who is asking. The constructor installs the service; Init then
 * stores the player's adapters and subscribes to the backend's login and logout, which drive the
 * support login from there on. Three flags, for initialised, backend login and support login,
 * decide whether a call goes through or is only logged. The legacy calls work from a stored
 * session user and do not ask for a backend login.
 */
#include "playercentre/support/support_api.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/text/format.h"
#include "platform/services/device/device_facts.h"

namespace tessary::playercentre {

namespace {

// The value is text whatever the type says: a player id of 42 becomes type "number" with value
// "42".
JsonObject IssueField(std::string_view type, const std::string& value) {
  return {{"type", type}, {"value", value}};
}

// Takes the fields by value, so the caller's object stays as it was; a "device" entry of the
// caller's own is replaced.
JsonObject WithDevice(JsonObject cif) {
  cif["device"] = IssueField("singleline", IDeviceFacts::Current().Model());
  return cif;
}

// The player id is written over any "player_id" among the caller's fields, so the team sees the id
// that this class holds.
JsonObject ConversationConfig(const std::string& contactUs, const std::vector<std::string>& tags,
                              std::int64_t playerId, JsonObject cif) {
  cif["player_id"] = IssueField("number", std::to_string(playerId));
  return {
      {"enableContactUs", contactUs}, {"tags", ToJson(tags)}, {"cifs", WithDevice(std::move(cif))}};
}

void LogSupportEvent(const std::string& name, const JsonObject& data) {
  std::string text;
  for (const auto& [key, value] : data) {
    // Strings are written as they are, since WriteJson would put quotes round them.
    text += std::string(key) + ":" +
            (value.is_string() ? std::string(value.get_string()) : WriteJson(value));
  }
  CoreLogger::Log(fmt::format("Tendrel - event_{} {}", name, text));
}

}  // namespace

// The settings keep a reference to the configuration, and this class one to the service, so both
// must outlive it.
SupportApi::SupportApi(ISupportService& service, const SupportConfig& config)
    : _supportSdk(service), _supportSettings(config) {
  service.Install(config.AppIDAndroid, config.DomainName, _supportSettings.GetInstallConfig());
  service.OnEvent.Subscribe(*this, LogSupportEvent);
  service.OnAuthenticationFailed.Subscribe(*this, [](const std::string& reason) {
    CoreLogger::Log("Tendrel - Authentication Failed for reason " + reason);
  });
}

void SupportApi::Init(PlayerDataAdapters player, vantor::IUserMethods& userMethods) {
  // The exchange sets the flag and yields its old value, so a second call leaves before it can
  // replace the player or subscribe twice.
  if (std::exchange(_isSupportInitialized, true))
    return CoreLogger::LogWarning("Tendrel already initialized");
  _player = std::move(player);
  userMethods.OnLoginSuccess.Subscribe(*this, &SupportApi::OnVantorLoginSuccess);
  userMethods.OnLoggedOut.Subscribe(*this, &SupportApi::OnVantorLoggedOut);
  // The player may have logged in before this subscription, in which case no event is coming, so
  // the handler is run by hand. It reads _player, which must be set by now.
  if (userMethods.HasLocalUserData()) OnVantorLoginSuccess();
}

void SupportApi::OnVantorLoginSuccess() {
  // Set first, because LoginSupport refuses to run without it.
  _isVantorLoggedIn = true;
  LoginSupport();
}

void SupportApi::OnVantorLoggedOut() {
  _isVantorLoggedIn = false;
  Logout();
}

// Each early return leaves the support flag as it was, so a call that was refused for want of a
// login or a record can be made again later.
void SupportApi::LoginSupport() {
  if (!RequireVantorLogin()) return;
  if (!_isSupportInitialized)
    return CoreLogger::LogError("Tendrel is not initialized while trying to login.");
  if (_isSupportLoggedIn) return CoreLogger::LogWarning("Tendrel already logged in.");
  // The centre's start has said already that the record is missing.
  if (!_player.CorePlayer) return;
  CoreLogger::Log("Tendrel - Login");
  const ICorePlayerPersistedDataAdapter& player = *_player.CorePlayer;
  LogIn(player.GetUserId(), player.GetUsername(), player.GetEmail());
}

// Shared by the current and the legacy login. The flag is what later lets RequireSupportLogin
// pass.
void SupportApi::LogIn(std::int64_t userId, const std::string& name, const std::string& email) {
  _supportSdk.Login({{"userId", std::to_string(userId)}, {"userName", name}, {"userEmail", email}});
  _isSupportLoggedIn = true;
}

void SupportApi::Logout() {
  CoreLogger::Log("Tendrel - Logout");
  _supportSdk.Logout();
  // Cleared so that the next backend login is not turned away as a repeated one.
  _isSupportLoggedIn = false;
}

// Logs the refusal itself, so callers can use it as a plain condition.
bool SupportApi::RequireVantorLogin() const {
  if (!_isVantorLoggedIn) CoreLogger::LogError("Vantor is not logged in yet!");
  return _isVantorLoggedIn;
}

bool SupportApi::RequireSupportLogin() const {
  if (!_isSupportLoggedIn) CoreLogger::LogError("Tendrel is not logged in!");
  return _isSupportLoggedIn;
}

void SupportApi::SetLanguage(Language language) {
  CoreLogger::Log(Format("Set language: {0}", language));
  if (RequireVantorLogin()) SetLanguageLegacy(language);
}

void SupportApi::SetLanguageLegacy(Language language) {
  // The service is given only the first two letters: PT_BR has the culture name "pt-br" and is
  // sent as "pt".
  const std::string code(CultureName::GetCultureName(language).substr(0, 2));
  CoreLogger::Log("Tendrel setting language: " + code);
  _supportSdk.SetLanguage(code);
}

void SupportApi::ShowFAQs(JsonObject cif) {
  if (!RequireVantorLogin() || !RequireSupportLogin()) return;
  CoreLogger::Log("Tendrel - ShowFAQs");
  _supportSdk.ShowFAQs(GetConversationConfig(std::move(cif)));
}

// Needs no login of either kind, so it sends no player id and marks the request with a tag
// instead.
void SupportApi::ShowFAQsWithoutLogin(JsonObject cif) {
  _supportSdk.ShowFAQs(
      {{"tags", boost::json::array{"not-logged-in"}}, {"cifs", WithDevice(std::move(cif))}});
}

void SupportApi::ContactSupport(JsonObject cif) {
  if (!RequireVantorLogin() || !RequireSupportLogin()) return;
  CoreLogger::Log("Tendrel - ShowConversation called");
  _supportSdk.ShowConversation(GetConversationConfig(std::move(cif)));
}

// Works without either record: null segments make SupportSettings give its fallbacks, and a
// missing core record gives the player id 0.
JsonObject SupportApi::GetConversationConfig(JsonObject cif) const {
  const ISegmentationPersistedDataAdapter* segments = _player.Segmentation.get();
  return ConversationConfig(
      _supportSettings.GetEnableContactUsSetting(segments),
      {SupportSettings::GetPayerTag(segments), SupportSettings::GetUserPriorityTag(segments)},
      _player.CorePlayer ? _player.CorePlayer->GetUserId() : 0, std::move(cif));
}

void SupportApi::LoginSupportLegacy(orbell::SessionUser user) {
  CoreLogger::LogWarning("LoginSupportLegacy is deprecated. Use LoginSupport instead.");
  LogIn(user.UserId, user.Username, user.Email);
  // Moved only after LogIn has read the user's fields. ShowFAQsLegacy takes its tags and id from
  // this copy.
  _legacySessionUser = std::move(user);
}

void SupportApi::ShowFAQsLegacy(JsonObject cif) {
  CoreLogger::LogWarning("ShowFAQsLegacy is deprecated. Use ShowFAQs instead.");
  if (!RequireSupportLogin()) return;
  CoreLogger::Log("Tendrel - ShowFAQs");
  const orbell::SessionUser& user = _legacySessionUser;
  _supportSdk.ShowFAQs(ConversationConfig(_supportSettings.GetEnableContactUsSettingLegacy(user),
                                          {SupportSettings::GetPayerSubscriberTagLegacy(user)},
                                          user.UserId, std::move(cif)));
}

void SupportApiStub::Warn(std::string_view operation) {
  CoreLogger::LogWarning(
      fmt::format("{} called but Tendrel is not working in editor. Using Stub.", operation),
      "SupportApiStub");
}

// Returns the same fixed values on each call; nothing of the current player goes into them.
JsonObject CoreProactiveConfigCollector::GetLocalApiConfig() {
  Log::Info("Tendrel - event_ getApiConfig");
  return {{"initialUserMessage", "Hi there!"},
          {"fullPrivacy", true},
          {"contactUsVisibility", 1},
          {"tags", boost::json::array{"vip", "payment", "blocked", "renewal"}}};
}

}  // namespace tessary::playercentre
