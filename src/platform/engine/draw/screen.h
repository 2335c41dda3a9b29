// The surface that the game is shown on. Screen positions are pixels from the bottom left.
#pragma once

#include <optional>

#include "platform/core/events/event.h"
#include "platform/engine/math/rect.h"

namespace tessary::Screen {

inline constexpr IVec2 kDefaultSize{540, 1080};

Vec2 Size();
inline Rect Bounds() { return {Vec2{0}, Size()}; }
// The part that no notch or system bar covers: on a desktop, all of it.
inline Rect SafeArea() { return Bounds(); }
// Width over height.
inline float Aspect() { return Size().x / Size().y; }

// The part that canvases lay the interface out in: all of the screen, unless a widest shape (width
// over height) is set and the screen is wider, when it is a column of that shape, centred at the
// screen's full height.
Rect CanvasArea();
void SetWidestCanvasAspect(std::optional<float> aspect);

// For whoever owns the window.
void Resize(IVec2 size);
Event<>& Resized();

}  // namespace tessary::Screen
