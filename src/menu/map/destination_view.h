// One page of the destinations map: the destination's name and one icon for each of its
// locations, showing which are done, which is current and which are still locked.
#pragma once

#include <boost/describe/enum.hpp>

#include "app/shell/records/destination_config.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/common/ui_button.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"

namespace tessary::menu {

BOOST_DEFINE_ENUM_CLASS(LocationState, Current, Locked, Complete, LastAndComplete);

class LocationIcon final : public Component {
 public:
  // `tasksDone` of the location's tasks, in their order, are drawn over its picture.
  void Setup(const LocationConfig& location, LocationState state,
             const std::string& previousLocationName, int locationNumber, int tasksDone);
  void SetState(LocationState state);
  LocationState State() const { return _currentState; }
  const LocationConfig& Location() const { return _locationConfig; }

  void Describe(Fields& f) override;

  // Not for a locked location, whose tap toggles its hint.
  Event<const LocationConfig&, LocationState> LocationPressed;

 private:
  void Awake() override;
  void ButtonClicked();
  void SetLook(bool picture, bool lock, bool comingSoon, bool checkMark, float alpha);
  void ShowTasksDone(int tasksDone);

  float _lockedAlpha = 0.8f;
  float _unlockedAlpha = 1;
  Handle<Text> _name;
  Handle<SceneObject> _lock;
  Handle<SceneObject> _checkMark;
  Handle<SceneObject> _comingSoon;
  Handle<Image> _icon;
  Handle<SpeechBubble> _bubble;
  Handle<UIButton> _button;
  Handle<CanvasGroup> _canvasGroup;
  Handle<SceneObject> _currentMark;
  // One over the picture for each task done.
  std::vector<Handle<Image>> _taskPictures;
  LocationConfig _locationConfig;
  LocationState _currentState = LocationState::Locked;
};

class LockedDestination final : public Component {
 public:
  void Setup(const std::string& previousDestinationName);
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

  void Describe(Fields& f) override { f("Instruction", _instruction); }

 private:
  Handle<Text> _instruction;
};

class DestinationView final : public Component {
 public:
  void SetConfig(const DestinationConfig& config, bool unlocked, bool current, int currentLocation,
                 bool lastDestination, int previousLocationsAmount);
  void SetupLocations(const std::vector<LocationConfig>& locations);
  void SetupPreviousDestination(const DestinationConfig& config);
  void UpdateLockedStatus();
  void UpdateLockedLocations(int newCurrentLocation);
  void SetUnlockedAndCurrent(bool unlocked, bool current, int currentLocation);
  // How far the current location has come.
  void SetCurrentTasksDone(int tasksDone);
  LocationState GetLocationState(int index, bool comingSoon) const;
  const std::vector<Handle<LocationIcon>>& GetAllLocationIcons() const { return _locations; }
  const DestinationConfig* GetConfig() const { return _config ? &*_config : nullptr; }

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void WriteTexts();

  Handle<Text> _name;
  // The language its texts are written in: a map set up while hidden misses a change of language.
  std::string _textsLanguage;
  std::vector<Handle<LocationIcon>> _locations;
  Handle<LockedDestination> _lockedDestination;
  std::optional<DestinationConfig> _config;
  std::optional<DestinationConfig> _previousDestination;
  int _currentLocation = 0;
  bool _unlocked = false;
  bool _current = false;
  bool _lastDestination = false;
  int _previousLocationsAmount = 0;
  int _currentTasksDone = 0;
};

}  // namespace tessary::menu
