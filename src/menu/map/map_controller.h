// Feeds the map tab with the destinations of the server's settings, and answers its requests:
// another page, the current location's tab, or a replay of a finished one.
#pragma once

#include "menu/map/map_view.h"

namespace tessary::menu {

class ContentController;
class MenuController;
class MenuModel;
class TasksModel;

class MapController final : public Owner, public IDisposable {
 public:
  MapController(MapModel& model, MapView& view, vantor::ICommonMethods& commonMethods,
                MenuModel& menuModel, MenuController& menuController,
                ContentController& contentController, MetaProgressionUserStateModel& userState,
                TasksModel& tasksModel, device::AudioCenterController& audio,
                VipLeagueModel& vipLeagueModel);

  void GetConfigs();
  void Dispose() override {}

 private:
  void OnLocationPressed(const LocationConfig& location, LocationState state);

  Handle<MapView> _view;
  MapModel& _model;
  vantor::ICommonMethods& _commonMethods;
  MetaProgressionUserStateModel& _userState;
  VipLeagueModel& _vipLeagueModel;
  MenuModel& _menuModel;
  ContentController& _contentController;
  MenuController& _menuController;
};

}  // namespace tessary::menu
