// Days without adverts: the tile that sells them, and the note of how many are left. Their terms
// may hold {value}, the number of days, and {day}, the word for them.
#pragma once

#include "features/shop/views/shop_product_view.h"

namespace tessary {
struct AdFreeConfig;
}

namespace tessary::shop {

class AdFreeProductView final : public ShopProductView {
 public:
  void Setup(const economy::ProductPtr& product) override;

  void Describe(Fields& f) override;

 private:
  void SetAdFreeDescription(const AdFreeConfig& config);

  Handle<Text> _description;
  Term _adFreeLifeKey;
  Term _adFreeLimitedKey;
  Term _adFreeValueDayKey;
};

class AdFreeInfoView final : public Component {
 public:
  // A day that has begun counts.
  void Setup(TimeSpan remaining);

  void Describe(Fields& f) override { f("DaysText", _daysText)("DaysTerm", _daysTerm); }

 private:
  Handle<Text> _daysText;
  Term _daysTerm;
};

}  // namespace tessary::shop
