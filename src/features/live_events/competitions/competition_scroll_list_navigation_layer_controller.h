// A competition popup whose view holds a recycling list: it is set up with the list's data, which
// also names the view, and it hands the list its rows.
#pragma once

#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "features/live_events/competitions/competition_popup_controller.h"

namespace tessary {

template <class TScrollListView, class TScrollListData, class TCellData>
  requires std::derived_from<TScrollListView, IScrollListView<TCellData>> &&
               std::derived_from<TScrollListData, IScrollListData<TCellData>> &&
               std::derived_from<TScrollListData, CompetitionGameEventPopupData>
class CompetitionScrollListNavigationLayerController : public CompetitionPopupController,
                                                       public IScrollListDelegate {
 public:
  static constexpr float kCellViewSize = 200;

  CompetitionScrollListNavigationLayerController(UIFlowController& flowController,
                                                 device::AudioCenterController& audioCenter)
      : CompetitionPopupController(flowController, audioCenter) {}

  // Other popup data leaves the list without rows.
  CompetitionPopupController& Setup(CompetitionPopupDataPtr popupData) override {
    ScrollListData.reset();
    if (const auto* data = dynamic_cast<const TScrollListData*>(popupData.get())) {
      ScrollListData.emplace(*data);
      _viewResource = ScrollListData->GetViewResourceName();
      OnSetup(*ScrollListData);
    }
    return CompetitionPopupController::Setup(std::move(popupData));
  }

  std::string ViewResource() const override { return _viewResource; }
  std::any ViewResult() const override { return _viewResult; }

  int GetNumberOfCells(ScrollList&) override {
    return ScrollListData ? ScrollListData->GetNumCells() : 0;
  }
  float GetCellViewSize(ScrollList&, int /*dataIndex*/) override { return kCellViewSize; }
  ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int /*cellIndex*/) override {
    CellView<TCellData>& cell = list.GetCellView(GetView().GetCellTemplate({}));
    cell.SetData(
        *this, [this](const TCellData& data) { OnCellClicked(data); },
        ScrollListData ? ScrollListData->GetDataForIndex(dataIndex) : TCellData{});
    OnVisibleCellsChanged.Raise(list.StartDataIndex(), list.EndDataIndex());
    return cell;
  }
  TScrollListView& GetView() const { return *ScrollListView; }

  // The first and the last row in view, whenever the list hands out a row.
  Event<int, int> OnVisibleCellsChanged;

 protected:
  virtual void OnSetup(TScrollListData& data) = 0;
  virtual void OnCellClicked(const TCellData& data) = 0;

  void ViewWillShow() override {
    CompetitionPopupController::ViewWillShow();
    ScrollListView = View<TScrollListView>();
    ScrollListView->SetDelegate(*this, *this);
  }

  std::string _viewResource;
  std::any _viewResult;
  Handle<TScrollListView> ScrollListView;
  std::optional<TScrollListData> ScrollListData;
};

}  // namespace tessary
