/*
 * Finds screens by identity, hands them the navigation requests and raises an event when a request
 * is done. A switch is carried out by the target's parent, while layers belong to the screen's own
 * stack. A screen must be registered before it can be named, and it is held by a handle, so a
 * destroyed one counts as absent. Constructing the accessor makes the system known to the screens,
 * and GetSystem throws until that has happened.
 */
#include "framework/quenby/navigation/navigation_system.h"

#include <stdexcept>
#include <utility>

#include "framework/quenby/tracking/tracking_system.h"
#include "platform/engine/scene/world.h"

namespace tessary::quenby {
namespace {

// The incoming screen decides how it comes in and the outgoing one how it leaves; the other screen
// plays no part.
class DefaultTransitionSelector final : public ITransitionSelector {
 public:
  const ScreenTransitionBase* GetTransitionIn(ScreenRoot& /*from*/, ScreenRoot& to) override {
    return to.DefaultTransition();
  }
  const ScreenTransitionBase* GetTransitionOut(ScreenRoot& from, ScreenRoot& /*to*/) override {
    return from.DefaultTransition();
  }
};

ScreenRoot& ParentOf(const ScreenRoot& screen) {
  if (ScreenRoot* parent = screen.ParentScreenRoot()) return *parent;
  throw std::invalid_argument(screen.Object().Name() + " is not a sub-screen");
}

// One handle kept with the current world: the accessor's constructor writes it and GetSystem reads
// it.
Handle<INavigationSystem>& KnownSystem() {
  return World::Current().System<Handle<INavigationSystem>>();
}

}  // namespace

NavigationSystem::NavigationSystem(ITrackingSystem& trackingSystem)
    : _transitionSelector(std::make_unique<DefaultTransitionSelector>()) {
  trackingSystem.RegisterUserContextHandler(UserContextKey::location, _trackingHandler);
}

Task<> NavigationSystem::SwitchScreen(const ScreenIdentity* toScreenIdentity) {
  ScreenRoot& target = RequireScreen(toScreenIdentity);
  const ScreenIdentity* left = co_await ParentOf(target).SwitchScreen(target);
  // Null means that nothing was switched, so nothing is raised.
  if (left) OnScreenSwitched.Raise(left, toScreenIdentity);
}

Task<> NavigationSystem::BackToPreviousScreen(const ScreenIdentity* currentScreenIdentity) {
  const ScreenIdentity* reached =
      co_await ParentOf(RequireScreen(currentScreenIdentity)).GoBackToPreviousScreen();
  if (reached) OnScreenSwitched.Raise(currentScreenIdentity, reached);
}

Task<Handle<ScreenLayer>> NavigationSystem::AddScreenLayer(
    Handle<ScreenLayer> layer, const ScreenIdentity* parentScreenIdentity, ModelPtr model) {
  ScreenRoot& screen = ScreenOrCurrent(parentScreenIdentity);
  // Taken before the wait, because the screen may be gone when the layer is shown. It also turns a
  // null parent into the identity of the current screen, which is what the event reports.
  parentScreenIdentity = screen.Identity();
  const Handle<ScreenLayer> instance = co_await screen.Layers().AddLayer(layer, std::move(model));
  OnLayerAdded.Raise(parentScreenIdentity, instance->Object().Name());
  co_return instance;
}

Task<std::optional<std::string>> NavigationSystem::RemoveScreenLayer(
    const ScreenIdentity* parentScreenIdentity) {
  ScreenRoot& screen = ScreenOrCurrent(parentScreenIdentity);
  parentScreenIdentity = screen.Identity();
  const std::optional<std::string> name = co_await screen.Layers().RemoveLayer();
  OnLayerRemoved.Raise(parentScreenIdentity, name);
  co_return name;
}

bool NavigationSystem::HasOpenLayers(const ScreenIdentity& screenIdentity) const {
  ScreenRoot* screen = GetScreenRootById(&screenIdentity);
  // If there is a layer at all there is a bottom one, so this one question is enough.
  return screen && screen->Layers().GetBottomMostLayer();
}

void NavigationSystem::RegisterScreenRoot(ScreenRoot& screenRoot,
                                          const ScreenIdentity& screenIdentity) {
  // A destroyed screen's handle gives null here, so its identity can be registered again and the
  // stale entry is overwritten below.
  if (GetScreenRootById(&screenIdentity)) {
    throw std::invalid_argument("Two screens have the identity " + screenIdentity.AssetName());
  }
  _screenIdentityTable[&screenIdentity] = screenRoot;
  // The root is known by the type of its identity, and tracking needs it too, to name the current
  // screen.
  if (dynamic_cast<const RootScreenIdentity*>(&screenIdentity)) {
    _rootScreen = screenRoot;
    _trackingHandler.SetRootScreen(screenRoot);
  }
}

void NavigationSystem::UnregisterScreenRoot(const ScreenIdentity& screenIdentity) {
  _screenIdentityTable.erase(&screenIdentity);
}

void NavigationSystem::FirstScreenInitialized() {
  // Needs a root screen to have been registered.
  const ScreenRoot* first = _rootScreen->CurrentSubScreen();
  OnFirstScreenInitialized.Raise(first ? first->Identity() : nullptr);
}

void NavigationSystem::AddTrackableLocation(const TrackableLocation* location) {
  _trackingHandler.AddTrackableLocation(location);
}

void NavigationSystem::RemoveTrackableLocation(const TrackableLocation* location) {
  _trackingHandler.RemoveTrackableLocation(location);
}

void NavigationSystem::SetTransitionSelector(
    std::unique_ptr<ITransitionSelector> transitionSelector) {
  // Must not be null, as both GetTransition methods use the selector unchecked.
  _transitionSelector = std::move(transitionSelector);
}

const ScreenTransitionBase* NavigationSystem::GetTransitionIn(ScreenRoot& from, ScreenRoot& to) {
  return _transitionSelector->GetTransitionIn(from, to);
}

const ScreenTransitionBase* NavigationSystem::GetTransitionOut(ScreenRoot& from, ScreenRoot& to) {
  return _transitionSelector->GetTransitionOut(from, to);
}

ScreenRoot* NavigationSystem::GetScreenRootById(const ScreenIdentity* screenIdentity) const {
  // Null is never found, since identities are registered by reference; RequireScreen then reports
  // that no screen was named.
  const auto found = _screenIdentityTable.find(screenIdentity);
  return found == _screenIdentityTable.end() ? nullptr : found->second.Get();
}

ScreenRoot& NavigationSystem::RequireScreen(const ScreenIdentity* screenIdentity) const {
  if (ScreenRoot* screen = GetScreenRootById(screenIdentity)) return *screen;
  throw std::invalid_argument(screenIdentity ? "No screen is " + screenIdentity->AssetName()
                                             : "No screen was named");
}

ScreenRoot& NavigationSystem::ScreenOrCurrent(const ScreenIdentity* screenIdentity) const {
  if (screenIdentity) return RequireScreen(screenIdentity);
  // The root may be missing or destroyed, or may have no current sub-screen; each of these ends in
  // the exception.
  if (_rootScreen && _rootScreen->CurrentSubScreen()) return *_rootScreen->CurrentSubScreen();
  throw std::logic_error("There is no current screen");
}

NavigationSystemScreenRootAccessor::NavigationSystemScreenRootAccessor(INavigationSystem& system) {
  KnownSystem() = system;
}

INavigationSystem& NavigationSystemScreenRootAccessor::GetSystem() {
  if (!KnownSystem()) throw std::logic_error("Navigation is not initialized");
  return *KnownSystem();
}

}  // namespace tessary::quenby
