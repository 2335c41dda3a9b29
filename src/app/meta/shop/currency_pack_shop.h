// Offers a pack of hints, swaps or boosters for gems. The shop feature implements this.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/async/task.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

struct PurchaseCurrencyPackShopViewData {
  std::string ProductName;  // A term, as the description is.
  Sprite ProductIcon;
  std::string ProductDescription;
  // In gems, for each unit.
  std::int64_t ProductPrice = 0;
  std::int64_t ProductAmount = 0;
  std::string ResourceTypeId;
  std::string TrackingReason;
};

class ICurrencyPackShop {
 public:
  virtual ~ICurrencyPackShop() = default;
  // Ends when the popup has closed.
  virtual Task<> Open(PurchaseCurrencyPackShopViewData pack) = 0;
};

}  // namespace tessary
