// A screen. Its sub-screens are siblings somewhere below it, of which one at a time is active: at
// first, the one that is active in the file.
#pragma once

#include <memory>
#include <optional>

#include "framework/quenby/navigation/screen_identity.h"
#include "framework/quenby/navigation/screen_layers_manager.h"

namespace tessary::quenby {

class ScreenRoot final : public Component {
 public:
  static constexpr int kDefaultInitialSortingOrder = 1;
  static constexpr int kRootInitialSortingOrder = 1000;

  const ScreenIdentity* Identity() const { return _screenIdentity.get(); }
  bool IsRootScreen() const;
  const ScreenTransitionBase* DefaultTransition() const { return _screenTransition.get(); }
  // Its place among its sibling screens.
  int TransitionOrder() const { return _transitionOrder; }
  ScreenRoot* ParentScreenRoot() const { return _parentScreenRoot.Get(); }
  ScreenRoot* CurrentSubScreen() const { return _currentSubScreen.Get(); }
  ScreenLayersManager& Layers() { return _screenLayersManager.value(); }

  // The identity of the screen that was left; null if the target is current already, or another
  // switch is under way.
  Task<const ScreenIdentity*> SwitchScreen(Handle<ScreenRoot> screen);
  // The identity of the screen that was reached, or null. The history is one step deep.
  Task<const ScreenIdentity*> GoBackToPreviousScreen();

  void Describe(Fields& f) override;
  void Validate() override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void Initialize();
  void RegisterSiblings();
  std::vector<ScreenRoot*> SiblingScreens() const;
  bool IsSwitching() const;

  Task<> PlayTransitionIn(const ScreenTransitionBase* transition, bool isMovingForward);
  Task<> PlayTransitionOut(const ScreenTransitionBase* transition, bool isMovingForward);
  void StartActions(const ActionList& actions) const;

  // Of this screen and of the chain of current sub-screens below it.
  void AddTrackableLocations() const;
  void RemoveTrackableLocations() const;

  std::shared_ptr<ScreenIdentity> _screenIdentity;
  std::shared_ptr<ScreenTransitionBase> _screenTransition;
  ActionList _onBeforeTransitionIn;
  ActionList _onAfterTransitionIn;
  ActionList _onBeforeTransitionOut;
  ActionList _onAfterTransitionOut;

  Handle<INavigationSystem> _navigationSystem;
  std::optional<ScreenLayersManager> _screenLayersManager;
  int _transitionOrder = 0;
  Handle<ScreenRoot> _parentScreenRoot;
  Handle<ScreenRoot> _currentSubScreen;
  Handle<ScreenRoot> _previousSubScreen;
  Handle<ScreenRoot> _initialSubScreen;
  bool _isInTransition = false;
};

}  // namespace tessary::quenby
