/*
 * Writes a capped preferred size into the object's LayoutElement, which is added when there is
 * none. Measuring runs on waking and again when a graphic of the object, one of its children or
 * its own rectangle changes. Each run takes the wish from the first source that applies and cuts
 * it to the limit; an axis without a limit is left alone.
 */
#include "puzzle/view/common/layout_max_size.h"

#include <algorithm>
#include <limits>

#include "platform/engine/draw/graphic.h"
#include "platform/engine/ui/layout/fitters.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace tessary::puzzle {

void LayoutMaxSize::Awake() {
  _madeSize = GetTransform().Size();
  Graphic::PreferredSizeChanged().Subscribe(*this, [this](Graphic& graphic) {
    if (&graphic.Object() == &Object()) Measure();
  });
  Measure();
}

float LayoutMaxSize::Wanted(Orientation axis) const {
  const int i = Index(axis);
  if (const auto* fitter = EnabledComponent<ContentFitter>(&Object());
      fitter && fitter->Fits(axis)) {
    return fitter->ContentSize(axis);
  }
  if (const auto* group = EnabledComponent<LayoutGroup>(&Object())) return group->ContentSize(axis);
  const std::vector<Graphic*> graphics = Object().GetComponents<Graphic>();
  if (graphics.empty()) return _madeSize[i];
  // Without a bound on the width a text reports its unwrapped length, which the limit then cuts.
  const float width = axis == Orientation::Horizontal ? std::numeric_limits<float>::infinity()
                                                      : GetTransform().Size().x;
  float wanted = 0;
  for (const Graphic* graphic : graphics)
    wanted = std::max(wanted, graphic->PreferredSize(width)[i]);
  return wanted;
}

void LayoutMaxSize::Measure() {
  auto& element = Object().GetOrAddComponent<LayoutElement>();
  const auto cap = [&](Orientation axis, std::optional<float> limit) {
    if (!limit) return;
    LayoutElement::Wish wish = element.Along(axis);
    wish.Preferred = std::min(Wanted(axis), *limit);
    // An equal wish is not set again, since a layout change can itself cause a measure.
    if (wish != element.Along(axis)) element.Set(axis, wish);
  };
  cap(Orientation::Horizontal, _maxWidth);
  cap(Orientation::Vertical, _maxHeight);
}

}  // namespace tessary::puzzle
