/*
 * Enters the drawing components in a type registry that the caller owns.
 */
#include "platform/engine/draw/draw_types.h"

#include "platform/engine/assets/type_registry.h"
#include "platform/engine/draw/box.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/cutout_overlay.h"
#include "platform/engine/draw/mesh_graphic.h"
#include "platform/engine/draw/particles.h"
#include "platform/engine/draw/rect_mask.h"
#include "platform/engine/text/text.h"

namespace tessary {

void RegisterDrawTypes(TypeRegistry& types) {
  types.Add<Camera, Canvas, CanvasGroup, RectMask>();
  // Graphic itself is not listed: its Paint is pure virtual, so no object of that class can be
  // made.
  types.Add<Box, Image, Text, MeshGraphic, CutoutOverlay, Particles>();
}

}  // namespace tessary
