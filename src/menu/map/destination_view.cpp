/*
 * Draws one page of the destinations map and keeps it in step with progress and language.
 * DestinationView holds a copy of its destination's config with the flags that tell how far the
 * player is, and turns these into a state, a number and a count of finished tasks for each
 * LocationIcon. Whatever changes, the view stores the new value first and then runs SetupLocations
 * over the stored config, so an icon is rebuilt from scratch instead of being patched. A tap
 * travels the other way: the icon either toggles its own hint or raises LocationPressed with its
 * config and state.
 */
#include "menu/map/destination_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "menu/renovation/progress/progress_texts.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {

void LocationIcon::Awake() {
  if (_button) _button->Clicked.Subscribe(*this, &LocationIcon::ButtonClicked);
}

void LocationIcon::Setup(const LocationConfig& location, LocationState state,
                         const std::string& previousLocationName, int locationNumber,
                         int tasksDone) {
  // Stored before anything else, since ShowTasksDone and SetState read the config from the member
  // and not from the argument.
  _locationConfig = location;
  // The number is part of the text: number 3 with the name Garden reads "3. Garden".
  if (_name) _name->SetText(fmt::format("{}. {}", locationNumber, ContentName(location.Name)));
  if (_icon && !location.PreviewImagePath.empty())
    _icon->SetSprite(Sprite::Find(location.PreviewImagePath));
  ShowTasksDone(tasksDone);
  // The hint of a locked location names the one to finish first, unless the location is still to
  // come. The pattern is a translation, known only at run time, so fmt checks it when it is used
  // and throws if it does not fit its argument.
  if (_bubble) {
    const Terms& terms = Terms::Current();
    _bubble->Setup(location.ComingSoon
                       ? terms.Translate("renovation_coming_soon")
                       : fmt::format(fmt::runtime(terms.Translate("renovation_complete_to_unlock")),
                                     ContentName(previousLocationName)));
  }
  // Comes after ShowTasksDone, because SetLook also switches the task pictures on or off and has
  // to find the new ones in the list.
  SetState(state);
}

// A task's part of the picture lies beside the picture, in the frame of the whole location, so
// that each is shown over it with the same fit and the same rounding.
void LocationIcon::ShowTasksDone(int tasksDone) {
  // Setup runs again on each change of progress or language, so the earlier pictures are destroyed
  // first; otherwise the copies would pile up over the icon.
  for (const Handle<Image>& picture : std::exchange(_taskPictures, {})) {
    if (picture) picture->Object().Destroy();
  }
  const std::string& preview = _locationConfig.PreviewImagePath;
  // A task's sprite is looked up in the preview's folder under the task's id: "maps/park/preview"
  // and the id "bench" give "maps/park/bench". A path without a slash has no folder, and then no
  // parts are drawn.
  const std::size_t folder = preview.rfind('/');
  if (!_icon || folder == std::string::npos) return;
  const auto& tasks = _locationConfig.Tasks;
  // Held to the number of tasks, so a count of 5 for 3 tasks draws 3 and a negative one draws
  // none.
  const std::size_t done =
      static_cast<std::size_t>(std::clamp<int>(tasksDone, 0, std::ssize(tasks)));
  // Each part goes right behind the one before it in sibling order: with the icon at 2, the parts
  // take 3, 4 and so on. A part without a sprite is skipped before the index is raised, so it
  // leaves no gap.
  int sibling = _icon->Object().SiblingIndex();
  for (std::size_t i = 0; i < done; ++i) {
    const Sprite part = Sprite::Find(preview.substr(0, folder + 1) + tasks[i].Id);
    if (!part) continue;
    Image& picture = Clone(*_icon, _icon->Object().Parent());
    picture.Object().SetName(tasks[i].Id);
    picture.Object().SetSiblingIndex(++sibling);
    picture.SetSprite(part);
    _taskPictures.emplace_back(picture);
  }
}

// The parts of finished tasks follow the main picture, or they would stay visible over a locked
// icon.
void LocationIcon::SetLook(bool picture, bool lock, bool comingSoon, bool checkMark, float alpha) {
  if (_icon) _icon->Object().SetActive(picture);
  for (const Handle<Image>& part : _taskPictures) {
    if (part) part->Object().SetActive(picture);
  }
  if (_lock) _lock->SetActive(lock);
  if (_comingSoon) _comingSoon->SetActive(comingSoon);
  if (_checkMark) _checkMark->SetActive(checkMark);
  if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void LocationIcon::SetState(LocationState state) {
  _currentState = state;
  if (_currentMark) _currentMark->SetActive(state == LocationState::Current);
  switch (state) {
    case LocationState::Complete:
    case LocationState::LastAndComplete:
      SetLook(true, false, false, true, _unlockedAlpha);
      break;
    case LocationState::Current:
      SetLook(true, false, false, false, _unlockedAlpha);
      break;
    // A locked location hides its picture and shows either the lock or the coming-soon sign, never
    // both.
    default:
      SetLook(false, !_locationConfig.ComingSoon, _locationConfig.ComingSoon, false, _lockedAlpha);
  }
}

void LocationIcon::ButtonClicked() {
  if (_currentState == LocationState::Locked) {
    if (_bubble) _bubble->Toggle();
    return;
  }
  LocationPressed.Raise(_locationConfig, _currentState);
}

void LocationIcon::Describe(Fields& f) {
  f("LockedAlpha", _lockedAlpha)("UnlockedAlpha", _unlockedAlpha)("LocationName", _name);
  f("Lock", _lock)("CheckMark", _checkMark)("ComingSoon", _comingSoon)("Icon", _icon);
  f("Bubble", _bubble)("Button", _button)("CanvasGroup", _canvasGroup)("CurrentMark", _currentMark);
}

void LockedDestination::Setup(const std::string& previousDestinationName) {
  if (!_instruction) return;
  _instruction->SetText(
      fmt::format(fmt::runtime(Terms::Current().Translate("renovation_destination_locked")),
                  ContentName(previousDestinationName)));
}

// Subscribes once to changes of language; OnEnable makes up for a change that was missed, by
// comparing the language last written with the present one.
void DestinationView::Awake() {
  // The names come from the server as terms, written out in the player's language.
  Terms::Current().LanguageChanged.Subscribe(*this, &DestinationView::WriteTexts);
}

void DestinationView::OnEnable() {
  if (_textsLanguage != Terms::Current().Language()) WriteTexts();
}

void DestinationView::WriteTexts() {
  // Before SetConfig there is nothing to write, and SetConfig notes the language itself.
  if (!_config) return;
  _textsLanguage = Terms::Current().Language();
  if (_name) _name->SetText(ContentName(_config->Name));
  UpdateLockedStatus();
  SetupLocations(_config->Locations);
}

// Keeps its own copy of the config, for the later calls that rebuild the icons without being given
// one. The flags are set before SetupLocations, since GetLocationState reads them.
void DestinationView::SetConfig(const DestinationConfig& config, bool unlocked, bool current,
                                int currentLocation, bool lastDestination,
                                int previousLocationsAmount) {
  _config = config;
  _unlocked = unlocked;
  _current = current;
  _currentLocation = currentLocation;
  _lastDestination = lastDestination;
  _previousLocationsAmount = previousLocationsAmount;
  _textsLanguage = Terms::Current().Language();
  if (_name) _name->SetText(ContentName(config.Name));
  SetupLocations(config.Locations);
}

LocationState DestinationView::GetLocationState(int index, bool comingSoon) const {
  // With the current location at 2, the indices 0 and 1 are complete, 2 is current and 3 onwards
  // are locked.
  const auto byPosition = [&] {
    if (index == _currentLocation) return LocationState::Current;
    return index < _currentLocation ? LocationState::Complete : LocationState::Locked;
  };
  if (_unlocked && _current) return comingSoon ? LocationState::Locked : byPosition();
  if (_unlocked) return LocationState::Complete;
  return comingSoon ? LocationState::Locked : byPosition();
}

void DestinationView::SetupLocations(const std::vector<LocationConfig>& locations) {
  // Configs and icons are paired by index up to the shorter list; icons beyond the last config are
  // left as they are.
  for (std::size_t i = 0; i < locations.size() && i < _locations.size(); ++i) {
    if (!_locations[i]) continue;
    const LocationConfig& location = locations[i];
    const int index = static_cast<int>(i);
    const LocationState state = GetLocationState(index, location.ComingSoon);
    const bool complete =
        state == LocationState::Complete || state == LocationState::LastAndComplete;
    // A complete location shows all its tasks and the current one shows the count from
    // SetCurrentTasksDone.
    const int tasksDone = complete ? static_cast<int>(location.Tasks.size())
                          : state == LocationState::Current ? _currentTasksDone
                                                            : 0;
    // Numbering runs on from page to page: with 5 locations on earlier pages, the first one here
    // is number 6.
    _locations[i]->Setup(location, state, i == 0 ? std::string() : locations[i - 1].Name,
                         index + _previousLocationsAmount + 1, tasksDone);
  }
}

void DestinationView::SetCurrentTasksDone(int tasksDone) {
  // The count is stored even without a config, so that a later SetConfig draws it. An unchanged
  // count ends here and spares rebuilding the icons.
  if (std::exchange(_currentTasksDone, tasksDone) == tasksDone || !_config) return;
  SetupLocations(_config->Locations);
}

void DestinationView::SetupPreviousDestination(const DestinationConfig& config) {
  _previousDestination = config;
  UpdateLockedStatus();
}

// Shows either the locked panel or the icons. Without a previous destination there is nothing to
// name as the condition, so the panel is hidden and the icons are not touched.
void DestinationView::UpdateLockedStatus() {
  if (!_lockedDestination) return;
  if (_previousDestination) {
    _lockedDestination->Setup(_previousDestination->Name);
    for (const Handle<LocationIcon>& icon : _locations) {
      if (icon) icon->Object().SetActive(_unlocked);
    }
    if (!_unlocked) {
      _lockedDestination->Show();
      return;
    }
  }
  _lockedDestination->Hide();
}

void DestinationView::UpdateLockedLocations(int newCurrentLocation) {
  if (!_config) return;
  _currentLocation = newCurrentLocation;
  SetupLocations(_config->Locations);
}

// Does nothing until SetConfig has run. The panel is brought up to date as well as the icons,
// because the unlocked flag decides which of them is seen.
void DestinationView::SetUnlockedAndCurrent(bool unlocked, bool current, int currentLocation) {
  if (!_config) return;
  _unlocked = unlocked;
  _current = current;
  _currentLocation = currentLocation;
  UpdateLockedStatus();
  SetupLocations(_config->Locations);
}

void DestinationView::Describe(Fields& f) {
  f("DestinationName", _name)("Locations", _locations)("LockedDestination", _lockedDestination);
}

}  // namespace tessary::menu
