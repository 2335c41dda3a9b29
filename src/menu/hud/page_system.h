// A stack of pages, each as tall as its object, with a row of dots that marks the current one. The
// template PageDots is such a row.
#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/image.h"

namespace tessary::menu {

class DotIndicator final : public Component {
 public:
  void Select() { SetColor(_selectedColor); }
  void Unselect() { SetColor(_defaultColor); }
  void SetColor(Color color);

  void Describe(Fields& f) override;

 private:
  Handle<Image> _image;
  Color _defaultColor;
  Color _selectedColor;
  Seconds _delay{0};
  Seconds _duration{0};
};

class DotIndicatorBar final : public Component {
 public:
  // A single page gets no dot.
  void Init(int dotCount, int firstSelected);
  void SetCurrent(int index);
  void DestroyAllIndicators();

  void Describe(Fields& f) override { f("DotIndicatorTemplate", _dotIndicatorTemplate); }

 private:
  Handle<DotIndicator> _dotIndicatorTemplate;
  std::vector<Handle<DotIndicator>> _dotIndicators;
};

class PageSystem final : public Component {
 public:
  // With `reparent` the pages become children of this object, and get their dots.
  void AddPages(std::vector<Handle<RectTransform>> pages, bool reparent);
  // Moves all pages alike, until that one is in the middle.
  void SetCurrentPage(int index, bool instant);
  float GetCurrentPageOffsetFromOrigin(int index) const;
  // Stacks the pages upwards, one height apart, with that one in the middle.
  void ResetAllPagePositions(int currentPage);
  void MoveAllPagesBy(Vec2 offset);

  void Describe(Fields& f) override;

 private:
  int PageCount() const { return static_cast<int>(_pages.size()); }
  // `heightOf` gives the destination of the page at an index.
  void MovePages(const std::function<float(int)>& heightOf);
  // A page whose destination was rebuilt meanwhile is gone until the new pages are added.
  void ForgetGonePages();

  Handle<DotIndicatorBar> _indicatorBar;
  Seconds _duration = 0.4s;
  Ease _ease = Ease::InOutCubic;
  std::vector<Handle<RectTransform>> _pages;
  Tween _move;
};

}  // namespace tessary::menu
