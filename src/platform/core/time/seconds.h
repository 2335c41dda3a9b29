// The duration type of frames, delays and animations. Brings the literals (0.5s, 20min) in scope.
#pragma once

#include <chrono>

namespace tessary {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

}  // namespace tessary
