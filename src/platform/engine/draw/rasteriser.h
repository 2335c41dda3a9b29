// Draws a frame without a graphics card: for screenshots, render textures and plain displays.
#pragma once

#include "platform/engine/draw/bitmap.h"
#include "platform/engine/draw/draw_list.h"

namespace tessary {

// Follows a graphics card's rules (pixel centres, shared edges drawn once, bilinear filtering).
// SDL's software renderer snaps vertices and does not filter, so its picture would differ.
Bitmap Rasterise(const DrawList& list);
// Draws only the part of the frame within `area` into `target`, which is as large as the frame,
// and leaves the rest of it as it was; `isCleared` first fills the area with the background.
void RasteriseArea(const DrawList& list, const PixelRect& area, Bitmap& target,
                   bool isCleared = true);

}  // namespace tessary
