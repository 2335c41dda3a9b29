/*
 * Fills a product card from the product's data, including an optional badge. Setup throws when the
 * product or its first currency cannot supply an icon.
 */
#include "menu/hud/product_view.h"

#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/language/script_localization.h"

namespace tessary::menu {

void ProductView::Setup(const economy::ProductPtr& product) {
  _price.Show(product, {_purchaseText, _purchaseIcon, _purchaseIcon->Object(),
                        std::string(ScriptTerms::shop_price_loading)});
  if (!ICurrencyExtentions::SetIcon(*product, *_productImage)) {
    throw std::invalid_argument("Product must implement IResourceIconProvider");
  }

  // Only the first currency entry appears on the card; further ones are not shown.
  const auto& [currency, amount] = product->CurrencyContent().at(0);
  if (!ICurrencyExtentions::SetIcon(currency, *_contentImage)) {
    throw std::invalid_argument("Resource must implement IResourceIconProvider");
  }
  _contentCountText->SetText(std::to_string(amount));

  // The cast gives null for a product that provides no badge, which hides the badge object. A
  // provider without an icon hides it too, though its text is still set.
  const auto* badge = dynamic_cast<const IBadgeProvider*>(product.get());
  _badge->SetActive(badge && badge->BadgeIcon());
  if (badge) _badgeText->SetText(badge->BadgeText());
}

void ProductView::Describe(Fields& f) {
  f("PurchaseButton", _purchaseButton)("PurchaseIcon", _purchaseIcon)("PurchaseText",
                                                                      _purchaseText);
  f("ProductImage", _productImage)("ContentImage", _contentImage);
  f("ContentCountText", _contentCountText)("Badge", _badge)("BadgeText", _badgeText);
}

}  // namespace tessary::menu
