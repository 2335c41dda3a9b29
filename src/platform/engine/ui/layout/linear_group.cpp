/*
 * Places children one after another along `_direction`, and each by itself across it. Measure
 * reduces a child to a Slot with a minimum, a preferred size and a flexible share; ContentSize
 * reports from these slots, and Arrange turns them into places. Slots are measured anew for each
 * axis, since a fitted height depends on the width set in the pass before.
 */
#include "platform/engine/ui/layout/linear_group.h"

#include <algorithm>
#include <utility>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/ui/layout/fitters.h"
#include "platform/engine/ui/layout/layout_element.h"

namespace tessary {

void LinearGroup::SetSpacing(float spacing) {
  if (std::exchange(_spacing, spacing) != spacing) MarkDirty();
}

void LinearGroup::SetStretchChildren(Orientation axis, bool stretch) {
  if (std::exchange(_stretchChildren[Index(axis)], stretch) != stretch) MarkDirty();
}

void LinearGroup::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("Spacing", _spacing)("StretchWidths", _stretchChildren[0]);
  f("StretchHeights", _stretchChildren[1]);
}

LinearGroup::Slot LinearGroup::Measure(RectTransform& child, Orientation axis) const {
  const int i = Index(axis);
  const auto* element = EnabledComponent<LayoutElement>(&child.Object());
  const auto wish = element ? element->Along(axis) : LayoutElement::Wish{};
  const auto* fitter = EnabledComponent<ContentFitter>(&child.Object());

  Slot slot{&child};
  // The first case that matches sets the defaults: a fitter on this axis, then stretching, then
  // the child's present size. The element's wishes override them afterwards.
  if (fitter && fitter->Fits(axis)) {
    slot.Preferred = fitter->FittedSize(axis);
    // A text that is short of width wraps or shrinks; one that is short of height would spill.
    if (axis == Orientation::Vertical) slot.Min = slot.Preferred;
  } else if (_stretchChildren[i] || child.AnchorMin()[i] != child.AnchorMax()[i]) {
    // Anchors that lie apart count as stretching. A preferred wish takes the default share away,
    // so that the child keeps to that size.
    slot.Flexible = wish.Preferred ? 0 : 1;
  } else if (wish == LayoutElement::Wish{}) {
    // With any wish on this axis the present size is left out, even if the wish is for a flexible
    // share alone.
    slot.Min = slot.Preferred = child.Size()[i];
  }
  slot.Min = wish.Min.value_or(slot.Min);
  // Preferred never falls below the minimum, which the blending in ArrangeAlong relies on.
  slot.Preferred = std::max(slot.Min, wish.Preferred.value_or(slot.Preferred));
  slot.Flexible = wish.Flexible.value_or(slot.Flexible);
  return slot;
}

std::vector<LinearGroup::Slot> LinearGroup::MeasureChildren(Orientation axis) const {
  std::vector<Slot> slots;
  for (RectTransform* child : LaidOutChildren()) slots.push_back(Measure(*child, axis));
  return slots;
}

LinearGroup::Slot LinearGroup::Total(const std::vector<Slot>& slots) const {
  // The empty case comes first because the size is unsigned, and 0 - 1 would wrap to a huge count.
  const float gaps = slots.empty() ? 0 : _spacing * static_cast<float>(slots.size() - 1);
  Slot total{.Min = gaps, .Preferred = gaps};
  for (const Slot& slot : slots) {
    total.Min += slot.Min;
    total.Preferred += slot.Preferred;
    total.Flexible += slot.Flexible;
  }
  return total;
}

float LinearGroup::ContentSize(Orientation axis) const {
  const auto slots = MeasureChildren(axis);
  const float padding = Padding().Total()[Index(axis)];
  // An empty list also goes this way, since the maximum of an empty range is undefined.
  if (axis == _direction || slots.empty()) return padding + Total(slots).Preferred;
  return padding + std::ranges::max(slots, {}, &Slot::Preferred).Preferred;
}

void LinearGroup::Arrange(Orientation axis) {
  const auto slots = MeasureChildren(axis);
  if (axis == _direction) {
    ArrangeAlong(slots);
  } else {
    ArrangeAcross(slots, axis);
  }
}

void LinearGroup::ArrangeAlong(const std::vector<Slot>& slots) const {
  const Slot total = Total(slots);
  const float room = InnerSize(_direction);
  // How far the room reaches from the minimum total to the preferred one. With totals of 100 and
  // 300 and room for 200 it is 0.5, so a child with minimum 40 and preferred 120 gets 80.
  const float granted = InverseLerp(total.Min, total.Preferred, room);
  const float spare = total.Flexible > 0 ? std::max(0.0f, room - total.Preferred) : 0;

  // Once flexible children take the spare room the row fills the group, and alignment has nothing
  // left to shift.
  float start = AlignedStart(_direction, Lerp(total.Min, total.Preferred, granted) + spare);
  for (const Slot& slot : slots) {
    // Spare room is split by weight: 90 between shares of 1 and 2 gives 30 and 60.
    const float share = spare > 0 ? spare * slot.Flexible / total.Flexible : 0;
    const float size = Lerp(slot.Min, slot.Preferred, granted) + share;
    Place(*slot.Child, _direction, start, size);
    start += size + _spacing;
  }
}

void LinearGroup::ArrangeAcross(const std::vector<Slot>& slots, Orientation axis) const {
  const float room = InnerSize(axis);
  for (const Slot& slot : slots) {
    const float wanted = slot.Flexible > 0 ? room : std::min(room, slot.Preferred);
    // The minimum holds even where it spills: 120 in a room of 100 stays 120.
    const float size = std::max(slot.Min, wanted);
    Place(*slot.Child, axis, AlignedStart(axis, size), size);
  }
}

}  // namespace tessary
