// Opens the leaderboard, pays an ended league's prize, and decides what follows it: a new area, an
// update of the game, or the next league.
#pragma once

#include <functional>

#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "menu/league/vip_league_model.h"
#include "menu/league/vip_league_view.h"
#include "menu/renovation/location/location_templates.h"

namespace tessary {
class RewardPopupController;
class TessaryStatisticsSystem;
class TopBarModel;
}  // namespace tessary

namespace tessary::menu {

class LocalForceUpdateController;
class LocationsController;
class NewAreaUnlockedPopupController;

enum class VipLeagueViewResult { None, Claim };

struct VipLeagueCallbacks {
  std::function<void()> OnClose;
  // A league is over, and there is still nothing to restore.
  std::function<void()> OnVipEndNoNewLocationConfig;
};

class VipLeagueScrollListData final : public IScrollListData<VipLeagueCellData> {
 public:
  explicit VipLeagueScrollListData(const VipLeagueModel& model) : _cells(model.GetCells()) {}

  std::string GetViewResourceName() const override { return "VipLeagueView"; }
  int GetNumCells() const override { return static_cast<int>(_cells.size()); }
  VipLeagueCellData GetDataForIndex(int index) const override {
    return _cells.at(static_cast<std::size_t>(index));
  }

 private:
  // A copy, as the screen outlasts an ended league by its closing animation.
  std::vector<VipLeagueCellData> _cells;
};

// What follows an ended league: the next area, an update of the game where this build lacks its
// scenery, or, with nothing left to restore, the next league.
class VipLeagueEndedFlowHelper {
 public:
  Task<> RunEndedFlow(VipLeagueModel& model, const LocationsController& locations,
                      const std::function<Task<>()>& onNewArea,
                      const std::function<void()>& onNoNextLocation) const;
  bool IsTemplateAvailable(const std::string& templateName, std::string_view folder) const;
  static bool IsNewAreaAvailableInConfig(const LocationConfig* nextLocation);

 private:
  // The folder of the location display's templates.
  std::string _locationsPath{kLocationsPath};
};

class VipLeagueController final
    : public ScrollListNavigationLayerController<VipLeagueView, VipLeagueScrollListData,
                                                 VipLeagueCellData> {
 public:
  VipLeagueController(UIFlowController& flow, device::AudioCenterController& audio,
                      VipLeagueModel& model, TopBarModel& topBarModel,
                      RewardPopupController& rewardPopup, LocationsController& locations,
                      NewAreaUnlockedPopupController& newAreaPopup,
                      LocalForceUpdateController& forceUpdatePopup,
                      TessaryStatisticsSystem& statistics,
                      const ICurrencyModelProvider& currencies);

  NavigationLayerController& Setup(VipLeagueCallbacks callbacks);
  void ToggleMusic(bool on) { _model.ToggleMusic(on); }

  // The league has given way to a location.
  Event<> ClosedNewAreaPopup;

 private:
  void OnSetup(VipLeagueScrollListData&) override { _viewResult = VipLeagueViewResult::None; }
  void ViewWillShow() override;
  void ViewWillHide() override;
  float GetCellViewSize(ScrollList&, int) override;
  ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int cellIndex) override;
  void OnCellClicked(const VipLeagueCellData& data) override;

  void ShowForceUpdatePopup();
  void LocationChanged(const LocationConfig* location, bool forced);
  void ShowFinalRanking();
  Task<> ClaimButtonClicked();
  void CloseWithNoRewards();
  Task<> Claim();
  void UpdatePlayerMedalStatistics(int position);
  Task<> RunEndedFlow();
  Task<> ShowNewAreaPopup();
  void NoNewAreaPopup();

  VipLeagueModel& _model;
  TopBarModel& _topBarModel;
  RewardPopupController& _rewardPopup;
  const LocationsController& _locations;
  NewAreaUnlockedPopupController& _newAreaPopup;
  LocalForceUpdateController& _localForceUpdateController;
  TessaryStatisticsSystem& _statistics;
  const ICurrencyModelProvider& _currencies;
  VipLeagueCallbacks _callbacks;
  VipLeagueEndedFlowHelper _endedFlowHelper;
};

}  // namespace tessary::menu
