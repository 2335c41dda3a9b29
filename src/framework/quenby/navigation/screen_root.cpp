/*
 * Runs a screen and the switches between its sub-screens. The first sub-screen enabled registers
 * its whole group with the navigation system and with the parent, whose current and initial
 * sub-screen becomes the first active one. A switch closes the old screen's layers, moves the
 * current and previous handles, and plays both transitions side by side, during which further
 * switches are refused. Disabling a screen undoes the registration of its sub-screens, so the next
 * enable repeats it. Initialize has to run before Layers or a switch is used.
 */
#include "framework/quenby/navigation/screen_root.h"

#include <utility>

#include "framework/quenby/navigation/navigation_system.h"
#include "platform/core/async/waits.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/engine/assets/asset_error.h"

namespace tessary::quenby {

// The type of the identity decides; without an identity the answer is false.
bool ScreenRoot::IsRootScreen() const {
  return dynamic_cast<const RootScreenIdentity*>(Identity()) != nullptr;
}

void ScreenRoot::Describe(Fields& f) {
  f("Identity", _screenIdentity)("Transition", _screenTransition);
  f("OnBeforeTransitionIn", _onBeforeTransitionIn)("OnAfterTransitionIn", _onAfterTransitionIn);
  f("OnBeforeTransitionOut", _onBeforeTransitionOut)("OnAfterTransitionOut", _onAfterTransitionOut);
}

void ScreenRoot::Validate() {
  if (!_screenIdentity) throw AssetError("a screen needs an Identity");
}

// A root screen has no parent to be registered under, so it initializes itself; RegisterSiblings
// does it for the others.
void ScreenRoot::Awake() {
  if (IsRootScreen()) Initialize();
}

void ScreenRoot::OnEnable() {
  // Registering gives every sibling its parent, so the siblings enabled later skip this.
  if (!_parentScreenRoot && !IsRootScreen()) RegisterSiblings();
  // Restores what OnDisable cleared. If a sub-screen registered first, it has set both handles
  // alike and nothing changes.
  _currentSubScreen = _initialSubScreen;
}

void ScreenRoot::Start() {
  if (!_navigationSystem) return;
  if (!_parentScreenRoot) {
    // Only the root starts the chain, which goes down through the current sub-screens.
    AddTrackableLocations();
    _navigationSystem->FirstScreenInitialized();
  } else if (_parentScreenRoot->_initialSubScreen == this) {
    // No switch brings in the initial sub-screen, so its actions run here instead of in
    // PlayTransitionIn.
    StartActions(_onBeforeTransitionIn);
    StartActions(_onAfterTransitionIn);
  }
}

// The next enable starts afresh, from the initial sub-screen.
void ScreenRoot::OnDisable() {
  const Handle<ScreenRoot> current = std::exchange(_currentSubScreen, nullptr);
  if (!current || !_navigationSystem) return;
  for (ScreenRoot* screen : current->SiblingScreens()) {
    _navigationSystem->UnregisterScreenRoot(*screen->Identity());
    // Without a parent, a sub-screen registers its group again when it is next enabled.
    screen->_parentScreenRoot = nullptr;
  }
  // If A was initial and B is current, B goes off and A on, so that the active object matches the
  // initial sub-screen at the next enable.
  if (!Object().IsDestroyed() && _initialSubScreen && current != _initialSubScreen) {
    current->Object().SetActive(false);
    _initialSubScreen->Object().SetActive(true);
  }
}

void ScreenRoot::Initialize() {
  _navigationSystem = NavigationSystemScreenRootAccessor::GetSystem();
  // Initialize runs again after a disable; keeping the manager keeps the layers that are still on
  // its stack.
  if (!_screenLayersManager) {
    _screenLayersManager.emplace(
        Object(), *_navigationSystem,
        IsRootScreen() ? kRootInitialSortingOrder : kDefaultInitialSortingOrder);
  }
  _navigationSystem->RegisterScreenRoot(*this, *_screenIdentity);
}

// Includes this screen itself, in child order, and needs a parent object.
std::vector<ScreenRoot*> ScreenRoot::SiblingScreens() const {
  std::vector<ScreenRoot*> screens;
  for (const SceneObject& sibling : Object().Parent()->EachChild()) {
    if (auto* screen = sibling.GetComponent<ScreenRoot>()) screens.push_back(screen);
  }
  return screens;
}

void ScreenRoot::RegisterSiblings() {
  const SceneObject* holder = Object().Parent();
  ScreenRoot* parent = holder ? holder->GetComponentInParent<ScreenRoot>() : nullptr;
  if (!parent) throw std::logic_error("A screen has to be a root screen or lie below one");

  int order = 0;
  for (ScreenRoot* screen : SiblingScreens()) {
    screen->Initialize();
    screen->_transitionOrder = order++;
    screen->_parentScreenRoot = parent;
    // The first active one wins: of A inactive, B active and C active, numbered 0, 1 and 2, B
    // becomes current and initial.
    if (screen->Object().IsActiveInHierarchy() && !parent->_currentSubScreen) {
      parent->_initialSubScreen = parent->_currentSubScreen = screen;
    }
  }
}

// The outgoing screen counts too: its transition may be the longer one, and ends by hiding it.
bool ScreenRoot::IsSwitching() const {
  return (_currentSubScreen && _currentSubScreen->_isInTransition) ||
         (_previousSubScreen && _previousSubScreen->_isInTransition);
}

Task<const ScreenIdentity*> ScreenRoot::SwitchScreen(Handle<ScreenRoot> screen) {
  if (screen == _currentSubScreen || IsSwitching()) co_return nullptr;
  ScreenRoot& from = *_currentSubScreen;
  ScreenRoot& to = *screen;
  const ScreenIdentity* left = from.Identity();

  from.Layers().RemoveAllLayers();
  _previousSubScreen = from;
  _currentSubScreen = to;
  const ScreenTransitionBase* in = _navigationSystem->GetTransitionIn(from, to);
  const ScreenTransitionBase* out = _navigationSystem->GetTransitionOut(from, to);

  // Removing takes the newest location, so the old screen's have to go before the new screen's are
  // added.
  from.RemoveTrackableLocations();
  const bool isMovingForward = to._transitionOrder > from._transitionOrder;
  const Task<> leaving = from.PlayTransitionOut(out, isMovingForward);
  const Task<> entering = to.PlayTransitionIn(in, isMovingForward);
  // Comes after PlayTransitionIn has switched the screen on, since enabling it sets the current
  // sub-screen that the chain follows.
  to.AddTrackableLocations();

  co_await WhenAll(leaving, entering);
  co_return left;
}

Task<const ScreenIdentity*> ScreenRoot::GoBackToPreviousScreen() {
  if (!_previousSubScreen) co_return nullptr;
  // Read before the switch, which makes the screen being left the previous one. After A to B,
  // going back reaches A, and going back again reaches B.
  const ScreenIdentity* reached = _previousSubScreen->Identity();
  const ScreenIdentity* left = co_await SwitchScreen(_previousSubScreen);
  co_return left ? reached : nullptr;
}

Task<> ScreenRoot::PlayTransitionIn(const ScreenTransitionBase* transition, bool isMovingForward) {
  _isInTransition = true;
  // Clears the flag on an exception too; left set, it would block every later switch that involves
  // this screen.
  const ScopeExit done([this] { _isInTransition = false; });
  Object().SetActive(true);
  StartActions(_onBeforeTransitionIn);
  if (transition) co_await transition->PlayIn(*this, isMovingForward);
  StartActions(_onAfterTransitionIn);
}

Task<> ScreenRoot::PlayTransitionOut(const ScreenTransitionBase* transition, bool isMovingForward) {
  _isInTransition = true;
  const ScopeExit done([this] { _isInTransition = false; });
  StartActions(_onBeforeTransitionOut);
  if (transition) co_await transition->PlayOut(*this, isMovingForward);
  StartActions(_onAfterTransitionOut);

  // A parent that was switched off and on meanwhile may have made this screen current again.
  const ScreenRoot* parent = Object().Parent()->GetComponentInParent<ScreenRoot>();
  // A parent that is off has no current sub-screen, so its initial one counts: that one has to
  // stay on for the next enable.
  const auto& shown =
      parent->_currentSubScreen ? parent->_currentSubScreen : parent->_initialSubScreen;
  if (shown != this) Object().SetActive(false);
  // Also runs if the screen stays on, which would otherwise be left as PlayOut ended it.
  if (transition) transition->ResetToInitialState(*this, isMovingForward);
}

void ScreenRoot::StartActions(const ActionList& actions) const {
  FunctorUtils::ExecuteActions(actions, {Object()}).Forget();
}

// Goes from parent to child, so the location of the deepest screen is the newest.
void ScreenRoot::AddTrackableLocations() const {
  _navigationSystem->AddTrackableLocation(GetComponent<TrackableLocation>());
  if (_currentSubScreen) _currentSubScreen->AddTrackableLocations();
}

void ScreenRoot::RemoveTrackableLocations() const {
  _navigationSystem->RemoveTrackableLocation(GetComponent<TrackableLocation>());
  if (_currentSubScreen) _currentSubScreen->RemoveTrackableLocations();
}

}  // namespace tessary::quenby
