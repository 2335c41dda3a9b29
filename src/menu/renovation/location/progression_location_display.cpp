/*
 * Shows the current location's scenery by passing events from controller to model to view. A
 * location change makes the model raise an event, on which the view loads the template and then
 * runs a callback that copies the picture and palette into the shared look. A drag goes from the
 * swipe component to the controller, is damped by the model and is applied by the view. The view
 * has to be subscribed to the model before the controller announces the first location, or that
 * event would reach nobody.
 */
#include "menu/renovation/location/progression_location_display.h"

#include <fmt/format.h>

#include "foundation/logging/cdebug.h"
#include "menu/league/vip_league_model.h"
#include "menu/renovation/location/location_templates.h"
#include "menu/renovation/progress/locations_controller.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::menu {
namespace {

constexpr Seconds kSnapBackTime = 0.4s;

}  // namespace

void LocationDisplayView::Setup(LocationDisplayModel& model,
                                MetaProgressionUserStateModel& progression,
                                VipLeagueModel& vipLeagueModel) {
  // Both models are kept as bare pointers and must outlive the view.
  _progressionUserState = &progression;
  _vipLeagueModel = &vipLeagueModel;
  model.ActiveLocationChanged.Subscribe(
      *this, [this](const LocationConfig& location, std::function<void(LocationView&)> loaded) {
        Load(location, std::move(loaded)).Forget();
      });
  model.SwipeMoved.Subscribe(*this, &LocationDisplayView::SwipeMoved);
  model.SwipeTriggered.Subscribe(*this, [this] { SwipeTriggered(); });
  model.RewardPopupClosed.Subscribe(*this, &LocationDisplayView::RewardPopupClosed);
}

// The location is copied into the coroutine, which outlives the event that handed over the
// reference.
Task<> LocationDisplayView::Load(LocationConfig location,
                                 std::function<void(LocationView&)> loaded) {
  const int load = ++_loads;
  const std::string key =
      LocationTemplateKey(location, _locationsPath.empty() ? kLocationsPath : _locationsPath);
  Handle<LocationView> view;
  try {
    Handle<SceneObject> instance =
        co_await AssetCatalog::Current().InstantiateAsync(key, &Object());
    // If load 1 finishes after load 2 has begun, the counter is already 2, so load 1 destroys its
    // instance and never calls back.
    if (load != _loads) {
      instance->Destroy();
      co_return;
    }
    LocationView* found = instance->GetComponent<LocationView>();
    if (!found) {
      // No handle to the instance survives the throw, so it has to be destroyed here.
      instance->Destroy();
      throw std::runtime_error("The template has no LocationView");
    }
    view = *found;
  } catch (const std::exception& failure) {
    if (_vipLeagueModel) _vipLeagueModel->SetIsLocalForceUpdate(true);
    CDebug::LogError(
        fmt::format("could not find location. Assetname: {} Exception: {}", key, failure.what()));
    co_return;
  }
  // The old view goes only now, so a failed load leaves it on show.
  if (_currentLocationView) _currentLocationView->Object().Destroy();
  _currentLocationView = view;
  // Not set up: the scenery stays as its template made it.
  _currentLocationSize = view->GetBackgroundSize();
  // The scale is the template's own, as this host does no fitting. A picture 2000 wide at scale
  // 0.75 in an area 1000 wide gives (1500 - 1000) * 0.5 = 250. The result is negative when the
  // picture is narrower than the area.
  _currentLocationExtrudePerSide =
      (_currentLocationSize.x * view->GetTransform().LocalScale().x - GetTransform().Size().x) *
      0.5f;
  if (loaded) loaded(*view);
}

Vec2 LocationDisplayView::GetCurrentLocationPos() const {
  return _currentLocationView ? _currentLocationView->GetTransform().AnchoredPosition() : Vec2{0};
}

void LocationDisplayView::SwipeMoved(float amount) {
  if (!_currentLocationView) return;
  // The slide back must stop first, or it would pull against the drag.
  _slide.Kill();
  RectTransform& rect = _currentLocationView->GetTransform();
  // The amount arrives already damped; this clamp keeps the edges covered, and a negative spare
  // width counts as zero so that the bounds stay in order.
  const float extrude = std::max(_currentLocationExtrudePerSide, 0.0f);
  rect.SetAnchoredPosition({std::clamp(rect.AnchoredPosition().x + amount, -extrude, extrude),
                            rect.AnchoredPosition().y});
}

// Slides back to the middle after each swipe, whatever its outcome.
void LocationDisplayView::SwipeTriggered() {
  if (!_currentLocationView) return;
  _slide = Tween::AnchoredMove(_currentLocationView->GetTransform(), Axis::X, 0, kSnapBackTime)
               .With(Ease::OutCubic);
}

void LocationDisplayView::CancelAnimations() {
  if (_currentLocationView) _currentLocationView->StopAllAnimations();
}

LocationDisplayController::LocationDisplayController(LocationDisplayView& view,
                                                     LocationDisplayModel& model,
                                                     MetaProgressionUserStateModel& progression,
                                                     LocationsController& locations,
                                                     std::shared_ptr<CoreMetaConfig> look,
                                                     VipLeagueModel& vipLeagueModel)
    : _model(model),
      _view(view),
      _progressionUserStateModel(progression),
      _coreMetaConfig(std::move(look)),
      _vipLeagueModel(vipLeagueModel),
      _locationsController(locations) {
  // Must come before the first ActiveLocationChanged below, since Setup subscribes the view to the
  // model.
  view.Setup(model, progression, vipLeagueModel);
  if (SwipeX* swipe = view.GetSwipeXComponent()) _swipeX = *swipe;
  // The subscription that follows reports only later changes, so the present location is handed
  // over directly.
  ActiveLocationChanged(locations.CurrentLocation());
  locations.ActiveLocationChanged.Subscribe(*this,
                                            &LocationDisplayController::ActiveLocationChanged);
  if (_swipeX) {
    _swipeX->SwipeMoved.Subscribe(*this, &LocationDisplayController::SwipeMoved);
    _swipeX->SwipeTriggered.Subscribe(*this, &LocationDisplayController::SwipeTriggered);
  }
}

void LocationDisplayController::SwipeMoved(Vec2 movement) {
  // The model divides by the spare width, so it must be above zero. With 100 spare, position 50
  // and a move of 10, it passes on (1 - 0.6) * 10 = 4.
  if (!_view || _view->GetLocationExtrudePerSide() <= 0) return;
  _model.MoveFromSwipe(movement, _view->GetCurrentLocationPos(),
                       _view->GetLocationExtrudePerSide());
}

void LocationDisplayController::Dispose() {
  // The events belong to objects that can live longer than this controller.
  _locationsController.ActiveLocationChanged.Unsubscribe(*this);
  if (_swipeX) {
    _swipeX->SwipeMoved.Unsubscribe(*this);
    _swipeX->SwipeTriggered.Unsubscribe(*this);
  }
}

bool LocationDisplayController::IsVipLeagueActive() const {
  return _vipLeagueModel.ActiveLeagueExists();
}

void LocationDisplayController::ActiveLocationChanged(const LocationConfig* location) {
  // While a VIP league is active a change is ignored, and the scenery already loaded stays.
  if (!location || IsVipLeagueActive()) return;
  // The look is captured as a shared pointer rather than through the controller, because the load
  // may finish after the controller has gone.
  _model.SetActiveLocation(*location, [look = _coreMetaConfig](LocationView& view) {
    if (!look) return;
    // A missing picture or palette leaves the look's earlier value in place.
    if (Sprite picture = view.GetBackgroundSprite()) look->Sprite_0 = picture;
    if (view.GetPalette()) look->Palette = view.GetPalette();
  });
}

}  // namespace tessary::menu
