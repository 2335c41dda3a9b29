// The other players who live on the server from the start, so that a lone player meets a world:
// some ask newcomers to be friends, some accept every request, some answer chat.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/core/database.h"

namespace tessary::server {

// Whether that player accepts every friend request at once.
bool AcceptsFriendRequests(Database& db, std::int64_t userId);
// What that player answers a chat message with, if it answers.
std::optional<std::string> ChatReplyOf(Database& db, std::int64_t userId);

}  // namespace tessary::server
