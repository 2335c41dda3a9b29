// The system's share sheet. On the desktop there is nobody to share with: the link goes to the
// clipboard, and a plain sheet says so and shows the message, until the player goes back.
#pragma once

#include <string>

#include "platform/core/async/task.h"

namespace tessary {

struct ShareResult {
  // The player went through with it.
  bool Shared = false;
  // Where it went, such as "clipboard"; empty when the sheet names nothing.
  std::string Target;
};

namespace ShareSheet {

Task<ShareResult> Share(std::string text, std::string link);

}  // namespace ShareSheet
}  // namespace tessary
