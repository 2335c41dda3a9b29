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

// For whoever owns the window.
void Resize(IVec2 size);
Event<>& Resized();

}  // namespace tessary::Screen
