/*
 * Passes the button's clicks on as an event, and owns the controller that an optional service
 * binds to it.
 */
#include "puzzle/view/ads/ads_free_toggle_view.h"

#include "platform/engine/scene/scene_object.h"

namespace tessary::puzzle {

AdsFreeToggleView::~AdsFreeToggleView() = default;

void AdsFreeToggleView::Inject(Container& container) {
  if (auto* toggle = container.TryResolve<IAdsFreeToggle>()) {
    _controller = toggle->Bind(*this);
  } else {
    Object().SetActive(false);
  }
}

void AdsFreeToggleView::Setup() {
  _button->OnButtonClick.Subscribe(*this, [this] { OnAdFreeToggleClicked.Raise(); });
}

void AdsFreeToggleView::Dispose() {
  // The button may already be gone when the view is disposed of.
  if (_button) _button->OnButtonClick.Unsubscribe(*this);
}

}  // namespace tessary::puzzle
