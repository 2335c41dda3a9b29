/*
 * Decides whether a banner may appear at a placement and keeps account of those shown.
 * CanShowBanners first tests what blocks banners everywhere, then puts both the global entry and
 * the asked placement through the same checks. ShowBanner runs the other half: it loads, shows,
 * saves the display that the daily cap later reads, and tracks it. Settings are looked up on each
 * question, so the answer follows the current configuration.
 */
#include "features/ads/rules/banners.h"

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "backend/services/commerce/i_commerce_methods.h"
#include "features/ads/layer/ads_api.h"
#include "platform/core/random/guid.h"
#include "platform/engine/draw/screen.h"
#include "tracking/events/tracking_api.h"

namespace tessary::ads {
void BannersData::Setting::Describe(Fields& f) {
  f("Placement", Placement)("Enabled", Enabled)("MaxPerDay", MaxPerDay);
  f("MinCoreLevel", MinCoreLevel);
}

BannersApplicationSetting::BannersApplicationSetting(
    vantor::ICommonMethods& commonMethods, ApplicationUserStateModel& applicationState,
    const IReadOnlyCoreProgressionUserStateModel& progression,
    vantor::ICommerceMethods& commerceMethods)
    : ApplicationSetting(commonMethods, "Ads_BannerConfig"),
      _applicationState(applicationState),
      _progression(progression) {
  commerceMethods.OnProduct2Purchased.Subscribe(*this,
                                                &BannersApplicationSetting::ProductPurchased);
}

bool BannersApplicationSetting::CanShowBanners(const std::string& placement) const {
  if (_purchaseMadeThisSession || _applicationState.IsAdFreeActive() || !RatioMet()) return false;
  // Both entries must exist and pass: a configuration without the global entry turns off banners
  // at all placements.
  return CanShowBannerFromSetting(GlobalPlacement) && CanShowBannerFromSetting(placement);
}

bool BannersApplicationSetting::CanShowBannerFromSetting(const std::string& placement) const {
  const Setting* setting = GetSetting(placement);
  return PlacementEnabled(setting) && LevelRequirementsMet(setting) && !MaxPerDayReached(setting);
}

const BannersApplicationSetting::Setting* BannersApplicationSetting::GetSetting(
    const std::string& placement) const {
  // With duplicate names the first entry wins. The pointer leads into the settings, so it should
  // be used at once and not kept.
  for (const Setting& setting : Settings().Settings) {
    if (setting.Placement == placement) return &setting;
  }
  return nullptr;
}

// A negative minimum means no requirement. With a minimum of 10, 9 won levels fail and 10 pass.
bool BannersApplicationSetting::LevelRequirementsMet(const Setting* setting) const {
  return setting &&
         (setting->MinCoreLevel < 0 || _progression.WonLevels() >= setting->MinCoreLevel);
}

bool BannersApplicationSetting::MaxPerDayReached(const Setting* setting) const {
  return setting && _displays.MaxPerDayReached(setting->Placement, setting->MaxPerDay);
}

bool BannersApplicationSetting::RatioMet() const { return RatioMet(Screen::Size()); }

bool BannersApplicationSetting::RatioMet(Vec2 screenSize) const {
  // The width test prevents a division by zero. With the default 1.8, a 1080 by 1920 screen gives
  // about 1.78 and fails, while 1080 by 2340 gives about 2.17 and passes.
  return screenSize.x > 0 && screenSize.y / screenSize.x >= Settings().MinAspectRatio;
}

// Also true when the global entry is missing, disabled or above the player's level, so it does not
// prove that ad-free time is running.
bool BannersApplicationSetting::HasAdFree() const {
  const Setting* global = GetSetting(GlobalPlacement);
  return !PlacementEnabled(global) || _applicationState.IsAdFreeActive() ||
         !LevelRequirementsMet(global);
}

void BannersApplicationSetting::SaveBannerDisplayed(const std::string& placement) {
  // Both names are handed over because CanShowBanners checks a daily cap for each.
  _displays.SaveDisplayed(GlobalPlacement, placement);
}

void BannersApplicationSetting::ProductPurchased(const vantor::ProductData& product) {
  // Only the first price decides, and a product without prices is ignored. Nothing here clears the
  // flag, so it holds for the life of this object.
  if (!product.Prices.empty() && product.Prices.front().CurrencyId == vantor::CurrencyId::IAP)
    _purchaseMadeThisSession = true;
}

namespace BannersExtensions {

bool ShouldShowBanner(const IAdsApi&, const BannersApplicationSetting& setting,
                      const std::string& placement) {
  return setting.CanShowBanners(placement);
}

void ShowBanner(IAdsApi& ads, BannersApplicationSetting& setting, const std::string& placement) {
  ads.LoadBanner(placement);
  ads.ShowBanner();
  // Counted on the call itself, without waiting for the network to report a loaded banner.
  setting.SaveBannerDisplayed(placement);
  TrackBanner(placement);
}

void TrackBanner(const std::string& placement) {
  tracking::TrackingApi::Trackshow_ad({.AdClass = "banners",
                                       .AdId = Guid::NewGuid().ToString(),
                                       .AdIsGeneratingRev = true,
                                       .AdIsImpression = true,
                                       .AdPlacement = placement,
                                       .AdReason = placement,
                                       .AdInfo = ""});
}

}  // namespace BannersExtensions
}  // namespace tessary::ads
