// A factory's view that is either there or not, and that no scene change takes away.
#pragma once

#include <utility>

#include "foundation/factories/factory.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

template <class View>
class LastingView {
 public:
  explicit LastingView(IFactory<View>& factory) : _factory(factory) {}

  void SetShown(bool shown) {
    if (shown == _shown) return;
    if (shown) {
      _view = _factory.Create();
      if (auto* component = dynamic_cast<Component*>(_view.Get()))
        component->Object().KeepAcrossScenes();
    } else {
      _factory.Release(_view);
    }
    _shown = shown;
  }

 private:
  IFactory<View>& _factory;
  Handle<View> _view;
  bool _shown = false;
};

}  // namespace tessary
