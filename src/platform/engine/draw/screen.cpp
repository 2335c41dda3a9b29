#include "platform/engine/draw/screen.h"

#include "platform/engine/scene/world.h"

namespace tessary::Screen {
namespace {

struct State {
  IVec2 Size = kDefaultSize;
  Event<> Resized;
};

State& Current() { return World::Current().System<State>(); }

}  // namespace

Vec2 Size() { return Current().Size; }

void Resize(IVec2 size) {
  size = glm::max(size, 1);
  if (size == Current().Size) return;
  Current().Size = size;
  World::MarkChanged();
  Resized().Raise();
}

Event<>& Resized() { return Current().Resized; }

}  // namespace tessary::Screen
