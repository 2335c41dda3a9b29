/*
 * Fills one line with a currency's icon and its amount, skipping whichever part is missing.
 */
#include "app/ui/resources/resource_view.h"

#include <fmt/format.h>

#include "app/shell/currencies/currency_extensions.h"

namespace tessary {

void ResourceView::Setup(const economy::ICurrency* currency, std::int64_t amount,
                         bool includeValuePrefix) {
  Currency = currency;
  if (_iconImage) ICurrencyExtentions::SetIcon(currency, *_iconImage);
  if (!_amountText) return;
  // With the prefix, 25 becomes "+25", 0 becomes "+0" and -3 stays "-3".
  _amountText->SetText(includeValuePrefix ? fmt::format("{:+}", amount) : fmt::to_string(amount));
}

}  // namespace tessary
