/*
 * Shows the destinations as vertical pages with a background that fades between them, and replays
 * finished locations over them. New settings make the creator build the pages in a task, and
 * MapsLoaded takes over when they are ready. A swipe drags the pages directly, but a change of
 * page is only requested through OnChangeMap and carried out when the model raises
 * CurrentMapChanged. Setup has to run before the other calls, since they reach the progress and
 * the settings through the pointers it stores.
 */
#include "menu/map/map_view.h"

#include "app/shell/user_state/meta_progression_user_state.h"
#include "backend/services/settings/common_methods.h"
#include "menu/renovation/progress/destinations_controller.h"
#include "menu/renovation/progress/tasks_model.h"

namespace tessary::menu {
namespace {

constexpr Seconds kBackgroundFadeTime = 0.8s;

}  // namespace

void MapModel::SetCurrentMap(int index) {
  // The upper limit is the page count itself, as the coming-soon page follows the destinations:
  // with 3 of them the pages are 0 to 3. Until the model is configured the index is kept as given.
  // The event is raised even if the page stays the same.
  CurrentMap = _configured ? std::clamp(index, 0, PageCount()) : index;
  CurrentMapChanged.Raise(CurrentMap);
}

void MapView::Awake() {
  if (_backgroundCrossFade) _backgroundCrossFade->SetPreserveAspect(true);
  // Stays hidden until ShowLocation has a location to display.
  if (_locationDisplayer) _locationDisplayer->Object().SetActive(false);
  if (_cancelAnimationButton)
    _cancelAnimationButton->Clicked.Subscribe(*this, &MapView::CancelAnimationPressed);
}

void MapView::Setup(MapModel& model, vantor::ICommonMethods& commonMethods,
                    const IReadOnlyTasksModel& tasksModel, VipLeagueModel& vipModel,
                    device::AudioCenterController& audio) {
  _model = &model;
  _commonMethods = &commonMethods;
  model.DestinationsConfigUpdated.Subscribe(*this, &MapView::DestinationsConfigUpdated);
  model.CurrentMapChanged.Subscribe(*this, &MapView::CurrentMapChanged);
  model.UserState->CompletedLocationsChanged.Subscribe(
      *this, [this](int location, bool) { CompletedLocationsChanged(location); });
  model.UserState->CompletedDestinationsChanged.Subscribe(
      *this, [this](int destination, bool) { CompletedDestinationsChanged(destination); });
  // Both detectors are cast to their common base to share one loop, and either may be absent.
  for (SwipeDetector* detector :
       {static_cast<SwipeDetector*>(_swipeX.Get()), static_cast<SwipeDetector*>(_swipeY.Get())}) {
    if (!detector) continue;
    detector->SwipeMoved.Subscribe(*this, &MapView::SwipeMoved);
    detector->SwipeTriggered.Subscribe(*this, &MapView::SwipeTriggered);
  }
  _destinationCreator->AllMapsLoaded.Subscribe(*this, &MapView::MapsLoaded);
  _locationDisplayer->Setup(tasksModel, &vipModel, audio);
  _tasks = &tasksModel;
  tasksModel.CompletedTasksUpdated.Subscribe(*this, [this](bool) { ShowTasksDone(); });
}

DestinationConfig MapView::GetConfigOfDestinationIndex(int index) const {
  const std::vector<std::string>& keys = _model->DestinationsConfig.Destinations;
  // An index outside the list, such as that of the coming-soon page, gives an empty config.
  if (index < 0 || index >= std::ssize(keys)) return {};
  return _commonMethods->SettingsData().GetClientProperty(keys[static_cast<std::size_t>(index)],
                                                          DestinationConfig());
}

int MapView::ClampDestination(int index) const {
  return std::clamp(index, 0, _model->PageCount() + 1);
}

void MapView::DestinationsConfigUpdated() {
  // Lets go of the old icons before their pages are replaced; MapsLoaded subscribes to the new
  // ones.
  for (const Handle<DestinationView>& page : _destinationCreator->InstantiatedMaps()) {
    if (!page) continue;
    for (const Handle<LocationIcon>& icon : page->GetAllLocationIcons()) {
      if (icon) icon->LocationPressed.Unsubscribe(*this);
    }
  }
  std::vector<DestinationConfig> destinations;
  for (int i = 0; i < _model->PageCount(); ++i)
    destinations.push_back(GetConfigOfDestinationIndex(i));
  // The task is not awaited, so the new pages cannot be relied on after this call. What needs them
  // belongs in MapsLoaded.
  _destinationCreator
      ->SetupDestinationMaps(std::move(destinations),
                             ClampDestination(_model->UserState->CurrentDestination()),
                             _model->UserState->CurrentLocation())
      .Forget();
}

void MapView::MapsLoaded() {
  for (const Handle<DestinationView>& page : _destinationCreator->InstantiatedMaps()) {
    for (const Handle<LocationIcon>& icon : page->GetAllLocationIcons()) {
      if (!icon) continue;
      icon->LocationPressed.Subscribe(*this,
                                      [this](const LocationConfig& location, LocationState state) {
                                        OnLocationPressed.Raise(location, state);
                                      });
    }
  }
  // The page system has to know the new pages before one of them can be made current.
  _pageSystem->AddPages(_destinationCreator->PageRects(), true);
  SetCurrentDestinationInstantly();
  // New pages start with a count of zero, so the present one is handed to them here.
  ShowTasksDone();
}

void MapView::ShowTasksDone() {
  if (!_tasks) return;
  const int done = _tasks->GetCompletedTasksInCurrentLocation();
  // The count goes to each page, but a page uses it only for the location it shows as current.
  for (const Handle<DestinationView>& page : _destinationCreator->InstantiatedMaps()) {
    if (page) page->SetCurrentTasksDone(done);
  }
}

void MapView::SetCurrentDestinationInstantly() {
  _pageSystem->SetCurrentPage(_model->CurrentMap, true);
  ChangeBackground(_model->CurrentMap, true);
}

void MapView::CurrentMapChanged(int page) {
  _pageSystem->SetCurrentPage(page, false);
  ChangeBackground(page, false);
}

std::string MapView::GetBackgroundPath(int pageIndex) const {
  // Indices from the page count on belong to the coming-soon page, whose background comes from the
  // list of destinations and not from a config of its own.
  if (pageIndex < _model->PageCount()) {
    const DestinationConfig destination = GetConfigOfDestinationIndex(pageIndex);
    return destination.Map ? destination.Map->Background : std::string();
  }
  return _model->DestinationsConfig.ComingSoonBackground;
}

void MapView::ChangeBackground(int pageIndex, bool instantly) {
  const Sprite picture = Sprite::Find(GetBackgroundPath(pageIndex));
  if (instantly) _backgroundCrossFade->ChangeInstantly(picture);
  _backgroundCrossFade->FadeToImage(picture, kBackgroundFadeTime);
}

void MapView::SwipeMoved(Vec2 movement) {
  // Only the vertical part of a swipe moves the pages.
  _pageSystem->MoveAllPagesBy({0, movement.y});
  const float offset = _pageSystem->GetCurrentPageOffsetFromOrigin(_model->CurrentMap);
  // A positive offset brings the previous page into view, any other the next one. At either end of
  // the map there is no neighbour, and the background stays as it is.
  int neighbour = 0;
  if (offset > 0 && _model->CurrentMap >= 1) {
    neighbour = _model->CurrentMap - 1;
  } else if (offset <= 0 && _model->CurrentMap < _model->PageCount()) {
    neighbour = _model->CurrentMap + 1;
  } else {
    return;
  }
  // A view without width counts as fully faded, which avoids a division by zero.
  const float width = GetTransform().Size().x;
  _backgroundCrossFade->FadeByAmount(Sprite::Find(GetBackgroundPath(neighbour)),
                                     width > 0 ? std::abs(offset) / width : 1);
}

// An upward movement in y asks for the previous page, any other for the next. With 3 destinations,
// page 3 is the last, so a swipe onwards from there falls through to ResetMaps, as does one that
// did not succeed.
void MapView::SwipeTriggered(Vec2 movement, bool success) {
  if (success) {
    if (movement.y > 0) {
      if (_model->CurrentMap > 0) {
        OnChangeMap.Raise(_model->CurrentMap - 1);
        return;
      }
    } else if (_model->CurrentMap < _model->PageCount()) {
      OnChangeMap.Raise(_model->CurrentMap + 1);
      return;
    }
  }
  ResetMaps();
}

void MapView::ResetMaps() {
  _pageSystem->ResetAllPagePositions(_model->CurrentMap);
  // SwipeMoved may have blended in the neighbour's background, so it has to fade back along with
  // the pages.
  ChangeBackground(_model->CurrentMap, false);
}

void MapView::CompletedDestinationsChanged(int destination) {
  // The pages learn their new states before the map moves. Setting the current map starts an
  // ordinary page change through the model's event, and the instant call after it puts the new
  // page in place at once.
  _destinationCreator->UpdateCompletedDestinations(destination,
                                                   _model->UserState->CurrentLocation());
  _model->SetCurrentMap(ClampDestination(_model->UserState->CurrentDestination()));
  SetCurrentDestinationInstantly();
}

void MapView::CompletedLocationsChanged(int location) {
  const auto& pages = _destinationCreator->InstantiatedMaps();
  const int index = ClampDestination(_model->UserState->CurrentDestination());
  // A destination that has no page, or whose page has no config, is passed over; the index must be
  // checked before the list is read.
  if (index < std::ssize(pages) && pages[static_cast<std::size_t>(index)]->GetConfig())
    pages[static_cast<std::size_t>(index)]->UpdateLockedLocations(location);
}

void MapView::ShowLocation(const LocationConfig& location, LocationState) {
  // The rest waits in the callback until the displayer hands over the location's view. The cancel
  // button is moved behind its siblings in order, so that it lies over them, and OnLocationLoaded
  // lets the controller hide the menu before the displayer appears.
  _locationDisplayer->DisplayLocation(
      location,
      [this](LocationView& view) {
        _cancelAnimationButton->Object().SetAsLastSibling();
        OnLocationLoaded.Raise();
        _locationDisplayer->Object().SetActive(true);
        _cancelAnimationButton->Object().SetActive(true);
        view.StartEndAnimation(false, {}).Forget();
      },
      true);
}

void MapView::CancelAnimationPressed() {
  // Removes the location as well as hiding the displayer, then raises the event on which the
  // controller brings the menu back.
  _locationDisplayer->RemoveCurrentLocation();
  _locationDisplayer->Object().SetActive(false);
  _cancelAnimationButton->Object().SetActive(false);
  OnCancelAnimation.Raise();
}

void MapView::Describe(Fields& f) {
  TabView::Describe(f);
  f("SwipeX", _swipeX)("SwipeY", _swipeY)("BackgroundCrossFade", _backgroundCrossFade);
  f("PageSystem", _pageSystem)("DestinationCreator", _destinationCreator);
  f("LocationDisplayer", _locationDisplayer)("CancelAnimationButton", _cancelAnimationButton);
}

}  // namespace tessary::menu
