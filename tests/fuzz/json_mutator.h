// Damages JSON in ways that mostly leave it JSON, so that the damage gets past the parser and
// reaches the code behind it. JSON that is held as text inside JSON is damaged as JSON too.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/random/random.h"

namespace tessary {

std::string MutateJson(std::string_view text, Random& random);

}  // namespace tessary
