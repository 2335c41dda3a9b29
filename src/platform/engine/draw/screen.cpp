/*
 * Keeps the screen's size and widest canvas shape with the current world, and on a real change to
 * either marks the world changed, then tells the listeners, who already read the new values.
 */
#include "platform/engine/draw/screen.h"

#include <algorithm>

#include "platform/engine/scene/world.h"

namespace tessary::Screen {
namespace {

struct State {
  IVec2 Size = kDefaultSize;
  std::optional<float> WidestCanvasAspect;
  Event<> Resized;
};

State& Current() { return World::Current().System<State>(); }

}  // namespace

Vec2 Size() { return Current().Size; }

Rect CanvasArea() {
  const Vec2 size = Size();
  const std::optional<float> widest = Current().WidestCanvasAspect;
  // On a 1600 by 900 screen a widest shape of 0.5 gives a column 450 wide, starting at 575.
  const float width = widest ? std::min(size.x, size.y * *widest) : size.x;
  const float left = (size.x - width) / 2;
  return {Vec2{left, 0}, Vec2{left + width, size.y}};
}

void Resize(IVec2 size) {
  // At least one pixel each way, so that Aspect() never divides by zero.
  size = glm::max(size, 1);
  if (size == Current().Size) return;
  Current().Size = size;
  World::MarkChanged();
  Resized().Raise();
}

void SetWidestCanvasAspect(std::optional<float> aspect) {
  if (aspect == Current().WidestCanvasAspect) return;
  Current().WidestCanvasAspect = aspect;
  World::MarkChanged();
  Resized().Raise();
}

Event<>& Resized() { return Current().Resized; }

}  // namespace tessary::Screen
