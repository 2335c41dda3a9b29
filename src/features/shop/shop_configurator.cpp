/*
 * Makes the shop known to the rest of the program in two ways. Configure hands models and
 * controllers to the container builder and reaches for two services at once, while
 * RegisterShopTypes lists views, models and services in the type registry. A popup is split
 * between the two: its controller goes to the builder, its view to the registry, so a new one
 * needs an entry in each.
 */
#include "features/shop/shop_configurator.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "features/shop/free_currency/free_currency_controller.h"
#include "features/shop/free_currency/free_currency_service.h"
#include "features/shop/offers/offer_badge_service.h"
#include "features/shop/offers/offer_model.h"
#include "features/shop/offers/offer_service.h"
#include "features/shop/offers/offer_system.h"
#include "features/shop/popups/currency_pack_popup.h"
#include "features/shop/popups/not_enough_currency_popup.h"
#include "features/shop/popups/shop_popup_controller.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::shop {

void ShopConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<FreeCurrencyModel>();
  builder.Register<FreeCurrencyController>();
  builder.Register<ShopController>();
  // Bound to its interface, so that other features can open the mini shop without including its
  // controller. NotEnoughCurrencyPopupController has no such binding and is asked for by its own
  // class.
  builder.Register<ShopPopupController>().As<IShopPopup>();
  builder.Register<PurchaseCurrencyPackShopModel>();
  builder.Register<PurchaseCurrencyPackShopViewController>().As<ICurrencyPackShop>();
  builder.Register<NotEnoughCurrencyPopupController>();
  builder.Register<OfferSystem>();
  // Loaded now, so that the reminder does not depend on a screen having asked for the service.
  quenby::DefaultService<availability::FreeCurrencyService>();
  quenby::DefaultService<OfferService>();
}

void RegisterShopTypes(TypeRegistry& types) {
  types.Add<ShopView, ShopViewSection, ShopProductView, AdFreeProductView, AdFreeInfoView>();
  types.Add<FreeCurrencyView, FreeCurrencyButton>();
  types.Add<availability::FreeCurrencyModel, availability::FreeCurrencyService>();
  types.Add<ShopPopupView, PurchaseCurrencyPackShopView, NotEnoughCurrencyPopupView>();
  types.Add<OfferModel, OfferService, PurchaseOfferAction, OfferBadgeService>();
}

}  // namespace tessary::shop
