// Turns the window's mouse, finger and keyboard events into the engine's input events.
#pragma once

#include <glm/vec2.hpp>

union SDL_Event;

namespace tessary {

class Input;

// `windowSize` is in the desktop's units and `screenSize` in pixels; they differ on a dense
// display.
void FeedSdlEvent(Input& input, const SDL_Event& event, glm::vec2 windowSize, glm::vec2 screenSize);

}  // namespace tessary
