// Turns the world's graphics into draw lists and pictures, and knows which lies over which.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/draw/atlas.h"
#include "platform/engine/draw/damage.h"
#include "platform/engine/draw/draw_list.h"
#include "platform/engine/draw/draw_order.h"
#include "platform/engine/draw/painter.h"

namespace tessary {

class Renderer {
 public:
  static Renderer& Current();

  // Whether the next frame could differ from the last one rendered.
  bool IsOutOfDate() const;
  // The frame for the window. While nothing changes it is not worked out again.
  const DrawList& Render();
  // Where the frame last rendered differs from the one rendered before it.
  const Damage& Changes() const { return _changes; }

  // The screen as it is now, drawn in software.
  Bitmap Capture();
  // What one camera sees, as large as the screen; `Sprite::FromBitmap` makes a texture of it.
  Bitmap Capture(Camera& camera);

  // Whether all that the graphic drew in the last frame lay under something opaque, so that moving
  // it would show nothing.
  bool IsCovered(const Graphic& graphic) const;

  // The graphics that catch the pointer at this screen position, the topmost first.
  std::vector<Graphic*> GraphicsAt(Vec2 screen);
  const DrawOrder& Order();

 private:
  enum class Purpose { Frame, Picture };

  void Paint(const DrawOrder& order, DrawList& list, Purpose purpose);
  void PaintOnce(const DrawOrder& order, DrawList& list, Purpose purpose, Atlas& atlas);
  void PaintPass(const DrawOrder& order, const DrawOrder::Pass& pass, Painter& painter,
                 Purpose purpose);
  Motion Follow(Graphic& graphic, const Affine& toPixels);

  Atlas _atlas;
  Atlas _pictureAtlas;
  DrawOrder _order;
  DrawList _frame;
  DamageTracker _tracker;
  Damage _changes;
  std::uint64_t _orderRevision = 0;
  std::uint64_t _frameRevision = 0;
  std::uint64_t _frameNumber = 1;
  // What moved in the last frame is drawn once more, sharp, when it has come to rest.
  bool _isSettling = false;
};

}  // namespace tessary
