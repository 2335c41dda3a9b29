// What an animation calls when it has arrived. It may be empty.
#pragma once

#include <functional>

namespace tessary::puzzle {

using Done = std::function<void()>;

}  // namespace tessary::puzzle
