// Between an object's own space and the screen, through whichever camera or canvas shows it.
#pragma once

#include "platform/engine/draw/camera.h"

namespace tessary {

// None for an object on an overlay canvas, whose world units are screen pixels.
Camera* CameraOf(const SceneObject& object);

// The world that this object is in.
Affine WorldToScreen(const SceneObject& object);
Affine LocalToScreen(const SceneObject& object);

Vec2 ScreenToLocalPoint(const SceneObject& object, Vec2 screen);
Rect ScreenRectOf(const SceneObject& object);

}  // namespace tessary
