// Hosts the view of one location in the renovation tab and on the map: loads it by the location's
// template name, scales it to cover its area, lets the player drag a wide one sideways, and passes
// on the steps of the tasks.
#pragma once

#include "menu/hud/swipe.h"
#include "menu/renovation/location/location_view.h"
#include "platform/engine/animation/tween.h"

namespace tessary::menu {

class VipLeagueModel;

class LocationDisplayer final : public Component {
 public:
  // Before the first display: a location view reads the tasks model as it is set up.
  void Setup(const IReadOnlyTasksModel& tasksModel, VipLeagueModel* vipModel,
             device::AudioCenterController& audio);

  // Shows it once its view is ready, and keeps the old one until then. `locationComplete` shows
  // the location as finished.
  void DisplayLocation(const LocationConfig& location,
                       std::function<void(LocationView&)> onComplete = {},
                       bool locationComplete = false);
  void SetTaskAsComplete(const TasksConfig& task, std::function<void()> callback);
  void StartEndAnimation(std::function<void()> callback);
  void RemoveCurrentLocation();

  float CalculateSwipeMovement(float movedAmount) const;
  Vec2 CalculateNewLocationPos(float delta) const;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnRectChanged() override { Fit(); }
  Task<> Load(LocationConfig location, std::function<void(LocationView&)> onComplete,
              bool locationComplete);
  void Fit();
  void SwipeMoved(Vec2 movement);
  void SwipeTriggered(Vec2 movement, bool passed);

  Handle<SwipeX> _swipeX;
  std::string _locationsPath;
  float _extrudePerSide = 0;
  Handle<LocationView> _currentLocationView;
  Vec2 _currentLocationSize{0};
  const IReadOnlyTasksModel* _tasksModel = nullptr;
  Handle<device::AudioCenterController> _audioCenterController;
  VipLeagueModel* _vipModel = nullptr;
  Tween _slide;
  int _loads = 0;
};

}  // namespace tessary::menu
