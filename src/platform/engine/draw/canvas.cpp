/*
 * Fits a root canvas to the screen and lets the canvases inside it take their mode, camera and
 * scale from it. Fit derives size, scale and position from the screen and the camera; it runs on
 * enabling, on changes of parent, fields or screen, and in each late update, so it follows a
 * moving camera. It leaves world canvases and nested ones alone.
 */
#include "platform/engine/draw/canvas.h"

#include <cmath>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"

namespace tessary {

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    // The search goes on to the top, so the last one found is the outermost.
    if (Canvas* canvas = above->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

CanvasMode Canvas::Mode() const {
  const Canvas& root = *RootOf(Object());
  return root._mode == CanvasMode::Camera && !root._camera ? CanvasMode::Overlay : root._mode;
}

void Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  OnFieldsChanged();
}

Camera* Canvas::WorldCamera() const {
  const Canvas& root = *RootOf(Object());
  return root._mode != CanvasMode::Overlay && root._camera ? &*root._camera : nullptr;
}

void Canvas::SetWorldCamera(Camera* camera) {
  _camera = camera;
  OnFieldsChanged();
}

float Canvas::ScaleFactor() const {
  const Canvas& root = *RootOf(Object());
  const Vec2 ratio = Screen::CanvasArea().Size() / root._referenceResolution;
  // The smaller ratio wins: an area of 1080x1920 for 1080x2160 gives min(1, 0.89) = 0.89.
  if (!root._match) return std::min(ratio.x, ratio.y);
  // A weighted geometric mean: ratios of 1 and 4 at a match of 0.5 give 2.
  return std::pow(ratio.x, 1 - *root._match) * std::pow(ratio.y, *root._match);
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
  _referenceResolution = resolution;
  Fit();
}

void Canvas::SetMatch(std::optional<float> match) {
  _match = match;
  Fit();
}

void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  World::MarkStructureChanged();
}

void Canvas::SetOverrideSorting(bool overrides) {
  _overrideSorting = overrides;
  World::MarkStructureChanged();
}

void Canvas::Describe(Fields& f) {
  f("Mode", _mode)("Camera", _camera)("ReferenceResolution", _referenceResolution)("Match", _match);
  f("SortingOrder", _sortingOrder)("OverrideSorting", _overrideSorting)("Raycasts", _raycasts);
}

void Canvas::OnFieldsChanged() {
  World::MarkStructureChanged();
  Fit();
}

void Canvas::Awake() {
  Screen::Resized().Subscribe(*this, [this] { Fit(); });
}

void Canvas::Fit() {
  if (_mode == CanvasMode::World || !IsRoot()) return;
  const Camera* camera = WorldCamera();
  const Affine screenToWorld = camera ? camera->WorldToScreen().Inverse() : Affine{};
  const Vec2 size = Screen::CanvasArea().Size() / ScaleFactor();
  // The X axis is as long as a pixel is in world units. With 2 pixels to a design unit and 100 to
  // a world unit, the scale is 0.02.
  const Vec2 scale{ScaleFactor() * glm::length(screenToWorld.X)};
  const Vec2 centre = screenToWorld.Point(Screen::Size() / 2.0f);

  RectTransform& transform = GetTransform();
  if (transform.Size() != size) transform.SetSize(size);
  if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
  if (Vec2{transform.Position()} != centre) transform.SetPosition(centre);
}

}  // namespace tessary
