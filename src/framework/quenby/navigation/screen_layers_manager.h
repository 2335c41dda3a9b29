// The stack of layers over one screen. A layer takes the next sorting order when it is asked for,
// and is on the stack from the end of its show until it is removed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/navigation/screen_layer.h"

namespace tessary::quenby {

class INavigationSystem;

class ScreenLayersManager final : public Owner {
 public:
  ScreenLayersManager(SceneObject& screen, INavigationSystem& navigationSystem,
                      int initialSortingOrder);

  // Shows a copy of `layer`, whose DataProvider gets `model` if there is one.
  Task<Handle<ScreenLayer>> AddLayer(Handle<ScreenLayer> layer, ModelPtr model);
  // The name of the top layer, once it is gone; nothing if there was none.
  Task<std::optional<std::string>> RemoveLayer();
  // They all hide at the same time.
  void RemoveAllLayers();
  ScreenLayer* GetBottomMostLayer();

 private:
  void ForgetDestroyedLayers();

  SceneObject& _screen;
  Handle<INavigationSystem> _navigationSystem;
  std::vector<Handle<ScreenLayer>> _activeLayers;
  int _currentActiveSortingOrder;
};

}  // namespace tessary::quenby
