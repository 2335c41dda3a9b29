// Lays children out in cells of one size, row by row from the top left.
#pragma once

#include "platform/engine/ui/layout/layout_group.h"

namespace tessary {

class Grid final : public LayoutGroup {
 public:
  Grid() : LayoutGroup(ChildAlignment::Top) {}

  // With a cell width of 0 the columns share the grid's width.
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);
  // With 0, as many as fit.
  void SetColumns(int columns);

  float ContentSize(Orientation axis) const override;
  void Describe(Fields& f) override;

 private:
  void Arrange(Orientation axis) override;

  int ColumnCount() const;
  float CellExtent(Orientation axis) const;
  // The length of that many cells side by side.
  float Span(Orientation axis, int cells) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 0;
};

}  // namespace tessary
