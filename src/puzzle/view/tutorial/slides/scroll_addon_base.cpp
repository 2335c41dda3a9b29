/*
 * Compares the scroll view with the last frame and reports changes through two hooks. Awake
 * collects the pages that the other methods count and measure, so an override of Awake or Update
 * has to call the base one. At least one page is needed, since the first gives the page width.
 */
#include "puzzle/view/tutorial/slides/scroll_addon_base.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/math/rounding.h"

namespace tessary::puzzle {

void ScrollAddonBase::Validate() {
  if (!_scrollRect)
    throw std::invalid_argument("_scrollRect is not assigned. Please assign it in the inspector.");
}

void ScrollAddonBase::Awake() {
  for (auto* slide : _scrollRect->Object().GetComponentsInChildren<ScrollSlideConfig>()) {
    _slideConfigs.emplace_back(*slide);
  }
}

void ScrollAddonBase::Update() {
  const bool dragging = Scroll().IsDragging();
  if (std::exchange(_isDragging, dragging) != dragging) OnDragStateChanged(dragging);
  const int index = NearestPage();
  if (std::exchange(_currentIndex, index) != index) OnSlideChanged(index);
}

ScrollSlideConfig& ScrollAddonBase::Slide(int index) const {
  return *_slideConfigs.at(static_cast<std::size_t>(index));
}

int ScrollAddonBase::NearestPage() const {
  // With pages 300 wide, an offset of 460 is 1.53 pages and gives page 2. An offset pulled past
  // either end gives the end page.
  return std::clamp(RoundToInt(Scroll().Offset() / PageWidth()), 0, SlideCount() - 1);
}

}  // namespace tessary::puzzle
