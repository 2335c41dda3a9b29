// The game's user module: the backend's, with registration, login and account changes by what a
// player has typed.
#pragma once

#include "backend/services/user/user_methods.h"

namespace tessary {

class ExtendedUserMethods final : public vantor::UserMethods {
 public:
  using KnownAs = vantor::ModuleTypes<UserMethods, vantor::IUserMethods>;
  using UserMethods::UserMethods;

  // These two end like any login, with OnLoginSuccess. A failure is logged and passed on.
  Task<orbell::SessionUser> Register(std::string username, std::string password, std::string email,
                                     bool acceptedTermsOfService);
  Task<orbell::SessionUser> Login(std::string username, std::string password,
                                  std::string email = {});

  Task<orbell::SessionUser> UpdateUser(JsonObject fields);

 private:
  Task<orbell::SessionUser> Logged(Task<orbell::SessionUser> answer, std::string failurePrefix);
};

}  // namespace tessary
