/*
 * Runs the show, hide, suspend and resume steps of a view, pairing each animation with the state
 * of its close button. The button is live from the start of a show or resume and dead from the
 * start of a hide or suspend.
 */
#include "app/ui/navigation/navigation_layer_view.h"

#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {

void NavigationLayerView::Describe(Fields& f) {
  f("CloseButton", _closeButton)("OnShowSound", _onShowSound)("OnHideSound", _onHideSound);
  f("MetaPopupSchedulerService", _metaPopupSchedulerService);
}

Task<> NavigationLayerView::Show() {
  AddListenerToButton();
  PlaySound(_onShowSound);
  Object().SetActive(true);
  co_await ShowAnimation();
}

Task<> NavigationLayerView::Hide() {
  RemoveListenerFromButton();
  // A second tap on the button that closed the layer must not buy or claim again.
  Object().GetOrAddComponent<CanvasGroup>().SetInteractable(false);
  PlaySound(_onHideSound);
  co_await HideAnimation();
  Object().SetActive(false);
}

// Not a coroutine itself, so the button is dead on return even if the caller drops the task.
Task<> NavigationLayerView::Suspend() {
  RemoveListenerFromButton();
  return SuspendAnimation();
}

Task<> NavigationLayerView::Resume() {
  AddListenerToButton();
  return ResumeAnimation();
}

void NavigationLayerView::PlaySound(const device::Sound& sound) const {
  if (sound && _audioCenterController) _audioCenterController->PlayAudio(sound);
}

void NavigationLayerView::ClosePressed() {
  OnCloseButtonClicked.Raise();
  if (_metaPopupSchedulerService) _metaPopupSchedulerService->System().DismissPopup();
}

// Both Show and Resume come here, and a second subscription would make one press count twice. A
// view may have no close button.
void NavigationLayerView::AddListenerToButton() {
  if (!_closeButton || _closeListener.IsActive()) return;
  _closeListener = _closeButton->OnButtonClick.Subscribe(*this, &NavigationLayerView::ClosePressed);
}

}  // namespace tessary
