/*
 * Draws one product's tile and turns presses of its button into OnPurchaseClicked with that
 * product. The tile doesn't buy anything itself; whoever listens does, and can come back through
 * ShowFailure. Parts that a template leaves out are skipped, except the button, which must be
 * there.
 */
#include "features/shop/views/shop_product_view.h"

#include "app/shell/currencies/currency_extensions.h"

namespace tessary::shop {

void ShopProductView::Setup(const economy::ProductPtr& product) {
  if (_productImage)
    _productImage->SetEnabled(ICurrencyExtentions::SetIcon(*product, *_productImage));
  SetBadge(*product);
  if (_productPriceView) _productPriceView->Setup(product);
  if (_productContentView) _productContentView->Setup(*product, false);

  // Setup may run again on the same tile. Without this, one press would raise the event twice,
  // once for the earlier product.
  _purchaseButton->OnButtonClick.Unsubscribe(*this);
  _purchaseButton->OnButtonClick.Subscribe(*this,
                                           [this, product] { OnPurchaseClicked.Raise(product); });
}

void ShopProductView::SetBadge(const economy::IProduct& product) {
  // The reference cast throws std::bad_cast on a product that is no IBadgeProvider, so a badge may
  // be set only for products that are.
  if (_badge && ICurrencyExtentions::SetBadge(product, *_badge) && _badgeText)
    _badgeText->SetText(dynamic_cast<const IBadgeProvider&>(product).BadgeText());
}

void ShopProductView::ShowFailure(economy::PurchaseError error) {
  using economy::PurchaseError;
  if (error == PurchaseError::IapPurchaseError || !_failureAnimation || !_failureText) return;
  // Lack of currency has its own message; the remaining errors share the general one.
  _failureText->SetTerm(error == PurchaseError::NotEnoughCurrency ? "shop_cannot_afford"
                                                                  : "shop_purchase_failed");
  _failureAnimation->Play().Forget();
}

RectTransform* ShopProductView::ContentTransform() const {
  return _productImage ? &_productImage->GetTransform() : nullptr;
}

void ShopProductView::Describe(Fields& f) {
  f("PurchaseButton", _purchaseButton)("ProductPriceView", _productPriceView);
  f("ProductImage", _productImage)("ProductContentView", _productContentView);
  f("Badge", _badge)("BadgeText", _badgeText);
  f("FailureAnimation", _failureAnimation)("FailureText", _failureText);
}

}  // namespace tessary::shop
