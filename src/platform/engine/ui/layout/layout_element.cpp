/*
 * Keeps one wish per axis and marks the object for layout when a setter really changes a value, so
 * setting the same wish every frame costs no layout.
 */
#include "platform/engine/ui/layout/layout_element.h"

#include <utility>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void LayoutElement::Set(Orientation axis, const Wish& wish) {
  if (std::exchange(_wishes[Index(axis)], wish) != wish) OnFieldsChanged();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (std::exchange(_ignoreLayout, ignore) != ignore) OnFieldsChanged();
}

void LayoutElement::Describe(Fields& f) {
  // The order is that of Index: width first, then height.
  auto& [width, height] = _wishes;
  f("MinWidth", width.Min)("PreferredWidth", width.Preferred)("FlexibleWidth", width.Flexible);
  f("MinHeight", height.Min)("PreferredHeight", height.Preferred);
  f("FlexibleHeight", height.Flexible)("IgnoreLayout", _ignoreLayout);
}

}  // namespace tessary
