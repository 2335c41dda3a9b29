/*
 * Shows a popup whose button sends the player to the store: the view turns the click into
 * OnButtonClicked, and the controller answers by opening the configured URL.
 */
#include "menu/force_update/local_force_update.h"

#include "app/shell/startup/force_upgrade.h"
#include "foundation/logging/core_logger.h"
#include "platform/services/links/external_links.h"

namespace tessary::menu {

void LocalForceUpdateView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Button", _button);
}

void LocalForceUpdateView::Awake() {
  UIPopupView::Awake();
  _button->Clicked.Subscribe(*this, [this] {
    CoreLogger::Log("ButtonClicked IN butotn");
    OnButtonClicked.Raise();
  });
}

void LocalForceUpdateController::ViewWillShow() {
  // Subscribed before the view shows, so the first press is already handled.
  View<LocalForceUpdateView>().OnButtonClicked.Subscribe(*this, [this] { OpenStore(); });
}

void LocalForceUpdateController::OpenStore() const {
  ExternalLinks::Open(_forceUpgradeConfig.AndroidStoreURL);
}

}  // namespace tessary::menu
