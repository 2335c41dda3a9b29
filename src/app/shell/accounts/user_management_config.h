// The views and message texts of the account flows, and whether accounts are made unasked.
#pragma once

#include "app/shell/accounts/account_views.h"
#include "foundation/factories/asset_factory.h"
#include "platform/engine/terms/terms.h"

namespace tessary {

// The terms of a message box. Format gets the failure's text as {0}.
struct AccountMessage {
  Term Title, Format, Ok;

  void Describe(Fields& f) { f("Title", Title)("Format", Format)("Ok", Ok); }
};

class UserManagementConfig final : public Asset {
 public:
  void Describe(Fields& f) override {
    f("UserSelectionView", UserSelectionView)("UserUpdateView", UserUpdateView);
    f("RegisterLoginInView", RegisterLoginInView)("AutoRegister", AutoRegister);
    f("RegistrationException", RegistrationException)("UpdateUserException", UpdateUserException);
    f("UpdateUserSuccess", UpdateUserSuccess);
  }

  ComponentReference<tessary::UserSelectionView> UserSelectionView;
  ComponentReference<tessary::UserUpdateView> UserUpdateView;
  ComponentReference<RegisterLoginView> RegisterLoginInView;
  // Otherwise a new player gets the registration and login window.
  bool AutoRegister = true;
  AccountMessage RegistrationException, UpdateUserException, UpdateUserSuccess;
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
