// What the standings popup is set up with: the competition's popup data, and the ranked rows that
// its list shows.
#pragma once

#include <memory>

#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_model.h"

namespace tessary {

class LeaderboardCollectionScrollListData final
    : public CompetitionGameEventPopupData,
      public IScrollListData<LeaderboardParticipantCellData> {
 public:
  using CompetitionGameEventPopupData::CompetitionGameEventPopupData;

  std::string GetViewResourceName() const override { return "LeaderboardCollectionView"; }
  int GetNumCells() const override { return _model ? _model->GetNumCells() : 0; }
  LeaderboardParticipantCellData GetDataForIndex(int index) const override {
    if (!_model || index < 0 || index >= _model->GetNumCells()) return {};
    return _model->GetDataForIndex(index);
  }
  void SetModel(std::shared_ptr<const LeaderboardCollectionModel> model) {
    _model = std::move(model);
  }

 private:
  std::shared_ptr<const LeaderboardCollectionModel> _model;
};

}  // namespace tessary
