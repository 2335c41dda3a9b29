/*
 * Reports a graphic's changes to the world: a new look marks it changed, and a new sorting order
 * marks its structure too.
 */
#include "platform/engine/draw/graphic.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

struct GraphicEvents {
  Event<Graphic&> PreferredSizeChanged;
};

}  // namespace

void Graphic::SetSortingOrder(int order) {
  if (Change(_sortingOrder, order)) World::MarkStructureChanged();
}

Event<Graphic&>& Graphic::PreferredSizeChanged() {
  // The event belongs to the current world's systems, so a listener hears only of graphics in the
  // world it subscribed in.
  return World::Current().System<GraphicEvents>().PreferredSizeChanged;
}

void Graphic::Describe(Fields& f) {
  f("Color", _color)("Alpha", _color.A);
  f("SortingOrder", _sortingOrder).OnChange(World::MarkStructureChanged);
  f("RaycastTarget", _raycastTarget)("RaycastPadding", _raycastPadding);
}

void Graphic::OnFieldsChanged() { Repaint(); }

void Graphic::Repaint() { World::MarkChanged(); }

}  // namespace tessary
