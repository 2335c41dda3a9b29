#include "framework/quenby/debug/extended_permissions_config.h"

#include <algorithm>

#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"

namespace tessary::quenby {

void ExtendedPermissionsConfig::User::Describe(Fields& f) { f("Owner", Owner)("Id", Id); }

void ExtendedPermissionsConfig::DebugPermissionsConfigData::Describe(Fields& f) {
  f("Users", Users);
}

ExtendedPermissionsConfig::ExtendedPermissionsConfig(vantor::IUserMethods& userMethods,
                                                     vantor::ICommonMethods& commonMethods)
    : _userMethods(userMethods), _commonMethods(commonMethods) {
  UpdateSettings();
  commonMethods.OnSettingsUpdated.Subscribe(*this, &ExtendedPermissionsConfig::UpdateSettings);
  // A new player has an id only once the login has made the account.
  userMethods.OnLoginSuccess.Subscribe(*this, [this](const auto&) { UpdateSettings(); });
}

bool ExtendedPermissionsConfig::HasExtendedPermissions() const {
  // An entry without an id must not match everyone who has no account yet.
  return _userMethods.HasLocalUserData() &&
         std::ranges::count(_debugPermissions.Users, _userMethods.GetUserId(), &User::Id) > 0;
}

void ExtendedPermissionsConfig::UpdateSettings() {
  _debugPermissions = _commonMethods.SettingsData().GetClientProperty(kApplicationSettingsKey,
                                                                      DebugPermissionsConfigData{});
  OnPermissionsChanged.Raise(HasExtendedPermissions());
}

}  // namespace tessary::quenby
