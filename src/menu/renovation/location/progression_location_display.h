// A second host for a location's scenery, split into a model, a view and a controller: it shows
// the location that was current when it was made, lets the player drag it, and gives its picture
// and colours to the puzzle. It plays no task of its own.
#pragma once

#include "menu/hud/swipe.h"
#include "menu/renovation/location/location_view.h"
#include "platform/engine/animation/tween.h"

namespace tessary {
class MetaProgressionUserStateModel;
}

namespace tessary::menu {

class LocationsController;
class VipLeagueModel;

class LocationDisplayModel {
 public:
  void SetActiveLocation(const LocationConfig& location,
                         std::function<void(LocationView&)> loaded) {
    ActiveLocation = location;
    ActiveLocationChanged.Raise(location, loaded);
  }
  void TriggerSwipe(Vec2 movement, bool success) { SwipeTriggered.Raise(movement, success); }
  // Damped as the picture nears its edge.
  void MoveFromSwipe(Vec2 moved, Vec2 position, float extrudePerSide) {
    SwipeMoved.Raise((1 - std::abs(moved.x + position.x) / extrudePerSide) * moved.x);
  }
  void SetRewardPopupClosed() { RewardPopupClosed.Raise(); }

  std::optional<LocationConfig> ActiveLocation;
  Event<const LocationConfig&, std::function<void(LocationView&)>> ActiveLocationChanged;
  Event<> RewardPopupClosed;
  Event<Vec2, bool> SwipeTriggered;
  Event<float> SwipeMoved;
};

class LocationDisplayView final : public Component {
 public:
  void Setup(LocationDisplayModel& model, MetaProgressionUserStateModel& progression,
             VipLeagueModel& vipLeagueModel);
  void CancelAnimations();
  SwipeX* GetSwipeXComponent() const { return _swipeX.Get(); }
  float GetLocationExtrudePerSide() const { return _currentLocationExtrudePerSide; }
  Vec2 GetCurrentLocationPos() const;

  void Describe(Fields& f) override { f("SwipeX", _swipeX)("LocationsPath", _locationsPath); }

 private:
  void OnDestroy() override { _slide.Kill(); }
  Task<> Load(LocationConfig location, std::function<void(LocationView&)> loaded);
  void SwipeMoved(float amount);
  void SwipeTriggered();
  // This host shows no reward of its own, so a closed reward popup changes nothing on it.
  void RewardPopupClosed() {}

  Handle<SwipeX> _swipeX;
  std::string _locationsPath;
  Handle<LocationView> _currentLocationView;
  Vec2 _currentLocationSize{0};
  float _currentLocationExtrudePerSide = 0;
  MetaProgressionUserStateModel* _progressionUserState = nullptr;
  VipLeagueModel* _vipLeagueModel = nullptr;
  Tween _slide;
  int _loads = 0;
};

class LocationDisplayController final : public Owner, public IDisposable {
 public:
  LocationDisplayController(LocationDisplayView& view, LocationDisplayModel& model,
                            MetaProgressionUserStateModel& progression,
                            LocationsController& locations, std::shared_ptr<CoreMetaConfig> look,
                            VipLeagueModel& vipLeagueModel);

  void ActiveLocationChanged(const LocationConfig* location);
  void SwipeMoved(Vec2 movement);
  void SwipeTriggered(Vec2 movement, bool success) { _model.TriggerSwipe(movement, success); }
  void RewardPopupClosed() { _model.SetRewardPopupClosed(); }
  bool IsVipLeagueActive() const;
  // Stops following the locations and the drags; what shows stays.
  void Dispose() override;

 private:
  LocationDisplayModel& _model;
  Handle<LocationDisplayView> _view;
  MetaProgressionUserStateModel& _progressionUserStateModel;
  std::shared_ptr<CoreMetaConfig> _coreMetaConfig;
  VipLeagueModel& _vipLeagueModel;
  Handle<SwipeX> _swipeX;
  LocationsController& _locationsController;
};

}  // namespace tessary::menu
