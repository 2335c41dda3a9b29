// The test agent's protocol: one JSON object in, one out. docs/authoring.md lists the commands.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/agent/driver.h"

namespace tessary {

// Never throws: a failure is answered with {"ok":false,"error":"..."}.
std::string AnswerAgentCommand(Driver& driver, std::string_view command);

}  // namespace tessary
