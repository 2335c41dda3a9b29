/*
 * Runs the leaderboard screen and what happens once its league is over. When the timer runs out,
 * the ranking is refreshed and the view enters its ended state. The claim button then pays the
 * prize through the reward popup, or just closes the screen if there is none, and either way goes
 * on to the ended flow. That flow leads to a new area, to an update of the game, or to the
 * callback for no next location.
 */
#include "menu/league/vip_league_controller.h"

#include "app/shell/statistics/statistics_system.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "app/ui/top_bar/top_bar_model.h"
#include "menu/force_update/local_force_update.h"
#include "menu/renovation/popups/area_popups.h"
#include "platform/core/log/log.h"

namespace tessary::menu {
namespace {

// Pointers to members let one table row name both counters that a podium place adds to.
struct Medal {
  vantor::StatisticEntry MedalStatistics::* Overall;
  vantor::StatisticEntry MedalStatistics::* InLeagues;
};

// By position.
constexpr Medal kMedals[] = {{&MedalStatistics::GoldMedals, &MedalStatistics::VipGoldMedals},
                             {&MedalStatistics::SilverMedals, &MedalStatistics::VipSilverMedals},
                             {&MedalStatistics::BronzeMedals, &MedalStatistics::VipBronzeMedals}};

}  // namespace

VipLeagueController::VipLeagueController(
    UIFlowController& flow, device::AudioCenterController& audio, VipLeagueModel& model,
    TopBarModel& topBarModel, RewardPopupController& rewardPopup, LocationsController& locations,
    NewAreaUnlockedPopupController& newAreaPopup, LocalForceUpdateController& forceUpdatePopup,
    TessaryStatisticsSystem& statistics, const ICurrencyModelProvider& currencies)
    : ScrollListNavigationLayerController(flow, audio),
      _model(model),
      _topBarModel(topBarModel),
      _rewardPopup(rewardPopup),
      _locations(locations),
      _newAreaPopup(newAreaPopup),
      _localForceUpdateController(forceUpdatePopup),
      _statistics(statistics),
      _currencies(currencies) {
  // With the feature off nothing is subscribed, so location jumps and update requests pass this
  // controller by.
  if (!model.LeagueFeatureEnabled()) return;
  model.OnLocalForceUpdate.Subscribe(*this, &VipLeagueController::ShowForceUpdatePopup);
  locations.CurrentLocationChanged.Subscribe(*this, &VipLeagueController::LocationChanged);
}

void VipLeagueController::ShowForceUpdatePopup() {
  _localForceUpdateController.AddToFlow().Forget();
}

// The map's progress was jumped to another location: the league gives way to it, unpaid.
void VipLeagueController::LocationChanged(const LocationConfig* location, bool forced) {
  // Ordinary progress to the next location isn't forced and leaves the league alone.
  if (!location || !forced) return;
  _model.EndLeague();
  ClosedNewAreaPopup.Raise();
}

NavigationLayerController& VipLeagueController::Setup(VipLeagueCallbacks callbacks) {
  _callbacks = std::move(callbacks);
  // Has to come before the list data is built, which copies the model's cells as they are at that
  // moment.
  _model.UpdateData();
  return ScrollListNavigationLayerController::Setup(VipLeagueScrollListData(_model));
}

void VipLeagueController::ViewWillShow() {
  ScrollListNavigationLayerController::ViewWillShow();
  _topBarModel.SetupTopBar("", "", false);
  VipLeagueView& view = GetView();
  view.OnTimerTimedOut.Subscribe(*this, [this] { ShowFinalRanking(); });
  view.OnClaimButtonClicked.Subscribe(*this, [this] { ClaimButtonClicked().Forget(); });
  view.Setup(_model, _currencies);
}

void VipLeagueController::ViewWillHide() {
  _topBarModel.SetupTopBar("Gem", "Coin", false);
  if (_callbacks.OnClose) _callbacks.OnClose();
}

// The rows share one height, taken from the template, so the index doesn't matter.
float VipLeagueController::GetCellViewSize(ScrollList&, int) {
  return GetView().GetCellTemplate({}).GetTransform().SizeDelta().y;
}

ScrollListCell& VipLeagueController::GetCellView(ScrollList& list, int dataIndex, int) {
  auto& cell = static_cast<VipLeagueCellView&>(GetCellViewOfType(list, dataIndex, {}));
  GetView().Attend(cell);
  return cell;
}

void VipLeagueController::OnCellClicked(const VipLeagueCellData& data) {
  Log::Info(fmt::format("Clicked {}", data.Position));
}

void VipLeagueController::ShowFinalRanking() {
  _model.UpdateData();
  // The list holds a copy of the cells, so the refreshed ranking reaches the rows only through a
  // new copy and a reload.
  ScrollListData.emplace(_model);
  ReloadScroller();
  GetView().EndLeagueState();
}

Task<> VipLeagueController::ClaimButtonClicked() {
  if (_model.HasPlayerRewards()) {
    co_await Claim();
  } else {
    CloseWithNoRewards();
  }
  // Reached after the reward popup's flow has finished, so the prize and what follows it don't
  // overlap.
  co_await RunEndedFlow();
}

// With no payment to wait for, the league ends here and not in a transaction callback.
void VipLeagueController::CloseWithNoRewards() {
  _model.EndLeague();
  ForceCloseView();
}

Task<> VipLeagueController::Claim() {
  // Stays set until the popup's flow is over, so the model can tell that a payment is under way.
  _model.IsDoingRewardFlow = true;
  _viewResult = VipLeagueViewResult::Claim;
  // Held by value, so that the prize and the position outlive the league's end.
  const VipLeagueCellData player = _model.GetPlayerCellData();
  // The league ends with the payment, so that leaving the game before or after neither loses the
  // prize nor earns it twice.
  const auto record = [self = Handle(*this), position = player.Position](bool /*paid*/) {
    self->_model.EndLeague();
    // Saved after the league has ended, so that the stored state has no prize left to claim.
    self->_model.Save();
    self->UpdatePlayerMedalStatistics(position);
  };
  // Set up before the view closes, because the popup takes the suitcase from the player's row.
  _rewardPopup.Setup({.Rewards = player.Rewards,
                      .RewardBox = GetView().PlayerCell()->RewardBox(),
                      .EconomyReason = "vip_league",
                      .OnTransactionResult = record});
  ForceCloseView();
  co_await _rewardPopup.AddToFlow();
  _model.IsDoingRewardFlow = false;
}

// Expects a position of at least 1. Second place reads row 1, silver, and from fourth on nothing
// is recorded.
void VipLeagueController::UpdatePlayerMedalStatistics(int position) {
  if (position > std::ssize(kMedals)) return;
  const Medal& medal = kMedals[position - 1];
  _statistics.CreateAndCommitTransaction<MedalStatsTransaction>([&](MedalStatistics& record) {
    record.*medal.Overall = vantor::StatisticEntry::Create(1);
    record.*medal.InLeagues = vantor::StatisticEntry::Create(1);
  });
}

Task<> VipLeagueController::RunEndedFlow() {
  return _endedFlowHelper.RunEndedFlow(
      _model, _locations, [this] { return ShowNewAreaPopup(); }, [this] { NoNewAreaPopup(); });
}

Task<> VipLeagueController::ShowNewAreaPopup() {
  // The model hears of it before the popup is awaited, whereas the event below waits until the
  // popup's flow is done.
  _model.EndFlowComplete();
  co_await _newAreaPopup.Setup().AddToFlow();
  ClosedNewAreaPopup.Raise();
}

void VipLeagueController::NoNewAreaPopup() {
  _model.EndFlowComplete();
  if (_callbacks.OnVipEndNoNewLocationConfig) _callbacks.OnVipEndNoNewLocationConfig();
}

// Not a coroutine: it calls the callbacks before it returns, so the caller may pass temporaries.
// As a coroutine it could be left with references to callbacks that are gone.
Task<> VipLeagueEndedFlowHelper::RunEndedFlow(VipLeagueModel& model,
                                              const LocationsController& locations,
                                              const std::function<Task<>()>& onNewArea,
                                              const std::function<void()>& onNoNextLocation) const {
  if (!model.LeagueFeatureEnabled()) return {};
  const LocationConfig* next = locations.CurrentLocation();
  // This also catches a null location, so `next` can be dereferenced further down.
  if (!IsNewAreaAvailableInConfig(next)) {
    onNoNextLocation();
    return {};
  }
  if (IsTemplateAvailable(next->Template, _locationsPath)) return onNewArea();
  // The area exists but this build has no template for it. Neither callback runs, and the need for
  // an update is left with the model.
  model.SetIsLocalForceUpdate(true);
  return {};
}

bool VipLeagueEndedFlowHelper::IsTemplateAvailable(const std::string& templateName,
                                                   std::string_view folder) const {
  return IsLocationTemplateAvailable({.Template = templateName}, folder);
}

// There is none once every destination is done.
bool VipLeagueEndedFlowHelper::IsNewAreaAvailableInConfig(const LocationConfig* nextLocation) {
  // A location marked as coming soon counts as none.
  return nextLocation && !nextLocation->ComingSoon;
}

}  // namespace tessary::menu
