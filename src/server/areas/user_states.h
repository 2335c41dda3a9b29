// The documents that players keep on the server, by type and namespace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/core/database.h"

namespace tessary::server {

inline constexpr std::string_view kPublicRead = "public_client_read_type";
inline constexpr std::string_view kPublicReadWrite = "public_client_read_write_type";

// Empty if there is no such document.
std::string ReadUserState(Database& db, std::int64_t userId, std::string_view type,
                          std::string_view nameSpace = {});

}  // namespace tessary::server
