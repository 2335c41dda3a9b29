/*
 * Adds the hit areas, layout components, controls and scroll views to the registry it is given,
 * one call for each group.
 */
#include "platform/engine/ui/ui_types.h"

#include "platform/engine/assets/type_registry.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/controls/toggle.h"
#include "platform/engine/ui/events/box_collider.h"
#include "platform/engine/ui/events/hit_area.h"
#include "platform/engine/ui/layout/fitters.h"
#include "platform/engine/ui/layout/grid.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/linear_group.h"
#include "platform/engine/ui/scroll/scroll_list.h"

namespace tessary {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<BoxCollider, HitArea>();
  // LinearGroup is left out because its constructor is protected; Row and Column are its usable
  // forms.
  types.Add<Row, Column, Grid, LayoutElement, ContentFitter, AspectFitter, SafeArea,
            FillWindowSides>();
  types.Add<Button, Toggle, ToggleGroup, Slider, TextInput>();
  // Just the base cell is added; classes derived from ScrollListCell are not registered by this
  // call.
  types.Add<ScrollView, ScrollList, ScrollListCell>();
}

}  // namespace tessary
