/*
 * Places children in equal cells, filling a row before starting the next. ColumnCount and
 * CellExtent derive the cells from the settings and the inner width; ContentSize and Arrange both
 * build on them, so the size reported and the places given agree.
 */
#include "platform/engine/ui/layout/grid.h"

#include <algorithm>
#include <utility>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void Grid::SetCellSize(Vec2 size) {
  if (std::exchange(_cellSize, size) != size) MarkDirty();
}

void Grid::SetColumns(int columns) {
  if (std::exchange(_columns, columns) != columns) MarkDirty();
}

void Grid::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("CellSize", _cellSize)("Spacing", _spacing)("Columns", _columns);
}

int Grid::ColumnCount() const {
  if (_columns > 0) return _columns;
  constexpr float kRounding = 0.01f;
  // One more spacing makes every column cost a cell plus a gap: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from losing the last
  // column.
  const float room = InnerSize(Orientation::Horizontal) + _spacing.x + kRounding;
  return _cellSize.x > 0 ? std::max(1, static_cast<int>(room / (_cellSize.x + _spacing.x))) : 1;
}

float Grid::CellExtent(Orientation axis) const {
  if (axis == Orientation::Vertical || _cellSize.x > 0) return _cellSize[Index(axis)];
  return (InnerSize(axis) + _spacing.x) / static_cast<float>(ColumnCount()) - _spacing.x;
}

float Grid::Span(Orientation axis, int cells) const {
  const float gap = _spacing[Index(axis)];
  return cells > 0 ? static_cast<float>(cells) * (CellExtent(axis) + gap) - gap : 0;
}

float Grid::ContentSize(Orientation axis) const {
  const int count = static_cast<int>(LaidOutChildren().size());
  const int columns = ColumnCount();
  // Rounds up to whole rows: 7 children in 3 columns need 3.
  const int cells = axis == Orientation::Horizontal ? columns : (count + columns - 1) / columns;
  return Span(axis, cells) + Padding().Total()[Index(axis)];
}

void Grid::Arrange(Orientation axis) {
  // The padding comes off here because AlignedStart adds it again.
  const float origin = AlignedStart(axis, ContentSize(axis) - Padding().Total()[Index(axis)]);
  const float pitch = CellExtent(axis) + _spacing[Index(axis)];
  const int columns = ColumnCount();
  int index = 0;
  for (RectTransform* child : LaidOutChildren()) {
    const int cell = axis == Orientation::Horizontal ? index % columns : index / columns;
    Place(*child, axis, origin + static_cast<float>(cell) * pitch, CellExtent(axis));
    ++index;
  }
}

}  // namespace tessary
