// Draws a frame without a graphics card: for screenshots, render textures and plain displays.
#pragma once

#include "platform/engine/draw/bitmap.h"
#include "platform/engine/draw/draw_list.h"

namespace tessary {

// Follows a graphics card's rules (pixel centres, shared edges drawn once, bilinear filtering).
// SDL's software renderer snaps vertices and does not filter, so its picture would differ.
Bitmap Rasterise(const DrawList& list);

}  // namespace tessary
