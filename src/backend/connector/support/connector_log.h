// Logging for the connector: failures of callbacks, and bodies without their secrets.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/logging/core_logger.h"
#include "platform/core/data/json_text.h"

namespace tessary::orbell {

// Runs somebody else's code. Its failure is logged as an error after `context`, and gives false.
bool Guarded(std::string_view context, const std::function<void()>& action);

// The text of a body with its sessions, passwords, tokens, receipts and keys masked.
std::string MaskedText(Json body);
// The same with its escapes resolved, so that JSON inside JSON can be read.
std::string ReadableText(Json body);

}  // namespace tessary::orbell
