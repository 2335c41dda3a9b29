#include "app/shell/accounts/extended_user_methods.h"

#include <fmt/format.h>

#include "foundation/logging/core_logger.h"

namespace tessary {
namespace {

using orbell::SessionUser;

constexpr std::string_view kTag = "ExtendedUserMethods";

SessionUser UserOf(std::string username, std::string password, std::string email) {
  SessionUser user{.Password = std::move(password), .Email = std::move(email)};
  user.Username = std::move(username);
  return user;
}

}  // namespace

Task<SessionUser> ExtendedUserMethods::Register(std::string username, std::string password,
                                                std::string email, bool acceptedTermsOfService) {
  CoreLogger::Log(fmt::format("Registration of {} started", username), kTag);
  const orbell::RequestRegister request{.User = UserOf(username, password, email),
                                        .AdvertisingId = co_await _utils.GetAdvertisingId(),
                                        .AcceptedTerms = acceptedTermsOfService};
  const SessionUser user = co_await Logged(Send(request), "Register exception: ");
  CoreLogger::Log(fmt::format("Registration of {} ({}) complete", user.UserId, username), kTag);
  CompleteLogin(user);
  co_return user;
}

Task<SessionUser> ExtendedUserMethods::Login(std::string username, std::string password,
                                             std::string email) {
  CoreLogger::Log(fmt::format("Login to {} started", username), kTag);
  const orbell::RequestLogin request{.User = UserOf(username, password, email),
                                     .AdvertisingId = co_await _utils.GetAdvertisingId()};
  const SessionUser user = co_await Logged(Send(request), "Login exception: ");
  CoreLogger::Log(fmt::format("Login to {} ({}) complete", user.UserId, username), kTag);
  CompleteLogin(user);
  co_return user;
}

Task<SessionUser> ExtendedUserMethods::UpdateUser(JsonObject fields) {
  CoreLogger::Log(fmt::format("User update of {} started", GetUserId()), kTag);
  fields["userId"] = GetUserId();
  const SessionUser user = co_await Logged(
      Send(orbell::RequestUpdateUserDict{.User = std::move(fields)}), "User update exception: ");
  CoreLogger::Log(fmt::format("Update off {} ({}) complete", user.UserId, user.Username), kTag);
  UpdateLocalPlayerData(user);
  OnUsernameUpdated.Raise(CorePlayerData().GetOrCreateNew());
  co_return user;
}

Task<SessionUser> ExtendedUserMethods::Logged(Task<SessionUser> answer, std::string failurePrefix) {
  try {
    co_return co_await answer;
  } catch (const vantor::VantorRequestException& failure) {
    CoreLogger::LogError(failurePrefix + failure.what(), kTag);
    throw;
  }
}

}  // namespace tessary
