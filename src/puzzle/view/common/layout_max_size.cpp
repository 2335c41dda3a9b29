#include "puzzle/view/common/layout_max_size.h"

#include <limits>

#include "platform/engine/draw/graphic.h"
#include "platform/engine/ui/layout/layout_element.h"

namespace tessary::puzzle {

void LayoutMaxSize::Awake() {
  Graphic::PreferredSizeChanged().Subscribe(*this, [this](Graphic& graphic) {
    if (&graphic.Object() == &Object()) Measure();
  });
  Measure();
}

void LayoutMaxSize::Measure() {
  const Vec2 wanted = RequireComponent<Graphic>().PreferredSize(
      _maxWidth.value_or(std::numeric_limits<float>::infinity()));
  auto& element = Object().GetOrAddComponent<LayoutElement>();
  const auto cap = [&](Orientation axis, std::optional<float> limit) {
    if (!limit) return;
    LayoutElement::Wish wish = element.Along(axis);
    wish.Preferred = std::min(wanted[Index(axis)], *limit);
    element.Set(axis, wish);
  };
  cap(Orientation::Horizontal, _maxWidth);
  cap(Orientation::Vertical, _maxHeight);
}

}  // namespace tessary::puzzle
