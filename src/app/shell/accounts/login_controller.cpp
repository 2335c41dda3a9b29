#include "app/shell/accounts/login_controller.h"

#include "foundation/logging/cdebug.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/async/waits.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

constexpr std::string_view kTag = "LoginController";

}  // namespace

Task<orbell::SessionUser> UserSelectionController::SelectUser(
    std::vector<orbell::SessionUserAndWallet> accounts) {
  std::vector<std::string> names;
  for (const auto& account : accounts) {
    const orbell::User& user = account.User;
    names.push_back(user.UserNameForTag.empty() ? user.Username
                                                : user.UserNameForTag + user.GetTag());
  }
  Handle<UserSelectionView> view = _factory.Create();
  view->Object().KeepAcrossScenes();
  view->Show(names);

  const orbell::SessionUser chosen = accounts.at(co_await view->OnUserSelected.Next(*view)).User;
  CoreLogger::Log("Selected user " + chosen.Username, "UserSelectionController");
  _factory.Release(view);
  co_return chosen;
}

LoginController::LoginController(vantor::IVantor& vantor, vantor::IUserMethods& userMethods,
                                 UserSelectionController& selection)
    : _vantor(vantor),
      _userMethods(userMethods),
      _selection(selection),
      _loginSucceeded(vantor.IsLoggedIn()) {
  userMethods.OnLoginSuccess.Subscribe(*this, [this] {
    CoreLogger::Log("Completed login", kTag);
    OnLoginEnded(true);
  });
  userMethods.OnLoginError.Subscribe(*this, [this](const std::exception_ptr& failure) {
    CoreLogger::LogError("Login exception " + MessageOf(failure), kTag);
    OnLoginEnded(false);
  });
  userMethods.OnUserSelectionRequired.Subscribe(*this, &LoginController::OnUserSelectionRequired);
}

Task<> LoginController::Login() {
  if (_vantor.IsLoggedIn()) co_return CoreLogger::LogError("Login already completed", kTag);
  if (_loginInProgress) co_return CoreLogger::LogError("Login already in progress", kTag);

  CoreLogger::Log("Started login", kTag);
  _loginInProgress = true;
  _loginSucceeded = _loginFailed = false;
  _userMethods.LoginOrRegister();
  co_await WaitWhile([this] { return _loginInProgress; });
}

Task<> LoginController::Logout() {
  _loginInProgress = _loginSucceeded = _loginFailed = false;
  return _vantor.Logout(vantor::LogoutOptions::ClearAll());
}

void LoginController::OnLoginEnded(bool succeeded) {
  _loginInProgress = false;
  _loginSucceeded = succeeded;
  _loginFailed = !succeeded;
}

void LoginController::OnUserSelectionRequired(
    const std::vector<orbell::SessionUserAndWallet>& accounts) {
  CoreLogger::Log("User selection required", kTag);
  if (accounts.empty()) return;
  if (_choice.IsPending()) return CoreLogger::Log("User selection already in progress", kTag);
  _choice = LogInWithChoice(accounts);
  _choice.Forget();
}

Task<> LoginController::LogInWithChoice(std::vector<orbell::SessionUserAndWallet> accounts) {
  // The outcome arrives as one of the module's events.
  _userMethods.RequestLogin(co_await _selection.SelectUser(std::move(accounts))).IgnoreFailure();
}

LoginExceptionHandling::LoginExceptionHandling(vantor::IUserMethods& userMethods) {
  userMethods.OnLoginError.Subscribe(*this, [this](const std::exception_ptr& failure) {
    CDebug::LogError(failure, this);
    CrashReporter::LogException(failure);
  });
}

}  // namespace tessary
