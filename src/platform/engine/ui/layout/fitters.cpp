/*
 * Gives objects a size taken from their content, from a ratio, or from the screen and window.
 * Layout calls each Arrange for the horizontal axis and then for the vertical, so a height can
 * follow from a width that is already set. ContentFitter leaves an object alone when a group on
 * its parent governs it; LinearGroup then calls FittedSize itself.
 */
#include "platform/engine/ui/layout/fitters.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace tessary {

bool ContentFitter::Fits(Orientation axis) const {
  // For Height on the vertical axis both comparisons are false, and false equals false, so it
  // fits.
  return _fit == FitAxes::Both || (_fit == FitAxes::Width) == (axis == Orientation::Horizontal);
}

float ContentFitter::FittedSize(Orientation axis) const {
  const auto* element = EnabledComponent<LayoutElement>(&Object());
  const LayoutElement::Wish wish = element ? element->Along(axis) : LayoutElement::Wish{};
  // A preferred wish replaces the measured content and its limits, but a minimum wish still holds:
  // Min 50 with Preferred 30 gives 50.
  return std::max(wish.Min.value_or(0), wish.Preferred ? *wish.Preferred : ContentSize(axis));
}

float ContentFitter::ContentSize(Orientation axis) const {
  const int i = Index(axis);
  float size = 0;
  if (const auto* group = EnabledComponent<LayoutGroup>(&Object())) {
    size = group->ContentSize(axis);
  } else {
    // The width pass offers the widest width allowed, so that the old width doesn't limit the
    // answer; the height pass offers the width that was just set.
    const float widest = _maxSize.x > 0 ? _maxSize.x : std::numeric_limits<float>::infinity();
    const float width = axis == Orientation::Horizontal ? widest : GetTransform().Size().x;
    for (Graphic* graphic : Object().GetComponents<Graphic>()) {
      size = std::max(size, graphic->PreferredSize(width)[i]);
    }
  }
  // The maximum is applied first, so the minimum wins a conflict: content 300 with maximum 100 and
  // minimum 120 gives 120.
  if (_maxSize[i] > 0) size = std::min(size, _maxSize[i]);
  return std::max(size, _minSize[i]);
}

void ContentFitter::Describe(Fields& f) {
  f("Fit", _fit)("MinSize", _minSize)("MaxSize", _maxSize);
}

void ContentFitter::Arrange(Orientation axis) {
  // A group asks for the fitted size itself, and has the last word.
  if (Fits(axis) && !LayoutGroup::Governs(Object())) Resize(GetTransform(), axis, FittedSize(axis));
}

void AspectFitter::SetRatio(float ratio) {
  if (std::exchange(_ratio, ratio) != ratio) MarkDirty();
}

void AspectFitter::Describe(Fields& f) { f("Mode", _mode)("Ratio", _ratio); }

void AspectFitter::Arrange(Orientation axis) {
  if (_ratio <= 0) return;
  RectTransform& rect = GetTransform();
  if (_mode == AspectMode::HeightFollowsWidth) {
    Resize(rect, Orientation::Vertical, rect.Size().x / _ratio);
  } else if (_mode == AspectMode::WidthFollowsHeight) {
    Resize(rect, Orientation::Horizontal, rect.Size().y * _ratio);
  } else if (const SceneObject* parent = Object().Parent()) {
    // Anchored to the parent's corners, the object hears whenever the parent's size changes.
    rect.SetAnchors(Vec2{0}, Vec2{1});
    const Vec2 room = parent->GetTransform().Size();
    // Both candidates are widths: the parent's own, and the one that goes with its full height. In
    // a parent of 300 by 100 with ratio 2 they are 300 and 200, so fitting gives 200 by 100 and
    // covering 300 by 150.
    const auto [inside, covering] = std::minmax({room.x, room.y * _ratio});
    const float width = _mode == AspectMode::FitInParent ? inside : covering;
    Resize(rect, axis, axis == Orientation::Horizontal ? width : width / _ratio);
  }
}

void SafeArea::Arrange(Orientation /*axis*/) {
  const Rect safe = Screen::SafeArea();
  // Anchors are fractions of the parent, which must fill the screen for these to match. Both
  // passes write the same values.
  GetTransform().SetAnchors(safe.Min / Screen::Size(), safe.Max / Screen::Size());
  GetTransform().SetOffsets(Vec2{0}, Vec2{0});
}

void FillWindowSides::Awake() {
  Screen::Resized().Subscribe(*this, [this] { MarkDirty(); });
}

void FillWindowSides::Describe(Fields& f) { f("ToWindowFoot", _toWindowFoot); }

void FillWindowSides::Arrange(Orientation axis) {
  const Canvas* canvas = Canvas::RootOf(Object());
  if (!canvas) return;
  RectTransform& rect = GetTransform();
  if (axis == Orientation::Horizontal) {
    // Pixels become canvas units: a window 1000 wide around a canvas area of 600 at scale 2 leaves
    // 100 units on each side.
    const float side =
        (Screen::Size().x - Screen::CanvasArea().Size().x) / 2 / canvas->ScaleFactor();
    rect.SetAnchors({0, rect.AnchorMin().y}, {1, rect.AnchorMax().y});
    rect.SetOffsets({-side, rect.OffsetMin().y}, {side, rect.OffsetMax().y});
    return;
  }
  const SceneObject* parent = Object().Parent();
  if (!_toWindowFoot || !parent) return;
  // The parent's foot and the window's, in the parent's units; a parent that shrinks from below
  // resizes this object too, which brings it back here.
  const RectTransform& canvasRect = canvas->GetTransform();
  const Vec2 canvasFoot = parent->GetTransform().InverseTransformPoint(
      canvasRect.TransformPoint(canvasRect.LocalRect().Min));
  // The strip under the canvas area is added below the canvas's foot. With that foot at -500 and a
  // strip of 80 pixels at scale 2, the window's foot is at -540; a parent that ends at -300 must
  // be passed by 240.
  const float windowFoot = canvasFoot.y - Screen::CanvasArea().Min.y / canvas->ScaleFactor();
  const float below = parent->GetTransform().LocalRect().Min.y - windowFoot;
  rect.SetAnchors({rect.AnchorMin().x, 0}, rect.AnchorMax());
  rect.SetOffsets({rect.OffsetMin().x, -below}, rect.OffsetMax());
}

}  // namespace tessary
