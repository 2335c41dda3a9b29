/*
 * Draws a shop from its catalogue setting and carries out the purchases made in it. A purchase
 * runs as a coroutine that outlasts the tap, so it holds handles to the view and tile and checks
 * them after waiting. Counters of the currencies to be received are held back meanwhile and
 * tracked in _animatedCurrencyModels, which the purchase and the closing of the view both release.
 * After a success Setup draws the shop again.
 */
#include "features/shop/catalogue/shop_controller.h"

#include "app/shell/currencies/currency_models.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/transaction_product.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/ui/common/report_failure.h"
#include "backend/services/settings/common_methods.h"
#include "features/ads/rules/banners.h"
#include "features/ads/rules/interstitials.h"
#include "features/shop/free_currency/free_currency_controller.h"
#include "platform/core/async/waits.h"

namespace tessary::shop {

ShopController::ShopController(economy::IPurchasingApi& purchasingApi,
                               vantor::ICommonMethods& commonMethods,
                               ITransactionController& transactionsController,
                               const ads::InterstitialsApplicationSetting& interstitials,
                               const ads::BannersApplicationSetting& banners,
                               FreeCurrencyController& freeCurrencyController,
                               ApplicationUserStateModel& applicationUserStateModel)
    : _purchasingApi(purchasingApi),
      _commonMethods(commonMethods),
      _transactionsController(transactionsController),
      _interstitialsApplicationSetting(interstitials),
      _bannersApplicationSetting(banners),
      _freeCurrencyController(freeCurrencyController),
      _applicationUserStateModel(applicationUserStateModel) {}

void ShopController::Setup(ShopView& view, const std::string& catalogKey) {
  // Setup runs again on the same view after each successful purchase; without this, one tap would
  // then buy twice.
  view.OnPurchase.Unsubscribe(*this);
  view.OnClose.Unsubscribe(*this);
  try {
    DrawShop(view, catalogKey);
  } catch (const std::exception& failure) {
    view.Dispose();
    ReportFailure(failure.what(), this);
    return;
  }
  view.OnPurchase.Subscribe(
      *this, [this, &view, catalogKey](const economy::ProductPtr& product, ShopProductView& tile) {
        Purchase(product, tile, view, catalogKey).Forget();
      });
  view.OnClose.Subscribe(*this, &ShopController::ViewClose);
}

void ShopController::DrawShop(ShopView& view, const std::string& catalogKey) {
  auto catalog = _commonMethods.SettingsData().GetClientProperty<ShopCatalogData>(catalogKey);
  if (!catalog) throw std::runtime_error("There is no shop catalogue " + catalogKey);
  // The products must be found before the ad-free ones can be removed, and both must be done
  // before the view gets the catalogue.
  catalog->SetupProducts(_purchasingApi);

  TimeSpan adFreeTime;
  if (ShouldRemoveAdFreeProducts()) {
    catalog->RemoveAdFreeProducts();
    adFreeTime = GetAdFreeTimeSpan();
  }
  _freeCurrencyController.Setup(view.GetFreeCurrencyView());
  view.Setup(*catalog, adFreeTime);
}

// Only when the player would see no advert anyway: ad-free time, or rules that show none.
bool ShopController::ShouldRemoveAdFreeProducts() const {
  return _interstitialsApplicationSetting.HasAdFree() && _bannersApplicationSetting.HasAdFree();
}

// Negative when the stored date has passed, which can happen if the advert rules, not bought time,
// hide the adverts.
TimeSpan ShopController::GetAdFreeTimeSpan() const {
  return _applicationUserStateModel.GetAdFreeDateTime() - TimeUtility::GetCurrentServerTime();
}

Task<> ShopController::Purchase(economy::ProductPtr product, Handle<ShopProductView> tile,
                                Handle<ShopView> view, std::string catalogKey) {
  const TransactionPtr transaction =
      TransactionProduct::Create({product->NameLocalizationKey()}, product);
  _transactionsController.ValidateTransaction(transaction);
  // Sent anyway, it would show the goods until the server had refused it.
  if (product->AsVirtual() && !_transactionsController.PredictTransaction(transaction).Success) {
    Fail(tile, economy::PurchaseError::NotEnoughCurrency);
    co_return;
  }
  // Held before the wait, so that the counters don't jump to the new amount ahead of the
  // animation.
  HoldCounters(transaction->CurrenciesToReceive());

  const TransactionResult result =
      co_await _transactionsController.HandleTransactionAsync(transaction);
  if (result.Success && view && view->IsActiveAndEnabled()) {
    // A cancelled animation must not end the coroutine here, or the counters below would stay held
    // and the shop would not be redrawn.
    co_await SuppressCancellation(
        view->AnimatePurchase(result, tile ? tile->ContentTransform() : nullptr));
  }
  ReleaseCounters(transaction->CurrenciesToReceive());

  if (result.Success) {
    if (view) Setup(*view, catalogKey);
    OnPurchaseSuccess.Raise();
  } else {
    const auto& answers = result.PurchaseResults;
    // The last answer gives the reason; a failure with no answers at all is shown as Exception.
    Fail(tile, answers.empty() ? economy::PurchaseError::Exception : answers.back().Error);
  }
}

// The event is raised even when the tile is gone, so listeners still learn of the failure.
void ShopController::Fail(const Handle<ShopProductView>& tile, economy::PurchaseError error) {
  if (tile) tile->ShowFailure(error);
  OnPurchaseFail.Raise();
}

void ShopController::HoldCounters(const CurrencyModelAmounts& currencies) {
  for (const auto& pair : currencies) {
    if (!pair.CurrencyModel) continue;
    pair.CurrencyModel->AllowVisualCurrencyUpdate(false);
    _animatedCurrencyModels.insert(pair.CurrencyModel);
  }
}

void ShopController::ReleaseCounters(const CurrencyModelAmounts& currencies) {
  for (const auto& pair : currencies) {
    // The erase decides who releases: if ViewClose was quicker, it finds nothing and the counter
    // is left alone. Null models were never inserted, so they are skipped too.
    if (_animatedCurrencyModels.erase(pair.CurrencyModel))
      pair.CurrencyModel->AllowVisualCurrencyUpdate(true);
  }
}

void ShopController::ViewClose() {
  // The exchange empties the set before the loop, so a purchase still under way finds nothing left
  // to release.
  for (CurrencyModel* model : std::exchange(_animatedCurrencyModels, {}))
    model->AllowVisualCurrencyUpdate(true);
}

}  // namespace tessary::shop
