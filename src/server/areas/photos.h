// Players' uploaded photos, as the other areas need them.
#pragma once

#include <string_view>

#include "server/core/api.h"

namespace tessary::server {

// Refuses an address that is not one of the caller's own finished uploads.
void RequireOwnPhoto(Call& call, std::string_view address);

}  // namespace tessary::server
