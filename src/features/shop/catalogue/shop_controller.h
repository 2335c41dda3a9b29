// The one controller behind every shop: it draws a catalogue into a view, and buys what is tapped
// there. The mini shop can stand over the shop tab, so a purchase keeps to the view that began it.
#pragma once

#include <set>
#include <string>

#include "app/shell/transactions/transaction_controller.h"
#include "features/shop/views/shop_view.h"

namespace tessary {
class ApplicationUserStateModel;
namespace vantor {
class ICommonMethods;
}
}  // namespace tessary

namespace tessary::ads {
class BannersApplicationSetting;
class InterstitialsApplicationSetting;
}  // namespace tessary::ads

namespace tessary::shop {

class FreeCurrencyController;

class ShopController final : public Owner {
 public:
  ShopController(economy::IPurchasingApi& purchasingApi, vantor::ICommonMethods& commonMethods,
                 ITransactionController& transactionsController,
                 const ads::InterstitialsApplicationSetting& interstitialsApplicationSetting,
                 const ads::BannersApplicationSetting& bannersApplicationSetting,
                 FreeCurrencyController& freeCurrencyController,
                 ApplicationUserStateModel& applicationUserStateModel);

  // Draws the client setting of that key. If it cannot, that is logged and the view sells nothing.
  void Setup(ShopView& view, const std::string& catalogKey);

  // Paid, and everything bought has landed.
  Event<> OnPurchaseSuccess;
  // Refused, cancelled or broken off.
  Event<> OnPurchaseFail;

 private:
  void DrawShop(ShopView& view, const std::string& catalogKey);
  bool ShouldRemoveAdFreeProducts() const;
  TimeSpan GetAdFreeTimeSpan() const;

  Task<> Purchase(economy::ProductPtr product, Handle<ShopProductView> tile, Handle<ShopView> view,
                  std::string catalogKey);
  void Fail(const Handle<ShopProductView>& tile, economy::PurchaseError error);
  void HoldCounters(const CurrencyModelAmounts& currencies);
  void ReleaseCounters(const CurrencyModelAmounts& currencies);
  void ViewClose();

  economy::IPurchasingApi& _purchasingApi;
  vantor::ICommonMethods& _commonMethods;
  ITransactionController& _transactionsController;
  const ads::InterstitialsApplicationSetting& _interstitialsApplicationSetting;
  const ads::BannersApplicationSetting& _bannersApplicationSetting;
  FreeCurrencyController& _freeCurrencyController;
  ApplicationUserStateModel& _applicationUserStateModel;
  // Those whose counters wait for a purchase to land.
  std::set<CurrencyModel*> _animatedCurrencyModels;
};

}  // namespace tessary::shop
