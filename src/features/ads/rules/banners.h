// The game's rules for banners: never after a real-money purchase in this run, never with ad-free
// time, never on a screen that is not tall enough, and otherwise per placement with a level and a
// daily cap. Banners have no pacing.
#pragma once

#include <string>
#include <vector>

#include "app/shell/settings/application_setting.h"
#include "features/ads/rules/placement_displays.h"
#include "platform/core/time/date_time.h"
#include "platform/engine/math/vector.h"

namespace tessary {
class ApplicationUserStateModel;
class IReadOnlyCoreProgressionUserStateModel;
namespace vantor {
class ICommerceMethods;
struct ProductData;
}  // namespace vantor
}  // namespace tessary

namespace tessary::ads {

class IAdsApi;

struct BannersData {
  struct Setting {
    std::string Placement;
    bool Enabled = false;
    int MaxPerDay = -1;
    int MinCoreLevel = -1;

    void Describe(Fields& f);
  };

  // The screen's height over its width must reach it.
  float MinAspectRatio = 1.8f;
  std::vector<Setting> Settings;

  void Describe(Fields& f) { f("MinAspectRatio", MinAspectRatio)("Settings", Settings); }
};

class BannersApplicationSetting final : public ApplicationSetting<BannersData> {
 public:
  using Setting = BannersData::Setting;

  static constexpr const char* GlobalPlacement = "Global";
  static constexpr const char* AmountDisplayedSuffix = "_amountDisplayedBanners";
  static constexpr const char* LastDisplayedSuffix = "_lastDisplayedBanners";
  static constexpr const char* CoreBannerPlacement = "TY_BannerCore";

  BannersApplicationSetting(vantor::ICommonMethods& commonMethods,
                            ApplicationUserStateModel& applicationState,
                            const IReadOnlyCoreProgressionUserStateModel& progression,
                            vantor::ICommerceMethods& commerceMethods);

  bool CanShowBanners(const std::string& placement) const;
  bool CanShowBannerFromSetting(const std::string& placement) const;
  const Setting* GetSetting(const std::string& placement) const;
  bool PlacementEnabled(const Setting* setting) const { return setting && setting->Enabled; }
  bool LevelRequirementsMet(const Setting* setting) const;
  bool MaxPerDayReached(const Setting* setting) const;
  bool GlobalPlacementEnabled() const { return PlacementEnabled(GetSetting(GlobalPlacement)); }
  // For the window's present size, in pixels.
  bool RatioMet() const;
  bool RatioMet(Vec2 screenSize) const;
  bool HasAdFree() const;
  void SaveBannerDisplayed(const std::string& placement);

  int GetAmountDisplayed(const std::string& placement) const {
    return _displays.GetAmountDisplayed(placement);
  }
  bool HasAmountDisplayed(const std::string& placement) const {
    return _displays.HasAmountDisplayed(placement);
  }
  bool HasLastDisplayed(const std::string& placement) const {
    return _displays.HasLastDisplayed(placement);
  }
  DateTime GetLastDisplayedDateTime(const std::string& placement) const {
    return _displays.GetLastDisplayedDateTime(placement);
  }
  void SetAmountDisplayed(const std::string& placement) { _displays.SetAmountDisplayed(placement); }
  void SetCurrentDateTimeAsLastDisplayed(const std::string& placement) {
    _displays.SetCurrentDateTimeAsLastDisplayed(placement);
  }

 private:
  void ProductPurchased(const vantor::ProductData& product);

  ApplicationUserStateModel& _applicationState;
  const IReadOnlyCoreProgressionUserStateModel& _progression;
  PlacementDisplays _displays{AmountDisplayedSuffix, LastDisplayedSuffix};
  bool _purchaseMadeThisSession = false;
};

namespace BannersExtensions {

bool ShouldShowBanner(const IAdsApi& ads, const BannersApplicationSetting& setting,
                      const std::string& placement);
// Without asking the rules: callers ask ShouldShowBanner first.
void ShowBanner(IAdsApi& ads, BannersApplicationSetting& setting, const std::string& placement);
void TrackBanner(const std::string& placement);

}  // namespace BannersExtensions
}  // namespace tessary::ads
