// The login flow: stored credentials, else identification, else registration.
#include "backend/services/user/user_methods.h"
#include "foundation/logging/core_logger.h"

namespace tessary::vantor {
namespace {

using namespace orbell;

constexpr std::string_view kTag = "UserMethods";

}  // namespace

void UserMethods::LoginOrRegister() {
  if (!HasLocalCredentials()) return IdentifyUser(IfUnknown::IdentifyAgain).Forget();

  SessionUser user;
  user.Username = _corePlayerData.GetUsername();
  user.Password = _corePlayerData.GetPassword();
  user.Email = _corePlayerData.GetEmail();
  RequestLogin(std::move(user)).IgnoreFailure();
}

bool UserMethods::HasLocalCredentials() const {
  return !_corePlayerData.GetUsername().empty() && !_corePlayerData.GetPassword().empty();
}

void UserMethods::RequestAutoRegister(bool acceptedTermsOfService) {
  AutoRegister(acceptedTermsOfService).Forget();
}

Task<CorePlayerData> UserMethods::RequestLogin(SessionUser user) {
  return Login(std::move(user), IfUnknown::IdentifyAgain);
}

Task<CorePlayerData> UserMethods::RequestLogin(std::string username, std::string password) {
  SessionUser user = UserOfThisDevice();
  user.Username = std::move(username);
  user.Password = GetEncodedPassword(password);
  return RequestLogin(std::move(user));
}

Task<CorePlayerData> UserMethods::LoginWithSubscriptionReceipt(std::string receipt,
                                                               std::string transactionId) {
  co_return co_await RequestLogin(co_await Send(RequestSubscriptionLogin{
      .SubscriptionTransactionId = transactionId, .SubscriptionReceipt = receipt}));
}

Task<CorePlayerData> UserMethods::RequestLoginFacebook(std::string facebookId,
                                                       std::string tokenForBusiness,
                                                       std::string facebookName) {
  RequestFacebookLogin request{.User = UserOfThisDevice()};
  request.User.FacebookId = std::move(facebookId);
  request.User.FacebookTokenForBusiness = std::move(tokenForBusiness);
  request.User.FacebookName = std::move(facebookName);
  request.AdvertisingId = co_await _utils.GetAdvertisingId();
  UpdateLocalPlayerData(co_await Send(std::move(request)));
  co_return _corePlayerData.GetOrCreateNew();
}

Subscription UserMethods::OnRegistrationRequired(const Owner& owner,
                                                 std::function<void()> handler) {
  Subscription subscription = _onRegistrationRequired.Subscribe(owner, std::move(handler));
  if (RegistrationRequired) TryRaiseOnRegistrationRequired();
  return subscription;
}

void UserMethods::TryRaiseOnRegistrationRequired() {
  if (!_onRegistrationRequired.HasSubscribers()) return;
  RegistrationRequired = false;
  _onRegistrationRequired.Raise();
}

void UserMethods::CompleteLogin(const SessionUser& user) {
  UpdateLocalPlayerData(user);
  OnLoginSuccess.RaiseGuarded(LoginResult::Orbell(user.UserId, user.Session));
}

Task<> UserMethods::IdentifyUser(IfUnknown ifUnknown) {
  const bool legacy = _settings.Identification == IdentificationMethod::Legacy;
  try {
    co_await (legacy ? RequestDeviceLogin(ifUnknown) : RequestIdentifyUser(ifUnknown));
  } catch (const VantorRequestException& failure) {
    CoreLogger::Log(
        std::string(legacy ? "Device login error: " : "Identify user error: ") + failure.what(),
        kTag);
    RequireRegistration();
  }
}

Task<> UserMethods::RequestDeviceLogin(IfUnknown ifUnknown) {
  CoreLogger::Log("Attempting to login using device credentials", kTag);
  const std::string advertisingId = co_await _utils.GetAdvertisingId();
  const SessionUser user = co_await Send(
      orbell::RequestDeviceLogin{.User = UserOfThisDevice(), .AdvertisingId = advertisingId});
  CoreLogger::Log("Saving device player", kTag);
  StoreAndLogIn(user, ifUnknown);
}

Task<> UserMethods::RequestIdentifyUser(IfUnknown ifUnknown) {
  CoreLogger::Log("Attempting to identify user using multi user method.", kTag);
  RequestIdentify request{.DeviceId = _utils.GetDeviceId(),
                          .FacebookId = _facebookData.GetId(),
                          .FacebookBusinessToken = _facebookData.GetOrCreateNew().TokenForBusiness,
                          .IncludeUserStates = _settings.IncludeUserStateLookup};
  for (const CurrencyId id : _settings.CurrencyIdsToLookup)
    request.WalletCurrencies.push_back(static_cast<int>(id));
  request.AdvertisingId = co_await _utils.GetAdvertisingId();

  const auto users = (co_await Send(std::move(request))).Users;
  if (users.empty()) {
    RequireRegistration();
  } else if (users.size() == 1) {
    StoreAndLogIn(users.front().User, ifUnknown);
  } else if (OnUserSelectionRequired.HasSubscribers()) {
    OnUserSelectionRequired.Raise(users);
  } else {
    CoreLogger::LogError(
        "You're attempting to use the new multi user identification without registering a "
        "'OnUserSelectionRequired' action in UserMethods.'",
        kTag);
  }
}

Task<> UserMethods::AutoRegister(bool acceptedTermsOfService) {
  CoreLogger::Log("Auto registering player", kTag);
  try {
    const SessionUser user = co_await Send(orbell::RequestAutoRegister{
        .User = UserOfThisDevice(), .AcceptedTerms = acceptedTermsOfService});
    CoreLogger::Log("Saving auto registered player", kTag);
    StoreAndLogIn(user, IfUnknown::IdentifyAgain);
  } catch (const VantorRequestException& failure) {
    CoreLogger::LogError(std::string("Auto register error: ") + failure.what(), kTag);
    // The game waits for the login to end one way or the other; without this it would wait on.
    OnLoginError.RaiseGuarded(std::current_exception());
  }
}

void UserMethods::StoreAndLogIn(const SessionUser& user, IfUnknown ifUnknown) {
  UpdateLocalPlayerData(user);
  Login(user, ifUnknown).IgnoreFailure();
}

Task<CorePlayerData> UserMethods::Login(SessionUser user, IfUnknown ifUnknown) {
  CoreLogger::Log("Logging in player", kTag);
  const Credentials before = _corePlayerData.GetOrCreateNew();
  _corePlayerData.SetCredentials({user.UserId, user.Username, user.Email, user.Password});
  try {
    const std::string advertisingId = co_await _utils.GetAdvertisingId();
    CompleteLogin(co_await Send(
        orbell::RequestLogin{.User = std::move(user), .AdvertisingId = advertisingId}));
  } catch (const VantorRequestException& failure) {
    CoreLogger::LogException(failure, kTag);
    RestoreCredentials(before);
    OnLoginError.RaiseGuarded(std::current_exception());
    if (failure.IsServerError(ServerError::kUnknownUsername) ||
        failure.IsServerError(ServerError::kWrongPassword)) {
      UpdateLocalPlayerData(SessionUser());
      if (ifUnknown == IfUnknown::IdentifyAgain) IdentifyUser(IfUnknown::GiveUp).Forget();
    }
    throw;
  }
  co_return _corePlayerData.GetOrCreateNew();
}

void UserMethods::RequireRegistration() {
  RegistrationRequired = true;
  TryRaiseOnRegistrationRequired();
}

}  // namespace tessary::vantor
