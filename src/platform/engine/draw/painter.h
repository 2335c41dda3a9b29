// What a graphic paints with: takes shapes in the graphic's own space and adds them to a draw list
// as triangles, starting a new draw call only when the texture or the clip changes.
#pragma once

#include <memory>

#include "platform/engine/draw/atlas.h"
#include "platform/engine/draw/draw_list.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/math/affine.h"
#include "platform/engine/math/color.h"

namespace tessary {

// At rest a graphic is snapped to pixels and rasterised at its very size. On the move it glides
// instead, and while its size changes it makes do with a few sizes rather than one a frame.
enum class Motion { Still, Moving, Resizing };

Pixel Premultiplied(Color color);

class Painter {
 public:
  struct Setting {
    Affine ToPixels;
    PixelRect Clip;
    Color Tint;
    Motion Movement = Motion::Still;
  };

  Painter(DrawList& list, Atlas& atlas) : _list(list), _atlas(atlas) {}

  void Begin(const Setting& setting);

  Atlas& GetAtlas() const { return _atlas; }
  const DrawList& List() const { return _list; }
  const Affine& ToPixels() const { return _setting.ToPixels; }
  // Pixels for each unit, along the graphic's own axes.
  Vec2 PixelScale() const { return _pixelScale; }
  bool IsUpright() const { return ToPixels().X.y == 0 && ToPixels().Y.x == 0; }
  bool CanSnap() const { return _setting.Movement == Motion::Still && IsUpright(); }
  // With its edges on whole pixels, where that is possible.
  Rect Snapped(const Rect& rect) const;
  // The size to rasterise something at that is shown this many pixels large.
  float RasterSize(float pixels) const;
  bool IsClippedAway(const Rect& rect) const;

  // The colour of a vertex, with the tint and the opacity of the groups above.
  Pixel Ink(Color color) const { return Premultiplied(color * _setting.Tint); }

  // The sprite at the resolution for showing all of it this large.
  const AtlasRegion& RegionOf(const Sprite& sprite, Vec2 size);

  // What the following vertices are filled with: their colour alone, or a picture laid over `area`.
  void UsePlain();
  void UsePicture(const AtlasRegion& region, const Rect& area);

  // Gives the vertex's index; those of consecutive vertices are consecutive.
  int Put(Vec2 point, Pixel ink) { return Put(point, point, ink); }
  // Takes the picture from another point than its own.
  int Put(Vec2 point, Vec2 picturePoint, Pixel ink);
  void Triangle(int a, int b, int c);
  void Quad(int a, int b, int c, int d);
  void Fill(const Rect& rect, Pixel ink);
  // Joins `columns` by `rows` vertices that were put row by row.
  void Grid(int first, int columns, int rows);

  // A whole region, with its top left at `place`'s origin and its sides along `place`'s axes. This
  // one is in pixels, and is the fast road for glyphs and particles.
  void Blit(const AtlasRegion& region, const Affine& place, Pixel ink);

 private:
  void Use(const std::shared_ptr<Texture>& texture);

  DrawList& _list;
  Atlas& _atlas;
  Setting _setting;
  Vec2 _pixelScale{1};
  Vec2 _uvOrigin{0};
  Vec2 _uvPerUnit{0};
};

}  // namespace tessary
