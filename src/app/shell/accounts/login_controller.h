// Follows the login, starts a new one on request, and lets the player choose when the device has
// several accounts.
#pragma once

#include "app/shell/accounts/account_views.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/factories/factory.h"

namespace tessary {

class UserSelectionController final : public Owner {
 public:
  explicit UserSelectionController(IFactory<UserSelectionView>& factory) : _factory(factory) {}

  Task<orbell::SessionUser> SelectUser(std::vector<orbell::SessionUserAndWallet> accounts);

 private:
  IFactory<UserSelectionView>& _factory;
};

class LoginController final : public Owner {
 public:
  LoginController(vantor::IVantor& vantor, vantor::IUserMethods& userMethods,
                  UserSelectionController& selection);

  bool LoginInProgress() const { return _loginInProgress; }
  bool LoginSucceeded() const { return _loginSucceeded; }
  // The last attempt ended in an error.
  bool LoginFailed() const { return _loginFailed; }

  // Ends when the attempt has, whether it worked or not.
  Task<> Login();
  // Clears everything that the device holds of the account.
  Task<> Logout();

 private:
  void OnLoginEnded(bool succeeded);
  void OnUserSelectionRequired(const std::vector<orbell::SessionUserAndWallet>& accounts);
  Task<> LogInWithChoice(std::vector<orbell::SessionUserAndWallet> accounts);

  vantor::IVantor& _vantor;
  vantor::IUserMethods& _userMethods;
  UserSelectionController& _selection;
  bool _loginInProgress = false;
  bool _loginSucceeded;
  bool _loginFailed = false;
  Task<> _choice;
};

// Reports failed logins to the crash reporter.
class LoginExceptionHandling final : public Owner {
 public:
  explicit LoginExceptionHandling(vantor::IUserMethods& userMethods);
};

}  // namespace tessary
