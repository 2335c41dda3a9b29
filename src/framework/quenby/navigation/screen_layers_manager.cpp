/*
 * Puts copies of layers over a screen and takes them off again from the top. The sorting order
 * counter goes up when a layer is asked for and down when one is removed, abandoned or found
 * destroyed. Handles of layers destroyed elsewhere are dropped before the stack is read for a new,
 * top or bottom layer.
 */
#include "framework/quenby/navigation/screen_layers_manager.h"

#include "framework/quenby/models/data_provider.h"
#include "framework/quenby/navigation/navigation_system.h"
#include "platform/core/lifetime/scope_exit.h"

namespace tessary::quenby {

ScreenLayersManager::ScreenLayersManager(SceneObject& screen, INavigationSystem& navigationSystem,
                                         int initialSortingOrder)
    : _screen(screen),
      _navigationSystem(navigationSystem),
      _currentActiveSortingOrder(initialSortingOrder) {}

Task<Handle<ScreenLayer>> ScreenLayersManager::AddLayer(Handle<ScreenLayer> layer, ModelPtr model) {
  ForgetDestroyedLayers();
  const Handle<ScreenLayer> instance = Clone(*layer, &_screen);
  // Taken before the wait, so layers asked for together get different orders: with a counter at 1,
  // the first gets 2 and the second 3.
  const int sortingOrder = ++_currentActiveSortingOrder;
  // A layer that is not on the stack could never be closed.
  ScopeExit abandon([&] {
    --_currentActiveSortingOrder;
    if (instance) instance->Object().Destroy();
  });

  if (model) instance->RequireComponent<DataProvider>().SetModel(std::move(model));
  co_await instance->Show(sortingOrder);

  abandon.Dismiss();
  _navigationSystem->AddTrackableLocation(instance->GetComponent<TrackableLocation>());
  _activeLayers.push_back(instance);
  co_return instance;
}

Task<std::optional<std::string>> ScreenLayersManager::RemoveLayer() {
  ForgetDestroyedLayers();
  if (_activeLayers.empty()) co_return std::nullopt;
  const Handle<ScreenLayer> layer = _activeLayers.back();
  // Has to come before the first wait, as the loop in RemoveAllLayers ends only when the stack is
  // empty.
  _activeLayers.pop_back();
  --_currentActiveSortingOrder;
  _navigationSystem->RemoveTrackableLocation(layer->GetComponent<TrackableLocation>());

  // Copied before hiding, since the layer may be destroyed meanwhile, which is also why the handle
  // is checked below.
  const std::string name = layer->Object().Name();
  const ScopeExit destroy([&] {
    if (layer) layer->Object().Destroy();
  });
  co_await layer->Hide();
  co_return name;
}

void ScreenLayersManager::RemoveAllLayers() {
  while (!_activeLayers.empty()) RemoveLayer().Forget();
}

ScreenLayer* ScreenLayersManager::GetBottomMostLayer() {
  ForgetDestroyedLayers();
  return _activeLayers.empty() ? nullptr : _activeLayers.front().Get();
}

void ScreenLayersManager::ForgetDestroyedLayers() {
  const auto gone = std::erase_if(_activeLayers, [](const auto& layer) { return !layer; });
  _currentActiveSortingOrder -= static_cast<int>(gone);
}

}  // namespace tessary::quenby
