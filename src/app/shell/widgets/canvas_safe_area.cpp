/*
 * Insets a rectangle at top and bottom to fit the safe area and any shown banner.
 * ApplyVerticalSafeArea runs at start, on injection, and when the screen or the banner changes; it
 * works out both insets afresh, so repeated calls do not add up.
 */
#include "app/shell/widgets/canvas_safe_area.h"

#include <algorithm>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/screen.h"

namespace tessary {

float CanvasSafeArea::GetBannerHeight() const {
  return Screen::SafeArea().Min.y + (_bannerRules ? _bannerRules->ShownBannerHeight() : 0);
}

float CanvasSafeArea::GetScreenToCanvasRatio(const Canvas& canvas) {
  return 1 / canvas.ScaleFactor();
}

void CanvasSafeArea::Inject(Container& container) {
  // A repeated injection must leave the former rules before the pointer to them is replaced.
  if (_bannerRules) _bannerRules->BannerChanged.Unsubscribe(*this);
  _bannerRules = container.TryResolve<IBannerRules>();
  if (_bannerRules) {
    _bannerRules->BannerChanged.Subscribe(*this, &CanvasSafeArea::ApplyVerticalSafeArea);
  }
  // A scope injects its scene's objects once they have started.
  ApplyVerticalSafeArea();
}

void CanvasSafeArea::Start() {
  ApplyVerticalSafeArea();
  Screen::Resized().Subscribe(*this, &CanvasSafeArea::ApplyVerticalSafeArea);
}

void CanvasSafeArea::ApplyVerticalSafeArea() {
  const Canvas* canvas = Canvas::RootOf(Object());
  // Without a root canvas there is no scale, and the last insets stay.
  if (!canvas) return;

  const Rect safe = Screen::SafeArea();
  const float height = Screen::Size().y;
  // A reference height of 1920 on 2400 pixels gives 0.8, so a 100-pixel notch takes 80 units at a
  // _topAmount of 1.
  const float unitsPerPixel = canvas->ReferenceResolution().y / height;
  _topUnits = (height - safe.Max.y) * unitsPerPixel * _topAmount;
  // A shown banner overrides both _bottomAmount and _minBottomSpace.
  _bottomUnits = ShowBanner()
                     ? GetCanvasAdjustedBannerHeight(*canvas)
                     : std::max(safe.Min.y * unitsPerPixel * _bottomAmount, _minBottomSpace);

  RectTransform& rect = _safeAreaRect ? _safeAreaRect->GetTransform() : GetTransform();
  // The top offset is negative because it points down from the upper anchor; the horizontal
  // offsets stay as they were.
  rect.SetOffsets({rect.OffsetMin().x, _bottomUnits}, {rect.OffsetMax().x, -_topUnits});
}

void CanvasSafeArea::Describe(Fields& f) {
  f("SafeAreaRect", _safeAreaRect)("TopAmount", _topAmount)("BottomAmount", _bottomAmount);
  f("MinBottomSpace", _minBottomSpace);
}

}  // namespace tessary
