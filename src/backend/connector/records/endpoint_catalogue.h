// Every endpoint of the game server, one entry per request record.
#pragma once

#include <span>
#include <string_view>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

std::span<const APIAttribute> AllEndpoints();
const APIAttribute* FindEndpoint(std::string_view uri);

}  // namespace tessary::orbell
