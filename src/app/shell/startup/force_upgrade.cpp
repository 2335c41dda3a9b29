/*
 * Answers the server's demand for a newer version with a prompt that leads to the store. The queue
 * executor's event brings up either the configured view or, without a template, a message box. The
 * button of both ends in OpenStore, which puts the prompt up again after opening the link.
 */
#include "app/shell/startup/force_upgrade.h"

#include "platform/services/links/external_links.h"

namespace tessary {

void ForceUpgradeConfig::Describe(Fields& f) {
  f("AndroidStoreURL", AndroidStoreURL)("iOSStoreURL", iOSStoreURL);
  f("OverrideViewTemplate", OverrideViewTemplate)("Title", Title)("Description", Description)("Ok",
                                                                                              Ok);
}

ForceUpgradeController::ForceUpgradeController(orbell::IQueueExecutor& executor,
                                               const IForceUpgradeConfig& config,
                                               IMessageBoxController& messageBox,
                                               IFactory<ForceUpdateView>& viewFactory)
    : _config(config), _messageBox(messageBox), _viewFactory(viewFactory) {
  // Subscribed on construction, so the controller has to exist before a demand arrives.
  executor.ForceUpgradeReceivedEvent.Subscribe(*this,
                                               &ForceUpgradeController::ShowForceUpgradeView);
}

void ForceUpgradeController::ShowForceUpgradeView() {
  if (!_viewFactory.IsNotEmpty()) {
    _messageBox.Show(_config.Title.Translate(), _config.Description.Translate(),
                     _config.Ok.Translate(), [self = Handle(*this)] { self->OpenStore(); });
    return;
  }
  // The view is made once; every demand shows it again.
  if (!_view || !*_view) {
    // One that was destroyed is given back before another is made.
    if (_view) _viewFactory.Release(*_view);
    // The subscription is made once for each view and not at each showing; otherwise one press
    // would open the store several times.
    _view = _viewFactory.Create();
    (*_view)->OpenStore().Subscribe(*this, &ForceUpgradeController::OpenStore);
  }
  (*_view)->Show();
}

void ForceUpgradeController::OpenStore() {
  ExternalLinks::Open(_config.AndroidStoreURL);
  // So that the prompt is there again when the player comes back.
  ShowForceUpgradeView();
}

void ForceUpgradeController::Dispose() {
  // With the message box no view was ever created, so there is nothing to give back.
  if (_view) _viewFactory.Release(*_view);
}

void ForceUpgradeConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<ForceUpgradeController>();
  // Registered as the interface because both the controller and the view factory ask for
  // IForceUpgradeConfig.
  builder.RegisterInstance(*AssetCatalog::Current().Load<ForceUpgradeConfig>("ForceUpgradeConfig"))
      .As<IForceUpgradeConfig>();
  builder.Register<ForceUpgradeViewFactory>().As<IFactory<ForceUpdateView>>();
}

}  // namespace tessary
