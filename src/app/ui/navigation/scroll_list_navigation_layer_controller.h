// A layer that fills its view's recycling list from the data given to Setup.
#pragma once

#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/navigation/scroll_list_view.h"

namespace tessary {

// The data that a list layer is set up with. It names the view's template as well as the rows, so
// the same layer class can open different views. The layer asks for a row's data when the list
// wants a cell for it, not all at once.
template <class TCellData>
class IScrollListData {
 public:
  virtual ~IScrollListData() = default;

  virtual std::string GetViewResourceName() const = 0;
  virtual int GetNumCells() const = 0;
  virtual TCellData GetDataForIndex(int index) const = 0;
};

template <class TScrollListView, class TScrollListData, class TCellData>
  requires std::derived_from<TScrollListView, IScrollListView<TCellData>> &&
               std::derived_from<TScrollListData, IScrollListData<TCellData>>
class ScrollListNavigationLayerController : public NavigationLayerController,
                                            public IScrollListDelegate {
 public:
  static constexpr float kDefaultCellSize = 200;

  ScrollListNavigationLayerController(UIFlowController& flow, device::AudioCenterController& audio)
      : NavigationLayerController(flow, audio) {}

  // Must run before the layer is opened, as the template's key comes from the data and the list
  // callbacks throw without it. The old result is cleared so that a reused layer does not return
  // the answer of its last opening.
  NavigationLayerController& Setup(TScrollListData data) {
    ScrollListData.emplace(std::move(data));
    _viewResource = ScrollListData->GetViewResourceName();
    _viewResult.reset();
    OnSetup(*ScrollListData);
    return *this;
  }

  std::string ViewResource() const override { return _viewResource; }
  std::any ViewResult() const override { return _viewResult; }

  int GetNumberOfCells(ScrollList&) override { return ScrollListData.value().GetNumCells(); }
  float GetCellViewSize(ScrollList&, int /*dataIndex*/) override { return kDefaultCellSize; }
  ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int /*cellIndex*/) override {
    return GetCellViewOfType(list, dataIndex, {});
  }

  // The first and the last row in view, whenever a cell is handed out.
  Event<int, int> OnVisibleCellsChanged;

 protected:
  virtual void OnSetup(TScrollListData& data) = 0;
  virtual void OnCellClicked(const TCellData& data) = 0;

  // An override has to call this, or the list gets no delegate to ask for its cells.
  void ViewWillShow() override { GetView().SetDelegate(*this, *this); }
  TScrollListView& GetView() const { return View<TScrollListView>(); }

  // Cells are recycled, so SetData replaces both the click handler and the data that the cell had
  // for an earlier row.
  CellView<TCellData>& GetCellViewOfType(ScrollList& list, int dataIndex, std::string_view type) {
    CellView<TCellData>& cell = list.GetCellView(GetView().GetCellTemplate(type));
    cell.SetData(
        *this, [this](const TCellData& data) { OnCellClicked(data); },
        ScrollListData.value().GetDataForIndex(dataIndex));
    OnVisibleCellsChanged.Raise(list.StartDataIndex(), list.EndDataIndex());
    return cell;
  }

  // Keeps the scroll position, as a fraction.
  void ReloadScroller() {
    ScrollList& list = GetView().ScrollListComponent();
    list.ReloadData(list.Fraction());
  }

  std::optional<TScrollListData> ScrollListData;
  // For a subclass to fill. It must hold exactly the type that the caller gives to AddToFlow, or
  // the cast there throws.
  std::any _viewResult;

 private:
  std::string _viewResource;
};

}  // namespace tessary
