// The surface that the game is shown on. Screen positions are pixels from the bottom left.
#pragma once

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

// The widest shape the interface is laid out for: a tablet held upright. A wider window shows the
// interface in a column of this shape, centred at the window's full height.
inline constexpr float kWidestCanvasAspect = 3.0f / 4;
Rect CanvasArea();

// For whoever owns the window.
void Resize(IVec2 size);
Event<>& Resized();

}  // namespace tessary::Screen
