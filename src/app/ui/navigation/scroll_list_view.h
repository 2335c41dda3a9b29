// The view's side of a layer that shows a recycling list: the list itself, and its cells.
#pragma once

#include "app/ui/navigation/navigation_layer_view.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/ui/scroll/scroll_list.h"

namespace tessary {

template <class T>
class CellView : public ScrollListCell, public IPointerHandler {
 public:
  // `onClicked` is called for as long as `listener` lives.
  void SetData(Owner& listener, std::function<void(const T&)> onClicked, T data) {
    OnClicked.Clear();
    if (onClicked) OnClicked.Subscribe(listener, std::move(onClicked));
    Data = std::move(data);
    OnDataSet();
  }

  // A copy goes out, as the listener may reload the list and so refill this cell.
  void OnPointerClick(const PointerEvent&) override { OnClicked.Raise(T(Data)); }

 protected:
  virtual void OnDataSet() = 0;

  Event<T> OnClicked;
  T Data{};
};

template <class TCellData>
class IScrollListView {
 public:
  virtual ~IScrollListView() = default;

  virtual ScrollList& ScrollListComponent() const = 0;
  // An empty type asks for the default cell.
  virtual const CellView<TCellData>& GetCellTemplate(std::string_view type) const = 0;

  void SetDelegate(Owner& owner, IScrollListDelegate& delegate) {
    ScrollListComponent().SetDelegate(owner, delegate);
  }
};

template <class TCellData>
class ScrollListNavigationView : public NavigationLayerView, public IScrollListView<TCellData> {
 public:
  ScrollList& ScrollListComponent() const override { return *_scrollList; }

  void Describe(Fields& f) override {
    NavigationLayerView::Describe(f);
    f("ScrollList", _scrollList);
  }

 private:
  Handle<ScrollList> _scrollList;
};

}  // namespace tessary
