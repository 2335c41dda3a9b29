// Accounts and sessions, as the other areas need them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/connector/records/user.h"
#include "server/core/api.h"

namespace tessary::server {

// The user whose session the request carries. Refuses any other.
std::int64_t Authenticate(const Call& call);

// What anyone may know of a user.
std::optional<orbell::User> FindUser(Database& db, std::int64_t userId);

// Whether `userId` has blocked `other`.
bool HasBlocked(Database& db, std::int64_t userId, std::int64_t other);

// Another player who has not blocked the caller. Refuses any other id.
orbell::User RequireReachable(Call& call, std::int64_t userId);

// The whole account, with the request's session and no password.
orbell::SessionUser SessionUserOf(Call& call, std::int64_t userId);

// Each refuses a value that is not allowed or that another account has.
void SetUsername(Database& db, std::int64_t userId, std::string_view username);
void SetEmail(Database& db, std::int64_t userId, std::string_view email);
// The password is hashed outside the request's transaction.
void SetPassword(Call& call, std::int64_t userId, std::string_view password);

// Refuses a name that is blank, too long or has control characters.
void CheckName(std::string_view name);

// Hexadecimal digits that nobody can guess.
std::string NewSecret();

// A new key with which a device logs in to the account in place of a password.
std::string IssueLoginKey(Database& db, std::int64_t userId);

}  // namespace tessary::server
