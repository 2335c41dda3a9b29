/*
 * Turns the world's draw order into a draw list, and answers which graphics lie under a point. The
 * window's frame is kept and repainted when the world's revision changes or something was still
 * moving; captures go through the same painting with their own list and atlas, and leave the frame
 * and its tracker alone. Each pass resolves opacities and clips first, then paints its items in
 * order, so later ones lie on top.
 */
#include "platform/engine/draw/renderer.h"

#include <ranges>

#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/rasteriser.h"
#include "platform/engine/draw/rect_mask.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

Affine WorldToScreenIn(const DrawOrder::Pass& pass) {
  return pass.View ? pass.View->WorldToScreen() : Affine{};
}

// These two give one entry for "none", and then one for each link.
std::vector<float> OpacitiesOf(const DrawOrder& order) {
  // A parent of -1 means none and lands on entry 0. Parents must come before their children in the
  // list: a group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if it ignores its parents.
  std::vector<float> opacities{1};
  for (const auto& [group, parent] : order.Groups) {
    opacities.push_back(group->Alpha() *
                        (group->IgnoresParentGroups() ? 1 : opacities[parent + 1]));
  }
  return opacities;
}

std::vector<Rect> ClipsOf(const DrawOrder& order, const Affine& fromWorld) {
  std::vector<Rect> clips{Screen::Bounds()};
  for (const auto& [mask, parent] : order.Masks) {
    // Nested masks narrow each other. A clip is an upright rectangle, so a turned mask clips to
    // its bounds.
    clips.push_back(fromWorld.Bounds(mask->WorldRect()).Intersection(clips[parent + 1]));
  }
  return clips;
}

PixelRect InPixels(const Rect& clip) {
  if (clip.IsEmpty()) return {};
  // The cast cuts off the fraction, so adding a half rounds to nearest: 10.4 gives 10 and 10.5
  // gives 11. Masks that share an edge therefore meet on the same pixel.
  const IVec2 min = clip.Min + 0.5f, max = clip.Max + 0.5f;
  return {min.x, min.y, max.x, max.y};
}

// Where the graphic covers what lies under it, in whole pixels.
PixelRect OpaquePixels(const Painter& painter, const Graphic& graphic,
                       const Painter::Setting& setting) {
  if (setting.Tint.A < 1 || !painter.IsUpright()) return {};
  const Rect local = graphic.OpaqueBounds();
  if (local.IsEmpty()) return {};
  // Edges are smoothed over a pixel, so only the whole pixels within count.
  const Rect area = setting.ToPixels.Bounds(local);
  // An area from 10.2 to 20.7 counts as covered from 12 up to 19.
  return {static_cast<int>(std::ceil(area.Min.x)) + 1, static_cast<int>(std::ceil(area.Min.y)) + 1,
          static_cast<int>(std::floor(area.Max.x)) - 1,
          static_cast<int>(std::floor(area.Max.y)) - 1};
}

}  // namespace

Renderer& Renderer::Current() { return World::Current().System<Renderer>(); }

bool Renderer::IsCovered(const Graphic& graphic) const { return _tracker.IsCovered(&graphic); }

// After a frame with motion one more is due even if the world no longer changes, so that graphics
// coming to rest are painted snapped and sharp.
bool Renderer::IsOutOfDate() const { return _isSettling || _frameRevision != World::Revision(); }

const DrawList& Renderer::Render() {
  _changes = {};
  if (!IsOutOfDate()) return _frame;
  // Noted before painting, so that a change made while painting leaves the frame out of date and
  // is drawn next time.
  _frameRevision = World::Revision();
  _isSettling = false;
  ++_frameNumber;
  Paint(Order(), _frame, Purpose::Frame);
  _changes = _tracker.Finish(_frame);
  return _frame;
}

Bitmap Renderer::Capture() {
  DrawList list;
  Paint(Order(), list, Purpose::Picture);
  return Rasterise(list);
}

Bitmap Renderer::Capture(Camera& camera) {
  DrawList list;
  Paint(DrawOrder::OfWorld(&camera), list, Purpose::Picture);
  if (!camera.Background()) list.Background = {};
  return Rasterise(list);
}

const DrawOrder& Renderer::Order() {
  // Building the order walks the world, so it is kept until the structure changes; moves and
  // colours do not call for a new one.
  if (_orderRevision != World::StructureRevision()) {
    _orderRevision = World::StructureRevision();
    _order = DrawOrder::OfWorld();
  }
  return _order;
}

std::vector<Graphic*> Renderer::GraphicsAt(Vec2 screen) {
  std::vector<Graphic*> hits;
  // Runs backwards through passes and items, so the topmost graphic comes first in the result.
  for (const DrawOrder::Pass& pass : Order().Passes | std::views::reverse) {
    const Affine fromWorld = WorldToScreenIn(pass);
    const std::vector<Rect> clips = ClipsOf(_order, fromWorld);
    for (const auto& [graphic, canvas, group, mask] : pass.Items | std::views::reverse) {
      if (!canvas || !graphic->IsRaycastTarget() || !clips[mask + 1].Contains(screen)) continue;
      const Affine toScreen = fromWorld * graphic->GetTransform().LocalToWorld();
      // A transform flattened to no area has no inverse, so this test must come before the point
      // is taken back to local space.
      if (toScreen.Determinant() != 0 &&
          graphic->RaycastRect().Contains(toScreen.Inverse().Point(screen)) && canvas->Raycasts() &&
          CanvasGroup::AllowsRaycasts(graphic->Object())) {
        hits.push_back(graphic);
      }
    }
  }
  return hits;
}

void Renderer::Paint(const DrawOrder& order, DrawList& list, Purpose purpose) {
  // The window keeps the frame's pages on the graphics card alone; a picture drawn in software
  // reads its pixels from pages of its own.
  Atlas& atlas = purpose == Purpose::Frame ? _atlas : _pictureAtlas;
  atlas.BeginFrame();
  // A page that grows on the way moves what was drawn from it before; the second time round
  // everything is on the pages already.
  for (std::uint64_t layout = atlas.Layout();; layout = atlas.Layout()) {
    PaintOnce(order, list, purpose, atlas);
    if (layout == atlas.Layout()) return;
  }
}

void Renderer::PaintOnce(const DrawOrder& order, DrawList& list, Purpose purpose, Atlas& atlas) {
  // Starts from an empty list, so a second round replaces the first instead of adding to it.
  list.Reset(Screen::Size());
  Painter painter(list, atlas);
  if (purpose == Purpose::Frame) _tracker.Begin(list);
  for (const DrawOrder::Pass& pass : order.Passes) {
    if (pass.View && pass.View->Background()) {
      // A background hides all earlier passes, so their triangles are dropped and the tracker
      // starts over.
      list.Reset(list.Size);
      list.Background = Premultiplied(*pass.View->Background());
      if (purpose == Purpose::Frame) _tracker.Restart(list);
    }
    PaintPass(order, pass, painter, purpose);
  }
}

void Renderer::PaintPass(const DrawOrder& order, const DrawOrder::Pass& pass, Painter& painter,
                         Purpose purpose) {
  // Screen y runs up and pixel y runs down: on a screen 720 high, y 700 becomes 20.
  const Affine worldToPixels =
      Affine{.Y{0, -1}, .Origin{0, Screen::Size().y}} * WorldToScreenIn(pass);
  const std::vector<float> opacities = OpacitiesOf(order);
  const std::vector<Rect> clips = ClipsOf(order, worldToPixels);
  for (const auto& [graphic, canvas, group, mask] : pass.Items) {
    Painter::Setting setting{worldToPixels * graphic->GetTransform().LocalToWorld(),
                             InPixels(clips[mask + 1]), graphic->Tint()};
    setting.Tint.A *= opacities[group + 1];
    // Comes before the checks that skip a graphic, so that its last showing stays current while it
    // is invisible or clipped away.
    if (purpose == Purpose::Frame) setting.Movement = Follow(*graphic, setting.ToPixels);
    // The determinant test turns away flattened transforms as well as infinite and undefined ones.
    if (setting.Tint.A * graphic->Alpha() <= 0 || !std::isnormal(setting.ToPixels.Determinant()))
      continue;
    painter.Begin(setting);
    if (painter.IsClippedAway(graphic->PaintBounds())) continue;
    // Set after the clip test, so motion out of sight does not by itself keep frames coming.
    _isSettling |= setting.Movement != Motion::Still;
    graphic->Paint(painter);
    if (purpose == Purpose::Frame)
      _tracker.Record(graphic, painter.List(), OpaquePixels(painter, *graphic, setting));
  }
}

Motion Renderer::Follow(Graphic& graphic, const Affine& toPixels) {
  const Graphic::Showing now{toPixels, graphic.GetTransform().Size(), _frameNumber};
  const Graphic::Showing before = std::exchange(graphic._lastShowing, now);
  // Without a showing in the frame just before there is nothing to compare with, so a graphic that
  // newly appears counts as still.
  if (before.Frame + 1 != now.Frame || (before.ToPixels == toPixels && before.Size == now.Size))
    return Motion::Still;
  // The ratio of areas: sliding or turning leaves it at 1, while growing from scale 1 to 1.1 gives
  // 1.21 and counts as resizing. The tolerance absorbs rounding in a turn.
  const float growth = toPixels.Determinant() / before.ToPixels.Determinant();
  return before.Size == now.Size && std::abs(growth - 1) < 1e-5f ? Motion::Moving
                                                                 : Motion::Resizing;
}

}  // namespace tessary
