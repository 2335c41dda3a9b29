// Switches between the screens of the current scene, and stacks layers over them. Where a parent
// screen may be null, that stands for the root screen's current sub-screen.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/quenby/navigation/navigation_tracking_handler.h"

namespace tessary::quenby {

class ITrackingSystem;

// A request about a screen that is not registered fails its task.
class INavigationSystem {
 public:
  virtual ~INavigationSystem() = default;

  // Does nothing for the current screen, or while its siblings are switching.
  virtual Task<> SwitchScreen(const ScreenIdentity* toScreenIdentity) = 0;
  virtual Task<> BackToPreviousScreen(const ScreenIdentity* currentScreenIdentity) = 0;
  // `layer` is a template; the result is the instance, once it is shown.
  virtual Task<Handle<ScreenLayer>> AddScreenLayer(
      Handle<ScreenLayer> layer, const ScreenIdentity* parentScreenIdentity = nullptr,
      ModelPtr model = nullptr) = 0;
  virtual Task<std::optional<std::string>> RemoveScreenLayer(
      const ScreenIdentity* parentScreenIdentity = nullptr) = 0;
  // False for a screen that is gone.
  virtual bool HasOpenLayers(const ScreenIdentity& screenIdentity) const = 0;

  // Throws for an identity that another screen has. A destroyed screen is unregistered by itself.
  virtual void RegisterScreenRoot(ScreenRoot& screenRoot, const ScreenIdentity& screenIdentity) = 0;
  virtual void UnregisterScreenRoot(const ScreenIdentity& screenIdentity) = 0;
  virtual void FirstScreenInitialized() = 0;
  virtual void AddTrackableLocation(const TrackableLocation* location) = 0;
  virtual void RemoveTrackableLocation(const TrackableLocation* location) = 0;

  virtual void SetTransitionSelector(std::unique_ptr<ITransitionSelector> transitionSelector) = 0;
  virtual const ScreenTransitionBase* GetTransitionIn(ScreenRoot& from, ScreenRoot& to) = 0;
  virtual const ScreenTransitionBase* GetTransitionOut(ScreenRoot& from, ScreenRoot& to) = 0;

  // With the root's current sub-screen, if it has one.
  Event<const ScreenIdentity*> OnFirstScreenInitialized;
  // From, to.
  Event<const ScreenIdentity*, const ScreenIdentity*> OnScreenSwitched;
  // The parent screen and the layer's name; none when there was no layer to remove.
  Event<const ScreenIdentity*, std::string> OnLayerAdded;
  Event<const ScreenIdentity*, std::optional<std::string>> OnLayerRemoved;
};

class NavigationSystem final : public INavigationSystem, public Owner {
 public:
  explicit NavigationSystem(ITrackingSystem& trackingSystem);

  Task<> SwitchScreen(const ScreenIdentity* toScreenIdentity) override;
  Task<> BackToPreviousScreen(const ScreenIdentity* currentScreenIdentity) override;
  Task<Handle<ScreenLayer>> AddScreenLayer(Handle<ScreenLayer> layer,
                                           const ScreenIdentity* parentScreenIdentity,
                                           ModelPtr model) override;
  Task<std::optional<std::string>> RemoveScreenLayer(
      const ScreenIdentity* parentScreenIdentity) override;
  bool HasOpenLayers(const ScreenIdentity& screenIdentity) const override;

  void RegisterScreenRoot(ScreenRoot& screenRoot, const ScreenIdentity& screenIdentity) override;
  void UnregisterScreenRoot(const ScreenIdentity& screenIdentity) override;
  void FirstScreenInitialized() override;
  void AddTrackableLocation(const TrackableLocation* location) override;
  void RemoveTrackableLocation(const TrackableLocation* location) override;

  void SetTransitionSelector(std::unique_ptr<ITransitionSelector> transitionSelector) override;
  const ScreenTransitionBase* GetTransitionIn(ScreenRoot& from, ScreenRoot& to) override;
  const ScreenTransitionBase* GetTransitionOut(ScreenRoot& from, ScreenRoot& to) override;

  ScreenRoot* GetScreenRootById(const ScreenIdentity* screenIdentity) const;

 private:
  ScreenRoot& RequireScreen(const ScreenIdentity* screenIdentity) const;
  ScreenRoot& ScreenOrCurrent(const ScreenIdentity* screenIdentity) const;

  Handle<ScreenRoot> _rootScreen;
  NavigationTrackingHandler _trackingHandler;
  std::map<const ScreenIdentity*, Handle<ScreenRoot>> _screenIdentityTable;
  std::unique_ptr<ITransitionSelector> _transitionSelector;
};

// Screens are not injected; constructing this makes the system known to all of them.
class NavigationSystemScreenRootAccessor {
 public:
  explicit NavigationSystemScreenRootAccessor(INavigationSystem& system);
  static INavigationSystem& GetSystem();
};

}  // namespace tessary::quenby
