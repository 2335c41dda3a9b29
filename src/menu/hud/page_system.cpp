/*
 * Keeps a column of pages and slides them together, with dots that mark the chosen page. Pages are
 * added first, then stacked by ResetAllPagePositions, and after that SetCurrentPage or a drag
 * shifts them all by one offset. Slides share a single tween, so a new movement replaces the one
 * before.
 */
#include "menu/hud/page_system.h"

namespace tessary::menu {

void DotIndicator::SetColor(Color color) {
  // Stops an earlier tint, which would otherwise compete for the same colour.
  Tween::KillAll(_image);
  Tween::Tint(_image, color, _duration).With(Ease::InOutCubic).After(_delay);
}

void DotIndicator::Describe(Fields& f) {
  f("Image", _image)("DefaultColor", _defaultColor)("SelectedColor", _selectedColor);
  f("Delay", _delay)("Duration", _duration);
}

void DotIndicatorBar::Init(int dotCount, int firstSelected) {
  // With an unchanged count the present dots and their selection stay, and firstSelected is not
  // applied.
  if (dotCount <= 1 || dotCount == std::ssize(_dotIndicators)) return;
  DestroyAllIndicators();
  for (int i = 0; i < dotCount; ++i) {
    _dotIndicators.emplace_back(Clone(*_dotIndicatorTemplate, &Object()));
  }
  SetCurrent(firstSelected);
}

void DotIndicatorBar::SetCurrent(int index) {
  for (int position = 0; const Handle<DotIndicator>& dot : _dotIndicators) {
    position++ == index ? dot->Select() : dot->Unselect();
  }
}

void DotIndicatorBar::DestroyAllIndicators() {
  for (const Handle<DotIndicator>& dot : std::exchange(_dotIndicators, {})) dot->Object().Destroy();
}

void PageSystem::AddPages(std::vector<Handle<RectTransform>> pages, bool reparent) {
  _pages = std::move(pages);
  if (!reparent) return;
  for (const Handle<RectTransform>& page : _pages) page->Object().SetParent(&Object());
  _indicatorBar->Init(PageCount(), 0);
}

void PageSystem::SetCurrentPage(int index, bool instant) {
  ForgetGonePages();
  if (_pages.empty()) return;
  // For pages at 0, 800 and 1600 and index 1, the offset is 800 and the destinations are -800, 0
  // and 800.
  const float offset = GetCurrentPageOffsetFromOrigin(index);
  MovePages([&](int page) { return GetCurrentPageOffsetFromOrigin(page) - offset; });
  if (instant) _move.Complete();
  _indicatorBar->SetCurrent(std::clamp(index, 0, PageCount() - 1));
}

float PageSystem::GetCurrentPageOffsetFromOrigin(int index) const {
  // Checked first, since clamp needs an upper bound that is not below the lower one.
  if (_pages.empty()) return 0;
  const auto page = static_cast<std::size_t>(std::clamp(index, 0, PageCount() - 1));
  return _pages[page]->AnchoredPosition().y;
}

void PageSystem::ResetAllPagePositions(int currentPage) {
  ForgetGonePages();
  const int current = std::clamp(currentPage, 0, PageCount());
  const float height = GetTransform().Size().y;
  MovePages([&](int page) { return height * static_cast<float>(page - current); });
}

void PageSystem::MoveAllPagesBy(Vec2 offset) {
  ForgetGonePages();
  // A running slide would overwrite the positions set here.
  _move.Kill();
  for (const Handle<RectTransform>& page : _pages) {
    page->SetAnchoredPosition(page->AnchoredPosition() + offset);
  }
}

void PageSystem::MovePages(const std::function<float(int)>& heightOf) {
  _move.Kill();
  Sequence move(*this);
  for (int index = 0; const Handle<RectTransform>& page : _pages) {
    // Inserting everything at 0s makes the pages move side by side in time, not one after another.
    move.Insert(0s, Tween::AnchoredMove(page, Axis::Y, heightOf(index++), _duration).With(_ease));
  }
  _move = move;
}

void PageSystem::ForgetGonePages() {
  std::erase_if(_pages, [](const Handle<RectTransform>& page) { return !page; });
}

void PageSystem::Describe(Fields& f) {
  f("IndicatorBar", _indicatorBar)("Duration", _duration)("Ease", _ease);
}

}  // namespace tessary::menu
