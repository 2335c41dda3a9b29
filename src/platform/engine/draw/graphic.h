// The base of everything that is drawn. The same graphics serve the interface and the board: below
// a canvas they are drawn in the order of the hierarchy; elsewhere a camera sorts them by sorting
// order, then from far to near, then by the hierarchy.
#pragma once

#include <cstdint>

#include "platform/core/events/event.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class Painter;

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float Alpha() const { return _color.A; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  // Multiplies all that it draws and leaves the colour alone: for the states of a control.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { Change(_tint, tint); }

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  // Whether it catches the pointer, on a canvas, even where it is transparent.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  // The rectangle, less the raycast padding; a negative one makes a small thing easier to hit.
  Rect RaycastRect() const { return GetTransform().LocalRect().Inset(_raycastPadding); }

  // The size that its content asks for, given at most this width (which may be infinite).
  virtual Vec2 PreferredSize(float /*width*/) const { return Vec2{0}; }
  // One event for all the world's graphics.
  static Event<Graphic&>& PreferredSizeChanged();

  // A part, in its own space, that it covers wholly, untinted, so that what lies under that cannot
  // be seen; none by default.
  virtual Rect OpaqueBounds() const { return {}; }

  void Describe(Fields& f) override;
  void OnFieldsChanged() override;

 protected:
  // In the object's own space.
  virtual void Paint(Painter& painter) = 0;
  // Holds all that Paint draws, so that a graphic out of sight can be skipped.
  virtual Rect PaintBounds() const { return GetTransform().LocalRect(); }

  static void Repaint();
  // Assigns, and repaints if that made a difference.
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    Repaint();
    return true;
  }

 private:
  friend class Renderer;

  // How it was last shown, from which the renderer tells whether it is on the move.
  struct Showing {
    Affine ToPixels;
    Vec2 Size{0};
    std::uint64_t Frame = 0;
  };

  Color _color;
  Color _tint;
  int _sortingOrder = 0;
  bool _raycastTarget = true;
  Insets _raycastPadding;
  Showing _lastShowing;
};

}  // namespace tessary
