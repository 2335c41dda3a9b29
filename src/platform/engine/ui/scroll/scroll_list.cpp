/*
 * Lays a long list out as spans along the scroll content and gives cells only to rows that overlap
 * the view. A reload asks the delegate for the number and size of the rows, sizes the content,
 * scrolls it and fills the view. After that LateUpdate compares the visible range with the cells
 * in _shown, retires those that left and asks the delegate for those that came in. Retired cells
 * wait, switched off, until GetCellView hands them out for the same template.
 */
#include "platform/engine/ui/scroll/scroll_list.h"

#include <algorithm>
#include <utility>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void ScrollList::Describe(Fields& f) {
  ScrollView::Describe(f);
  f("Spacing", _spacing)("Padding", _padding);
}

void ScrollList::Awake() {
  ScrollView::Awake();
  _isAwake = true;
}

void ScrollList::SetDelegate(Owner& owner, IScrollListDelegate& delegate) {
  // The delegate is a raw pointer, so the owner's handle is tested before the pointer is used.
  _delegateOwner = &owner;
  _delegate = &delegate;
  _pendingReload = 0;
}

ScrollListCell& ScrollList::GetCellView(const ScrollListCell& cellTemplate) {
  const int templateId = cellTemplate.Object().Id();
  const auto waiting = std::ranges::find_if(
      _waiting, [&](const auto& cell) { return cell && cell->_templateId == templateId; });

  ScrollListCell* cell = nullptr;
  if (waiting != _waiting.end()) {
    cell = waiting->Get();
    _waiting.erase(waiting);
  } else {
    cell = &Clone(cellTemplate, &Content().Object());
    // The clone remembers its template, so that a later search can match it.
    cell->_templateId = templateId;
  }
  cell->Object().SetActive(true);
  return *cell;
}

void ScrollList::ReloadData(float fraction) {
  _pendingReload = fraction;
  // Without Awake there may be no content yet. The request stays in _pendingReload and LateUpdate
  // tries it again.
  if (!_isAwake || !_delegateOwner) return;
  _pendingReload.reset();

  // Emptying _shown makes ShowRowsInView ask for each visible row anew, even where the index is
  // unchanged.
  for (const auto& [index, cell] : std::exchange(_shown, {})) Recycle(cell.Get());
  MeasureRows();
  SetFraction(fraction);
  ShowRowsInView();
}

void ScrollList::RefreshActiveCellViews() {
  for (int index = _first; index <= _last; ++index) {
    if (ScrollListCell* cell = CellAt(index)) cell->RefreshCellView();
  }
}

ScrollListCell* ScrollList::CellAt(int dataIndex) const {
  const auto found = _shown.find(dataIndex);
  return found == _shown.end() ? nullptr : found->second.Get();
}

float ScrollList::OffsetOf(int dataIndex, float alignment) const {
  if (_rows.empty()) return 0;
  const Span& row = _rows[std::clamp(dataIndex, 0, NumberOfCells() - 1)];
  // For a row from 300 to 400 in a view of 200, alignment 0 gives 300, 0.5 gives 250 and 1 gives
  // 200, before the clamp.
  return std::clamp(Lerp(row.Start, row.End - ViewLength(), alignment), 0.0f, MaxOffset());
}

float ScrollList::CellStart(int dataIndex) const {
  if (_rows.empty() || dataIndex < 0) return _rows.empty() ? 0 : _rows.front().Start;
  if (dataIndex >= NumberOfCells()) return _rows.back().End + _spacing;
  return _rows[dataIndex].Start;
}

void ScrollList::JumpToDataIndex(int dataIndex, float alignment) {
  if (_pendingReload) ReloadData(*_pendingReload);
  SetOffset(OffsetOf(dataIndex, alignment));
  ShowRowsInView();
}

void ScrollList::LateUpdate() {
  if (_pendingReload) ReloadData(*_pendingReload);
  ScrollView::LateUpdate();
  ShowRowsInView();
}

void ScrollList::MeasureRows() {
  const bool isVertical = Direction() == Orientation::Vertical;
  _rows.resize(std::max(0, _delegate->GetNumberOfCells(*this)));
  // With a leading padding of 10, a spacing of 5 and two rows of 50, the spans are 10 to 60 and 65
  // to 115.
  float end = isVertical ? _padding.Top : _padding.Left;
  for (int index = 0; index < NumberOfCells(); ++index) {
    const float start = index == 0 ? end : end + _spacing;
    end = start + _delegate->GetCellViewSize(*this, index);
    _rows[index] = {start, end};
  }

  Vec2 size = Content().Size();
  size[Index(Direction())] = end + (isVertical ? _padding.Bottom : _padding.Right);
  Content().SetSize(size);
}

void ScrollList::ShowRowsInView() {
  if (!_delegateOwner) return;
  // Both searches rely on spans in ascending order. With rows of 100, no spacing, offset 100 and a
  // view of 200, rows 1 and 2 are in view; a row that merely touches an edge is not.
  const auto first = std::ranges::upper_bound(_rows, Offset(), {}, &Span::End);
  const auto end = std::ranges::lower_bound(_rows, Offset() + ViewLength(), {}, &Span::Start);
  _first = static_cast<int>(first - _rows.begin());
  _last = static_cast<int>(end - _rows.begin()) - 1;

  // Leaving rows go first, so that their cells can serve the rows that come in.
  std::erase_if(_shown, [this](const auto& entry) {
    const bool leaves = entry.first < _first || entry.first > _last;
    if (leaves) Recycle(entry.second.Get());
    return leaves;
  });
  for (int index = _first; index <= _last; ++index) {
    if (!_shown.contains(index)) Show(index);
  }
}

void ScrollList::Show(int dataIndex) {
  const Span row = _rows[dataIndex];
  _shown[dataIndex] = nullptr;  // A row that fails is not asked for again on every frame.
  ScrollListCell& cell = _delegate->GetCellView(*this, dataIndex, dataIndex - _first);
  cell._dataIndex = dataIndex;
  _shown[dataIndex] = &cell;

  RectTransform& rect = cell.GetTransform();
  if (Direction() == Orientation::Vertical) {
    rect.SetAnchors({0, 1}, {1, 1});
    // Offsets count upwards from the content's top edge, so a row from 100 to 150 lies between
    // -150 and -100.
    rect.SetOffsets({_padding.Left, -row.End}, {-_padding.Right, -row.Start});
  } else {
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetOffsets({row.Start, _padding.Bottom}, {row.End, -_padding.Top});
  }
}

void ScrollList::Recycle(ScrollListCell* cell) {
  // A row whose cell could not be made has a null entry.
  if (!cell) return;
  cell->_dataIndex = -1;
  cell->Object().SetActive(false);
  _waiting.emplace_back(cell);
}

}  // namespace tessary
