// Lays its children out in one row or, above a threshold, in two rows that take turns.
#pragma once

#include "platform/engine/ui/layout/layout_group.h"

namespace tessary {

class AlternatingRowLayoutGroup final : public LayoutGroup {
 public:
  float ContentSize(Orientation axis) const override;
  void Describe(Fields& f) override;

 private:
  using Children = std::vector<RectTransform*>;

  void Arrange(Orientation axis) override;
  std::vector<Children> Rows() const;
  float WidthOf(const Children& row) const;
  float SingleRowTop(const Children& row) const;
  std::array<float, 2> RowBases() const;

  float _spacing = 0;
  float _rowSpacing = 0;
  int _threshold = 0;
};

}  // namespace tessary
