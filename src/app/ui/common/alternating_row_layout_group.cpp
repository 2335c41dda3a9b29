/*
 * Deals children in turn into one or two horizontal rows and places them by their own sizes. The
 * split is worked out afresh for measuring and for arranging, so both see the same rows as long as
 * the children and the threshold are unchanged. Measuring adds padding and gaps to the row sizes,
 * while arranging handles one axis per call and uses different vertical formulas for one row and
 * for two.
 */
#include "app/ui/common/alternating_row_layout_group.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {
namespace {

float Tallest(const std::vector<RectTransform*>& row) {
  float height = 0;
  for (const RectTransform* child : row) height = std::max(height, child->Size().y);
  return height;
}

}  // namespace

void AlternatingRowLayoutGroup::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("Spacing", _spacing)("RowSpacing", _rowSpacing)("Threshold", _threshold);
}

float AlternatingRowLayoutGroup::ContentSize(Orientation axis) const {
  // Starts one gap short because each row adds one: rows 30 and 40 high with a gap of 10 give -10
  // + 40 + 50 = 80.
  Vec2 size{0, -_rowSpacing};
  for (const Children& row : Rows()) {
    size = {std::max(size.x, WidthOf(row)), size.y + _rowSpacing + Tallest(row)};
  }
  return (size + Padding().Total())[Index(axis)];
}

void AlternatingRowLayoutGroup::Arrange(Orientation axis) {
  const std::vector<Children> rows = Rows();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const Children& row = rows[index];
    const float spare = GetTransform().Size().x - WidthOf(row);
    // In a width of 200, a row of 70 leaves 130, so centring starts it at 65 plus the left
    // padding.
    float left = Padding().Left + spare * AlignmentAlong(Orientation::Horizontal);
    for (RectTransform* child : row) {
      const Vec2 size = child->Size();
      // With bases of 30 and 70, a child 20 high gets 20 in the first row and 80 in the second.
      const float top = rows.size() == 1 ? SingleRowTop(row)
                                         : RowBases()[index] + (index == 0 ? -size.y : size.y) / 2;
      Place(*child, axis, Vec2{left, top}[Index(axis)], size[Index(axis)]);
      left += size.x + _spacing;
    }
  }
}

std::vector<AlternatingRowLayoutGroup::Children> AlternatingRowLayoutGroup::Rows() const {
  const Children children = LaidOutChildren();
  // With a threshold of 4, four children stay in one row, and five become children 0, 2, 4 and
  // children 1, 3.
  std::vector<Children> rows(std::ssize(children) > _threshold ? 2 : 1);
  for (std::size_t i = 0; i < children.size(); ++i) rows[i % rows.size()].push_back(children[i]);
  return rows;
}

float AlternatingRowLayoutGroup::WidthOf(const Children& row) const {
  // An empty row comes out as -_spacing, which ContentSize raises to 0.
  float width = -_spacing;
  for (const RectTransform* child : row) width += child->Size().x + _spacing;
  return width;
}

float AlternatingRowLayoutGroup::SingleRowTop(const Children& row) const {
  const float alignment = AlignmentAlong(Orientation::Vertical);
  const float height = GetTransform().Size().y;
  if (alignment == 0) return Padding().Bottom;
  if (alignment == 1) return height - Padding().Top;
  return (height - Tallest(row)) / 2 - Padding().Top + Padding().Bottom;
}

// A child's top lies half its height above the first base, or below the second.
std::array<float, 2> AlternatingRowLayoutGroup::RowBases() const {
  const float alignment = AlignmentAlong(Orientation::Vertical);
  const float height = GetTransform().Size().y;
  const Insets& margin = Padding();
  if (alignment == 0) return {-margin.Top, -margin.Top - _rowSpacing};
  if (alignment == 1) return {height - margin.Bottom, height - margin.Bottom + _rowSpacing};
  // A height of 100 and a _rowSpacing of 40 without margins give the bases 30 and 70. Alignments
  // other than exactly 0 or 1 end here.
  return {(height - _rowSpacing) / 2 - margin.Top, (height + _rowSpacing) / 2 + margin.Bottom};
}

}  // namespace tessary
