/*
 * Puts a clone of the configured view on screen, keeps it across scenes and wires it to the model,
 * so that currency and visibility changes reach it through the model's events. Clicks come back
 * the other way and open the mini shop.
 */
#include "app/ui/top_bar/top_bar_controller.h"

#include "app/ui/top_bar/top_bar_view.h"
#include "foundation/scopes/register_asset.h"

namespace tessary {

TopBarController::TopBarController(TopBarModel& model, const TopBarConfig& config,
                                   IShopPopup* miniShop)
    : _model(model), _view(Clone(*config.TopBarView)), _miniShop(miniShop) {
  _view->Object().KeepAcrossScenes();
  _view->Setup(model);
  _view->OnCurrencyCounterClicked.Subscribe(*this, &TopBarController::OpenShop);
}

void TopBarController::OpenShop() {
  // While a visit is pending further clicks are dropped, so two quick clicks on the counters open
  // the shop once.
  if (!_allowShop || !_miniShop || _shopVisit.IsPending()) return;
  _shopVisit = _miniShop->Open();
  _shopVisit.Forget();
}

void TopBarController::CloseShopIfActive() {
  if (_miniShop) _miniShop->CloseIfActive();
}

void TopBarController::Dispose() {
  if (_view) _view->Object().Destroy();
}

void TopBarConfigurator::Configure(ContainerBuilder& builder) {
  RegisterAsset<TopBarConfig>(builder);
  builder.Register<TopBarModel>();
  builder.Register<TopBarController>();
}

}  // namespace tessary
