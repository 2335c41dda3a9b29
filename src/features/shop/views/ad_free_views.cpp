/*
 * Words the two places where days without adverts are shown. The product tile takes its number
 * from the product's config, the info note from the time remaining, and both pass through
 * TranslateWithDays to fill the placeholders of a translated term.
 */
#include "features/shop/views/ad_free_views.h"

#include <cmath>

#include "app/shell/currencies/product_config.h"
#include "app/shell/language/script_localization.h"
#include "app/ui/common/report_failure.h"
#include "platform/core/data/json.h"
#include "platform/core/text/format.h"
#include "platform/core/text/strings.h"
#include "platform/engine/terms/terms.h"

namespace tessary::shop {
namespace {

std::string GetDaysString(int days) {
  // Only exactly 1 takes the singular; 0 takes the plural like 2 or 30.
  return (days == 1 ? ScriptLocalization::shop_day : ScriptLocalization::shop_days)();
}

std::string TranslateWithDays(std::string_view term, int days) {
  const std::string text = Terms::Current().Translate(term);
  return ReplaceAll(ReplaceAll(text, "{value}", std::to_string(days)), "{day}",
                    GetDaysString(days));
}

}  // namespace

void AdFreeProductView::Setup(const economy::ProductPtr& product) {
  ShopProductView::Setup(product);
  // A product without config keeps the common tile setup and the description it already had.
  if (!product->HasConfig()) return;
  const auto config = FromJsonText<AdFreeConfig>(product->Config());
  if (config.AdFreeForDays > 0) {
    SetAdFreeDescription(config);
  } else {
    // With zero or negative days the description is left untouched, so no senseless number is
    // shown, and the failure names the product.
    ReportFailure(
        Format("AdFreeForDays is {0} in {1}", config.AdFreeForDays, product->NameLocalizationKey()),
        this);
  }
}

void AdFreeProductView::SetAdFreeDescription(const AdFreeConfig& config) {
  const std::string& wording = config.AdFreeLocalisedKey;
  // The term already on the text is the fallback: a wording that matches neither key keeps it, and
  // its placeholders are still filled.
  std::string term = _description->TermKey();
  if (wording.empty()) {
    term = _adFreeValueDayKey.Key;
  } else if (wording == _adFreeLifeKey.Key) {
    term = _adFreeLifeKey.Key;
  } else if (wording == _adFreeValueDayKey.Key) {
    term = _adFreeLimitedKey.Key;
  }
  if (!term.empty()) _description->SetText(TranslateWithDays(term, config.AdFreeForDays));
}

void AdFreeProductView::Describe(Fields& f) {
  ShopProductView::Describe(f);
  f("Description", _description)("AdFreeLifeKey", _adFreeLifeKey);
  f("AdFreeLimitedKey", _adFreeLimitedKey)("AdFreeValueDayKey", _adFreeValueDayKey);
}

void AdFreeInfoView::Setup(TimeSpan remaining) {
  // Rounded up: 36 hours are 1.5 days and show as 2.
  const auto days = static_cast<int>(std::ceil(static_cast<float>(remaining.TotalDays())));
  _daysText->SetText(TranslateWithDays(_daysTerm.Key, days));
}

}  // namespace tessary::shop
