// The views and message texts of the account flows, and whether accounts are made unasked.
#pragma once

#include "app/shell/accounts/account_views.h"
#include "foundation/factories/asset_factory.h"
#include "platform/engine/terms/terms.h"

namespace tessary {

class UserManagementConfig final : public Asset {
 public:
  void Describe(Fields& f) override {
    f("UserSelectionView", UserSelectionView)("UserUpdateView", UserUpdateView);
    f("RegisterLoginInView", RegisterLoginInView)("AutoRegister", AutoRegister);
    f("RegistrationExceptionTitle", RegistrationExceptionTitle);
    f("RegistrationExceptionOk", RegistrationExceptionOk);
    f("RegistrationExceptionFormat", RegistrationExceptionFormat);
    f("UpdateUserExceptionTitle", UpdateUserExceptionTitle);
    f("UpdateUserExceptionOk", UpdateUserExceptionOk);
    f("UpdateUserExceptionFormat", UpdateUserExceptionFormat);
    f("UpdateUserSuccessTitle", UpdateUserSuccessTitle);
    f("UpdateUserSuccessFormat", UpdateUserSuccessFormat);
    f("UpdateUserSuccessOk", UpdateUserSuccessOk);
  }

  ComponentReference<tessary::UserSelectionView> UserSelectionView;
  ComponentReference<tessary::UserUpdateView> UserUpdateView;
  ComponentReference<RegisterLoginView> RegisterLoginInView;
  // Otherwise a new player gets the registration and login window.
  bool AutoRegister = true;
  // The message boxes' terms. A failure's text is {0} of an exception's format; the success text
  // is shown as it stands.
  Term RegistrationExceptionTitle{"account_error"};
  Term RegistrationExceptionOk{"account_ok"};
  Term RegistrationExceptionFormat{"account_failure"};
  Term UpdateUserExceptionTitle{"account_error"};
  Term UpdateUserExceptionOk{"account_ok"};
  Term UpdateUserExceptionFormat{"account_failure"};
  Term UpdateUserSuccessTitle{"account_title"};
  Term UpdateUserSuccessFormat{"account_updated"};
  Term UpdateUserSuccessOk{"account_ok"};
};

class LoginConfig final : public Asset {
 public:
  void Describe(Fields& f) override { f("AllowOfflineStartup", AllowOfflineStartup); }

  // Whether start-up goes on while the login is still running.
  bool AllowOfflineStartup = true;
};

using RegisterLoginViewFactory =
    ConfiguredComponentFactory<RegisterLoginView, UserManagementConfig,
                               &UserManagementConfig::RegisterLoginInView>;
using UserSelectionViewFactory =
    ConfiguredComponentFactory<UserSelectionView, UserManagementConfig,
                               &UserManagementConfig::UserSelectionView>;
using UserUpdateViewFactory = ConfiguredComponentFactory<UserUpdateView, UserManagementConfig,
                                                         &UserManagementConfig::UserUpdateView>;

}  // namespace tessary
