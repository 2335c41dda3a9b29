// What the offer popup and its badge show of one offer, read by property name.
#pragma once

#include <string>

#include "app/shell/currencies/amount_pairs.h"
#include "economy/products/product.h"
#include "framework/quenby/models/model.h"
#include "platform/core/time/date_time.h"

namespace tessary::shop {

class OfferModel final : public quenby::Model {
 public:
  // The campaign key.
  quenby::Observable<std::string> OfferId{*this, "OfferId"};
  quenby::Observable<std::string> Title{*this, "Title"};
  quenby::Observable<std::string> BackgroundImageKey{*this, "BackgroundImageKey"};
  quenby::Observable<int> AvailableItems{*this, "AvailableItems"};
  quenby::Observable<economy::ProductPtr> Product{*this, "Product"};
  quenby::Observable<CurrencyModelAmounts> Rewards{*this, "Rewards"};
  quenby::Observable<DateTimeOffset> EndDateTime{*this, "EndDateTime"};
  quenby::Observable<std::string> OfferValue{*this, "OfferValue"};
};

}  // namespace tessary::shop
