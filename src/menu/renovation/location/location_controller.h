// The plain record of a location that is on show, and the companion that remembers its view.
#pragma once

#include "menu/map/destination_view.h"
#include "menu/renovation/location/location_view.h"
#include "platform/engine/draw/camera.h"

namespace tessary {
class MetaProgressionUserStateModel;
}

namespace tessary::menu {

class LocationsController;
class VipLeagueModel;

struct LocationModel {
  void SetConfig(const LocationConfig& location) { LocationConfig = location; }

  std::optional<tessary::LocationConfig> LocationConfig;
};

class LocationController final : public Owner, public IDisposable {
 public:
  LocationController(MetaProgressionUserStateModel& userState, device::AudioCenterController& audio,
                     LocationsController& locations, VipLeagueModel& vipLeagueModel,
                     LocationModel& model)
      : _model(model),
        _userStateModel(userState),
        _audioCenterController(audio),
        _vipLeagueModel(vipLeagueModel),
        _locationsController(locations) {}

  void ActiveLocationViewUpdated(LocationView& view, LocationState) { _view = view; }
  void EndOfCurrentContentReached() {}
  void Dispose() override {}
  LocationView* View() const { return _view.Get(); }

 private:
  Handle<LocationView> _view;
  LocationModel& _model;
  MetaProgressionUserStateModel& _userStateModel;
  device::AudioCenterController& _audioCenterController;
  VipLeagueModel& _vipLeagueModel;
  LocationsController& _locationsController;
};

// Names the camera and the canvas with which a location can be drawn into a picture.
class ProgressionViewImageCapturer final : public Component {
 public:
  void Describe(Fields& f) override { f("RenderCamera", _renderCamera)("Canvas", _canvas); }

 private:
  Handle<Camera> _renderCamera;
  Handle<SceneObject> _canvas;
};

}  // namespace tessary::menu
