/*
 * Loads a location's scenery asynchronously, fits it to the display and moves it under the
 * player's finger. Setup has to come first, since Load refuses to show a view without a tasks
 * model. DisplayLocation starts a Load, which swaps the new view in only once it is ready, then
 * fits it and sets it up. Fit derives the spare width per side, and the swipe handlers drag within
 * that width and slide back to the middle. The load counter ties these together: a load that is no
 * longer the latest discards its own result.
 */
#include "menu/renovation/location/location_displayer.h"

#include <fmt/format.h>

#include "foundation/logging/cdebug.h"
#include "menu/league/vip_league_model.h"
#include "menu/renovation/location/location_templates.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::menu {
namespace {

constexpr Seconds kSnapBackTime = 0.4s;

}  // namespace

// Without a swipe component the location still shows, but cannot be dragged.
void LocationDisplayer::Awake() {
  if (!_swipeX) return;
  _swipeX->SwipeMoved.Subscribe(*this, &LocationDisplayer::SwipeMoved);
  _swipeX->SwipeTriggered.Subscribe(*this, &LocationDisplayer::SwipeTriggered);
}

// The tasks model and the VIP model are kept as bare pointers, so both must outlive this display.
// The VIP model may be null.
void LocationDisplayer::Setup(const IReadOnlyTasksModel& tasksModel, VipLeagueModel* vipModel,
                              device::AudioCenterController& audio) {
  _tasksModel = &tasksModel;
  _vipModel = vipModel;
  _audioCenterController = audio;
}

void LocationDisplayer::DisplayLocation(const LocationConfig& location,
                                        std::function<void(LocationView&)> onComplete,
                                        bool locationComplete) {
  if (_currentLocationView) Tween::KillAll(_currentLocationView->GetTransform());
  Load(location, std::move(onComplete), locationComplete).Forget();
}

// The location is taken by value because the coroutine goes on after the caller's reference may
// have ended.
Task<> LocationDisplayer::Load(LocationConfig location,
                               std::function<void(LocationView&)> onComplete,
                               bool locationComplete) {
  const int load = ++_loads;
  const std::string key =
      LocationTemplateKey(location, _locationsPath.empty() ? kLocationsPath : _locationsPath);
  Handle<LocationView> view;
  try {
    Handle<SceneObject> instance =
        co_await AssetCatalog::Current().InstantiateAsync(key, &Object());
    if (load != _loads) {
      // A later display overtook this one.
      if (instance) instance->Destroy();
      co_return;
    }
    LocationView* loaded = instance ? instance->GetComponent<LocationView>() : nullptr;
    if (!loaded) throw std::runtime_error("The template has no LocationView");
    if (!_tasksModel) throw std::runtime_error("The display has no tasks model");
    view = *loaded;
    if (_currentLocationView) _currentLocationView->Object().Destroy();
    _currentLocationView = view;
    // The size has to be stored before Fit, which scales from it.
    _currentLocationSize = view->GetBackgroundSize();
    Fit();
    view->Setup(location, *_tasksModel, _audioCenterController.Get(), locationComplete);
  } catch (const std::exception& failure) {
    // Once the new view has become the current one it stays up, even if its setup threw.
    if (view && view != _currentLocationView) view->Object().Destroy();
    if (_vipModel) _vipModel->SetIsLocalForceUpdate(true);
    CDebug::LogError(
        fmt::format("could not find location. Assetname: {} Exception: {}", key, failure.what()));
    co_return;
  }
  // Outside the try, so an exception from the callback is not logged as a location that could not
  // be found. A failed or overtaken load never gets here.
  if (onComplete) onComplete(*view);
}

// Covers the display's height, and its width too where the window is wider than the picture.
void LocationDisplayer::Fit() {
  if (!_currentLocationView) return;
  RectTransform& rect = _currentLocationView->GetTransform();
  const Vec2 area = GetTransform().Size();
  const Vec2 size = _currentLocationSize;
  // A view without a background reports size zero; stopping here avoids dividing by it and turns
  // dragging off.
  if (size.x <= 0 || size.y <= 0) {
    _extrudePerSide = 0;
    return;
  }
  // The larger ratio wins, so both sides are covered. An area of 1000 x 2000 and a picture of 1200
  // x 1000 give max(0.83, 2) = 2; the picture becomes 2400 wide and 700 stick out on each side.
  const float scale = std::max(area.x / size.x, area.y / size.y);
  rect.SetLocalScale(scale);
  _extrudePerSide = (size.x * scale - area.x) * 0.5f;
  // A move of 0 only clamps the old position again, as the spare width may have shrunk with the
  // area.
  rect.SetAnchoredPosition(CalculateNewLocationPos(0));
}

// Damps a drag towards the edge. With 100 spare per side, a move of 20 from the middle gives (1 -
// 0.2) * 20 = 16, and from 80 it gives 0. Needs a current view and a spare width above zero.
float LocationDisplayer::CalculateSwipeMovement(float movedAmount) const {
  const float x = _currentLocationView->GetTransform().AnchoredPosition().x;
  return (1 - std::abs(x + movedAmount) / _extrudePerSide) * movedAmount;
}

Vec2 LocationDisplayer::CalculateNewLocationPos(float delta) const {
  const Vec2 position = _currentLocationView->GetTransform().AnchoredPosition();
  // A negative spare width would put the clamp's lower bound above its upper one.
  const float extrude = std::max(_extrudePerSide, 0.0f);
  return {std::clamp(position.x + delta, -extrude, extrude), position.y};
}

void LocationDisplayer::SwipeMoved(Vec2 movement) {
  if (!_currentLocationView || _extrudePerSide <= 0) return;
  // A running slide back would go on setting the position against the drag.
  _slide.Kill();
  _currentLocationView->GetTransform().SetAnchoredPosition(
      CalculateNewLocationPos(CalculateSwipeMovement(movement.x)));
}

// The view slides back to the middle whether or not the swipe passed.
void LocationDisplayer::SwipeTriggered(Vec2, bool) {
  if (!_currentLocationView) return;
  _slide = Tween::AnchoredMove(_currentLocationView->GetTransform(), Axis::X, 0, kSnapBackTime)
               .With(Ease::OutCubic);
}

void LocationDisplayer::SetTaskAsComplete(const TasksConfig& task, std::function<void()> callback) {
  if (!_currentLocationView) {
    CDebug::LogError(fmt::format("No location is shown to complete the task {}", task.Id));
    if (callback) callback();
    return;
  }
  _currentLocationView->TaskCompleted(task.Id, std::move(callback));
}

void LocationDisplayer::StartEndAnimation(std::function<void()> callback) {
  if (!_currentLocationView) {
    if (callback) callback();
    return;
  }
  _currentLocationView->StartEndAnimation(true, std::move(callback)).Forget();
}

void LocationDisplayer::RemoveCurrentLocation() {
  // Counting up makes a load still under way destroy its instance instead of showing it after the
  // removal.
  ++_loads;
  if (_currentLocationView) _currentLocationView->Object().Destroy();
  _currentLocationView = {};
}

void LocationDisplayer::Describe(Fields& f) {
  f("SwipeX", _swipeX)("LocationsPath", _locationsPath);
}

}  // namespace tessary::menu
