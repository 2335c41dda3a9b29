// The map tab: the destinations as pages stacked upwards, swiped through while the background
// fades from one to the next, and a replay of a finished location over them.
#pragma once

#include "menu/hud/background_cross_fade.h"
#include "menu/hud/page_system.h"
#include "menu/hud/swipe.h"
#include "menu/map/destination_creator.h"
#include "menu/renovation/location/location_displayer.h"
#include "menu/tabs/tab_view.h"

namespace tessary {
class MetaProgressionUserStateModel;
namespace vantor {
class ICommonMethods;
}
}  // namespace tessary

namespace tessary::menu {

class MapModel {
 public:
  void SetDestinationsConfig(DestinationsConfig config) {
    DestinationsConfig = std::move(config);
    _configured = true;
    DestinationsConfigUpdated.Raise(DestinationsConfig);
  }
  // Within the destinations and the coming-soon page after them, once they are known.
  void SetCurrentMap(int index);
  void SetUserState(MetaProgressionUserStateModel& state) { UserState = &state; }
  int PageCount() const { return static_cast<int>(DestinationsConfig.Destinations.size()); }

  tessary::DestinationsConfig DestinationsConfig;
  int CurrentMap = 0;
  MetaProgressionUserStateModel* UserState = nullptr;
  Event<const tessary::DestinationsConfig&> DestinationsConfigUpdated;
  Event<int> CurrentMapChanged;

 private:
  bool _configured = false;
};

class MapView final : public TabView {
 public:
  void Setup(MapModel& model, vantor::ICommonMethods& commonMethods,
             const IReadOnlyTasksModel& tasksModel, VipLeagueModel& vipModel,
             device::AudioCenterController& audio);
  void ShowLocation(const LocationConfig& location, LocationState state);
  std::string GetBackgroundPath(int pageIndex) const;
  DestinationConfig GetConfigOfDestinationIndex(int index) const;
  int ClampDestination(int index) const;
  void SetCurrentDestinationInstantly();
  void ResetMaps();
  void ChangeBackground(int pageIndex, bool instantly);

  void Describe(Fields& f) override;

  Event<> OnCancelAnimation;
  Event<> OnLocationLoaded;
  Event<int> OnChangeMap;
  Event<const LocationConfig&, LocationState> OnLocationPressed;

 private:
  void Awake() override;
  void DestinationsConfigUpdated();
  void MapsLoaded();
  // Draws the current location's finished tasks over its picture on the map.
  void ShowTasksDone();
  void CurrentMapChanged(int page);
  void CompletedDestinationsChanged(int destination);
  void CompletedLocationsChanged(int location);
  void SwipeMoved(Vec2 movement);
  void SwipeTriggered(Vec2 movement, bool success);
  void CancelAnimationPressed();

  Handle<SwipeX> _swipeX;
  Handle<SwipeY> _swipeY;
  Handle<BackgroundCrossFade> _backgroundCrossFade;
  Handle<PageSystem> _pageSystem;
  Handle<DestinationCreator> _destinationCreator;
  Handle<LocationDisplayer> _locationDisplayer;
  const IReadOnlyTasksModel* _tasks = nullptr;
  Handle<UIButton> _cancelAnimationButton;
  MapModel* _model = nullptr;
  vantor::ICommonMethods* _commonMethods = nullptr;
};

}  // namespace tessary::menu
