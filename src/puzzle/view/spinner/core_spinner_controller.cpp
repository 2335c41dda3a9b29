/*
 * Shows the reward wheel's button when the feature is present and the setting allows it, opens its
 * popup on a click, and renews the cooldown afterwards.
 */
#include "puzzle/view/spinner/core_spinner_controller.h"

#include "platform/core/lifetime/scope_exit.h"

namespace tessary::puzzle {

CoreSpinnerController::CoreSpinnerController(CoreSpinnerView& view,
                                             const CoreSpinnerApplicationSetting& setting,
                                             ICoreSpinner* spinner)
    : _view(view), _setting(setting), _spinner(spinner) {
  const bool isOffered = spinner && setting.CanShowSpinner();
  view.Object().SetActive(isOffered);
  // The spinner may be null, but then nothing is subscribed, so the methods below can use it
  // without a check.
  if (!isOffered) return;
  ShowCooldown();
  view.OnCoreSpinnerClicked.Subscribe(*this, [this] { CoreSpinnerClicked().Forget(); });
}

void CoreSpinnerController::ShowCooldown() {
  // The setting may have changed since the game began.
  if (const auto& video = _setting.GetRewardedVideoSpinnerSetting()) {
    _view->Setup(_spinner->GetRewardedVideoCooldown(*video));
  }
}

Task<> CoreSpinnerController::CoreSpinnerClicked() {
  if (_isPopupOpen) co_return;
  _isPopupOpen = true;
  // Clears the flag however the coroutine ends, by return or by exception; otherwise a failed
  // popup would leave the button ignoring every later click.
  const ScopeExit closed([this] { _isPopupOpen = false; });
  co_await _spinner->ShowSpinnerPopup(_setting.GetSpinnerPopupSetting());
  ShowCooldown();
}

}  // namespace tessary::puzzle
