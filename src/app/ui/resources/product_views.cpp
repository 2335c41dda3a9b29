/*
 * Fills in what a product holds and what it costs. The content view gathers the product's own
 * currencies, adds a bundle's entries and gives each a line. The price label writes a currency
 * price at once, but may have to wait for a store price, so each Show restarts its cancellation
 * source.
 */
#include "app/ui/resources/product_views.h"

#include <stdexcept>
#include <utility>

#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/language/script_localization.h"
#include "platform/core/async/waits.h"

namespace tessary {

void ProductContentView::Setup(const economy::IProduct& product, bool includeValuePrefix) {
  // Only clones are in this list, so the template survives to be the first line again.
  for (const auto& line : std::exchange(_resourceViews, {})) {
    if (line) line->Object().Destroy();
  }

  std::vector<economy::CurrencyAmount> content = product.CurrencyContent();
  if (const auto* bundle = dynamic_cast<const IBundleProduct*>(&product)) {
    for (const auto& entry : bundle->BundleContent())
      content.push_back({entry.Currency, entry.Amount});
  }

  _resourceView->Object().SetActive(!content.empty());
  for (const auto& entry : content) {
    Handle<ResourceView> line = _resourceView;
    // The first entry fills the template itself and the others get clones: three entries make two
    // clones.
    if (&entry != &content.front())
      line = _resourceViews.emplace_back(Clone(*line, line->Object().Parent()));
    line->Setup(entry.Currency, entry.Amount, includeValuePrefix);
  }
}

void PriceLabel::Show(const economy::ProductPtr& product, const Parts& parts) {
  // This ends the wait of an earlier Show, whose late store price would otherwise overwrite the
  // new text.
  const CancellationToken token = _poll.Restart();
  bool hasIcon = false;
  if (const auto* priced = product ? product->AsVirtual() : nullptr) {
    // Only the first price counts, and an amount of zero or less reads as free.
    const auto price =
        priced->Price().empty() ? economy::CurrencyAmount{} : priced->Price().front();
    if (price.Amount > 0) {
      parts.PriceText->SetText(std::to_string(price.Amount));
      hasIcon = parts.Icon && ICurrencyExtentions::SetIcon(price.Currency, *parts.Icon);
    } else {
      parts.PriceText->SetTerm(std::string(ScriptTerms::shop_free));
    }
  } else if (product && product->AsRealMoney()) {
    ShowStorePrice(product, parts, token).Forget();
  } else {
    throw std::invalid_argument("Product is not supported");
  }
  if (parts.IconHolder) parts.IconHolder->SetActive(hasIcon);
}

// The product comes by value because the offer refers into it for as long as the wait lasts.
Task<> PriceLabel::ShowStorePrice(economy::ProductPtr product, Parts parts,
                                  CancellationToken token) {
  const economy::IRealMoneyProduct& offer = *product->AsRealMoney();
  if (!offer.Product()) {
    parts.PriceText->SetTerm(parts.LoadingTerm);
    co_await WaitUntil([&offer] { return offer.Product() != nullptr; }, token);
  }
  // The text may have been destroyed during the wait.
  if (parts.PriceText) parts.PriceText->SetText(offer.Product()->LocalizedPriceString);
}

void ProductPriceView::Setup(const economy::ProductPtr& product) {
  _label.Show(product, {_priceText, _iconImage, _iconImage ? &_iconImage->Object() : nullptr,
                        std::string(ScriptTerms::shop_price_loading)});
}

}  // namespace tessary
