// The world's graphics, sorted from back to front, each with the groups and masks above it. It
// depends only on what is there and in which order, so moving and fading things leaves it valid.
#pragma once

#include <vector>

namespace tessary {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

struct DrawOrder {
  static constexpr int kNone = -1;

  // A link of a chain up the hierarchy. It comes after its parent.
  template <class T>
  struct Link {
    T* Own;
    int Parent;
  };

  struct Item {
    Graphic* Shown;
    Canvas* OnCanvas;  // the nearest; none for a graphic of the world
    int Group;
    int Mask;
  };

  struct Pass {
    Camera* View;  // none for the overlay canvases
    std::vector<Item> Items;
  };

  // With `only`, for that camera alone, even if it is disabled.
  static DrawOrder OfWorld(Camera* only = nullptr);

  std::vector<Camera*> Cameras;
  std::vector<Pass> Passes;
  std::vector<Link<CanvasGroup>> Groups;
  std::vector<Link<RectMask>> Masks;
};

}  // namespace tessary
