// A scroll view for long lists. Only the rows in view exist as objects; one that scrolls out is
// kept and filled again for the next row of its kind.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary {

class ScrollList;

// On the root of a row's template.
class ScrollListCell : public Component {
 public:
  // The row that the cell shows; -1 while it waits to be used again.
  int DataIndex() const { return _dataIndex; }
  // Draws the row again from the data that the cell already has.
  virtual void RefreshCellView() {}

 private:
  friend class ScrollList;

  int _dataIndex = -1;
  int _templateId = 0;
};

class IScrollListDelegate {
 public:
  virtual ~IScrollListDelegate() = default;

  virtual int GetNumberOfCells(ScrollList& list) = 0;
  virtual float GetCellViewSize(ScrollList& list, int dataIndex) = 0;
  // Takes a cell from `list.GetCellView` and fills it. `cellIndex` counts the rows in view.
  virtual ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int cellIndex) = 0;
};

class ScrollList final : public ScrollView {
 public:
  // The list asks `delegate` for as long as `owner` lives. It loads before it is next drawn.
  void SetDelegate(Owner& owner, IScrollListDelegate& delegate);

  // A waiting cell that was made from this template, or else a new one.
  ScrollListCell& GetCellView(const ScrollListCell& cellTemplate);
  template <std::derived_from<ScrollListCell> T>
  T& GetCellView(const T& cellTemplate) {
    return static_cast<T&>(GetCellView(static_cast<const ScrollListCell&>(cellTemplate)));
  }

  // Asks for the rows anew and scrolls to that fraction.
  void ReloadData(float fraction = 0);
  void RefreshActiveCellViews();

  int NumberOfCells() const { return static_cast<int>(_rows.size()); }
  // The first and the last row in view; with none, the last comes before the first.
  int StartDataIndex() const { return _first; }
  int EndDataIndex() const { return _last; }
  // Null for a row that is not in view.
  ScrollListCell* CellAt(int dataIndex) const;
  // The offset that shows the row at the view's start (0), middle (0.5) or end (1).
  float OffsetOf(int dataIndex, float alignment = 0) const;
  void JumpToDataIndex(int dataIndex, float alignment = 0);
  // The offset at which the row begins, unlimited by the list's ends; a row past the last one
  // begins where the last one ends.
  float CellStart(int dataIndex) const;

  void Describe(Fields& f) override;

 private:
  struct Span {
    float Start = 0;
    float End = 0;
  };

  void Awake() override;
  void LateUpdate() override;

  void MeasureRows();
  void ShowRowsInView();
  void Show(int dataIndex);
  void Recycle(ScrollListCell* cell);

  float _spacing = 0;
  Insets _padding;

  Handle<Owner> _delegateOwner;
  IScrollListDelegate* _delegate = nullptr;
  std::optional<float> _pendingReload;
  bool _isAwake = false;
  std::vector<Span> _rows;
  int _first = 0;
  int _last = -1;
  std::map<int, Handle<ScrollListCell>> _shown;
  std::vector<Handle<ScrollListCell>> _waiting;
};

}  // namespace tessary
