// The controllers of the two account windows. The registration controller also answers the
// backend's call for an account when the device has none.
#pragma once

#include "app/shell/accounts/extended_user_methods.h"
#include "app/shell/accounts/user_management_config.h"
#include "foundation/screens/message_box.h"
#include "foundation/screens/screen_locker.h"

namespace tessary {

namespace playercentre {
class IKolCenter;
}

class RegistrationController final : public Owner {
 public:
  RegistrationController(const UserManagementConfig& config, ExtendedUserMethods& userMethods,
                         IMessageBoxController& messageBox, IFactory<RegisterLoginView>& factory,
                         playercentre::IKolCenter& kolCenter, vantor::IVantor& vantor);

  // Ends when a login or a registration from the window has worked.
  Task<> OpenRegistrationLoginWindow(bool acceptedTerms);

 private:
  void OnRegistrationRequired();
  void OnTermsAnswered(bool accepted);
  Task<> RegisterUntilItWorks(bool acceptedTerms);
  Task<> CloseOnSuccess(Handle<RegisterLoginView> view, Task<> attempt);

  const UserManagementConfig& _config;
  ExtendedUserMethods& _userMethods;
  IMessageBoxController& _messageBox;
  IFactory<RegisterLoginView>& _factory;
  playercentre::IKolCenter& _kolCenter;
  vantor::IVantor& _vantor;
};

class UserUpdateController final : public Owner {
 public:
  UserUpdateController(const UserManagementConfig& config, ExtendedUserMethods& userMethods,
                       IMessageBoxController& messageBox, IScreenLockerController& screenLocker,
                       IFactory<UserUpdateView>& factory)
      : _config(config),
        _userMethods(userMethods),
        _messageBox(messageBox),
        _screenLocker(screenLocker),
        _factory(factory) {}

  // Ends when the player closes the window.
  Task<> OpenView();

 private:
  Task<> Apply(AccountInput input);

  const UserManagementConfig& _config;
  ExtendedUserMethods& _userMethods;
  IMessageBoxController& _messageBox;
  IScreenLockerController& _screenLocker;
  IFactory<UserUpdateView>& _factory;
};

}  // namespace tessary
