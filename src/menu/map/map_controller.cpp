/*
 * Connects the map tab to the settings, the player's progress and the rest of the menu. The
 * constructor wires the view's events and prepares the model, and GetConfigs then fills the model,
 * at the start and again on each settings update. A page change asked for by the view goes through
 * the model, whose CurrentMapChanged event brings it back to the view.
 */
#include "menu/map/map_controller.h"

#include "app/shell/user_state/meta_progression_user_state.h"
#include "backend/services/settings/common_methods.h"
#include "menu/league/vip_league_model.h"
#include "menu/renovation/progress/destinations_controller.h"
#include "menu/renovation/progress/tasks_model.h"
#include "menu/tabs/menu_controller.h"

namespace tessary::menu {
namespace {

// The home tab, which shows the current location.
constexpr int kRenovationTab = 2;

}  // namespace

MapController::MapController(MapModel& model, MapView& view, vantor::ICommonMethods& commonMethods,
                             MenuModel& menuModel, MenuController& menuController,
                             ContentController& contentController,
                             MetaProgressionUserStateModel& userState, TasksModel& tasksModel,
                             device::AudioCenterController& audio, VipLeagueModel& vipLeagueModel)
    : _view(view),
      _model(model),
      _commonMethods(commonMethods),
      _userState(userState),
      _vipLeagueModel(vipLeagueModel),
      _menuModel(menuModel),
      _contentController(contentController),
      _menuController(menuController) {
  commonMethods.OnSettingsUpdated.Subscribe(*this, [this] { GetConfigs(); });
  view.OnChangeMap.Subscribe(*this, [this](int index) { _model.SetCurrentMap(index); });
  view.OnLocationPressed.Subscribe(*this, &MapController::OnLocationPressed);
  // While a finished location is replayed the menu is hidden and the league's music is off;
  // OnCancelAnimation below undoes both. The music is touched only while a league is active.
  view.OnLocationLoaded.Subscribe(*this, [this] {
    _menuController.HideMenu();
    if (_vipLeagueModel.ActiveLeagueExists()) _vipLeagueModel.ToggleMusic(false);
  });
  view.OnCancelAnimation.Subscribe(*this, [this] {
    _menuController.ShowMenuWithoutAnimation();
    if (_vipLeagueModel.ActiveLeagueExists()) _vipLeagueModel.ToggleMusic(true);
  });
  model.SetCurrentMap(0);
  // The user state has to be in the model before view.Setup, which subscribes to its events
  // through the model. GetConfigs comes last, so that the view already hears the page change it
  // raises.
  model.SetUserState(userState);
  view.Setup(model, commonMethods, tasksModel, vipLeagueModel, audio);
  GetConfigs();
}

void MapController::GetConfigs() {
  _model.SetDestinationsConfig(ReadDestinationsConfig(_commonMethods));
  // Set after the destinations, because the model limits the index to the pages it has. It also
  // takes the player back to the page of the current destination after a settings update.
  _model.SetCurrentMap(_userState.CurrentDestination());
}

void MapController::OnLocationPressed(const LocationConfig& location, LocationState state) {
  // The current location is worked on in its own tab, so a tap leads there. Locked icons do not
  // raise the event, which leaves finished ones for ShowLocation.
  if (state == LocationState::Current) {
    _menuModel.SetActiveButton(kRenovationTab);
    _contentController.ChangeActiveView(kRenovationTab);
    return;
  }
  _view->ShowLocation(location, state);
}

}  // namespace tessary::menu
