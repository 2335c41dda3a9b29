// A popup whose content is a recycling list; the controller that shows it fills the list.
#pragma once

#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/scroll_list_view.h"

namespace tessary {

template <class TCellData>
class ScrollListPopupView : public UIPopupView, public IScrollListView<TCellData> {
 public:
  ScrollList& ScrollListComponent() const override { return *_scrollList; }

  void Describe(Fields& f) override {
    UIPopupView::Describe(f);
    f("ScrollList", _scrollList);
  }

 protected:
  Handle<ScrollList> _scrollList;
};

}  // namespace tessary
