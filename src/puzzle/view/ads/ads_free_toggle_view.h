// The game screen's small button that sells a stretch without adverts. The advert feature gives
// it its controller; without one there is nothing to sell, and the button hides.
#pragma once

#include <memory>

#include "app/ui/common/ui_button.h"
#include "platform/core/container/container.h"

namespace tessary::puzzle {

class AdsFreeToggleView;

// What lends the button its behaviour, for as long as the view lives.
class IAdsFreeToggle {
 public:
  virtual ~IAdsFreeToggle() = default;
  virtual std::unique_ptr<Owner> Bind(AdsFreeToggleView& view) = 0;
};

class AdsFreeToggleView final : public Component, public IInjectable {
 public:
  ~AdsFreeToggleView() override;

  void Setup();
  void Dispose();
  // Other screens hide the toggle, and let it show again.
  void TryChangeVisibilityState(bool visible) { OnTryChangeVisibilityState.Raise(visible); }
  void Inject(Container& container) override;

  Event<> OnAdFreeToggleClicked;
  Event<bool> OnTryChangeVisibilityState;

  void Describe(Fields& f) override { f("Button", _button); }

 private:
  Handle<UIButton> _button;
  std::unique_ptr<Owner> _controller;
};

}  // namespace tessary::puzzle
