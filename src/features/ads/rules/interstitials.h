// The game's rules for interstitials: per placement and globally, how often a day, how long after
// the last one, from which player level and after which rounds. Purchased ad-free products become
// ad-free time here, and a real-money purchase ends interstitials until the next start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/settings/application_setting.h"
#include "features/ads/rules/placement_displays.h"
#include "platform/core/time/date_time.h"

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
class MultiAdUnitApplicationSetting;

struct InterstitialsData {
  struct Setting {
    std::string Placement;
    bool Enabled = false;
    // Negative: no cap.
    int MaxPerDay = -1;
    // Negative: no pacing.
    int PacingInSeconds = -1;
    // In won games; negative: none.
    int MinCoreLevel = -1;
    bool PacingAffectedByRewardedVideos = false;
    // The rounds after which one may come.
    int AfterPlayerIndexRound = 1;
    int FirstAppearance = -1;
    // Below 1: every round from the first appearance.
    int Interval = -1;

    void Describe(Fields& f);
  };

  // Without an entry, a placement shows none; without "Global", none shows at all.
  std::vector<Setting> Settings;

  void Describe(Fields& f) { f("Settings", Settings); }
};

class InterstitialsApplicationSetting final : public ApplicationSetting<InterstitialsData> {
 public:
  using Setting = InterstitialsData::Setting;

  static constexpr const char* GlobalPlacement = "Global";
  static constexpr const char* AmountDisplayedSuffix = "_amountDisplayed";
  static constexpr const char* LastDisplayedSuffix = "_lastDisplayed";

  InterstitialsApplicationSetting(vantor::ICommonMethods& commonMethods,
                                  ApplicationUserStateModel& applicationState,
                                  const IReadOnlyCoreProgressionUserStateModel& progression,
                                  vantor::ICommerceMethods& commerceMethods);

  bool CanShowInterstitial(const std::string& placement) const;
  bool CanShowInterstitialFromSetting(const std::string& placement) const;
  const Setting* GetSetting(const std::string& placement) const;
  bool PlacementEnabled(const Setting* setting) const { return setting && setting->Enabled; }
  bool LevelRequirementsMet(const Setting* setting) const;
  bool MaxPerDayReached(const Setting* setting) const;
  bool PacingReached(const Setting* setting) const;
  bool GlobalPlacementEnabled() const { return PlacementEnabled(GetSetting(GlobalPlacement)); }
  // The player gets no interstitials anyway.
  bool HasAdFree() const;
  bool GetMuteInterstitials() const;
  void SaveInterstitialDisplayed(const std::string& placement);

  bool HasAmountDisplayed(const std::string& placement) const {
    return _displays.HasAmountDisplayed(placement);
  }
  int GetAmountDisplayed(const std::string& placement) const {
    return _displays.GetAmountDisplayed(placement);
  }
  bool HasLastDisplayed(const std::string& placement) const {
    return _displays.HasLastDisplayed(placement);
  }
  // The earliest date when none is stored or it cannot be read.
  DateTime GetLastDisplayedDateTime(const std::string& placement) const {
    return _displays.GetLastDisplayedDateTime(placement);
  }
  void SetAmountDisplayed(const std::string& placement) { _displays.SetAmountDisplayed(placement); }
  void SetCurrentDateTimeAsLastDisplayed(const std::string& placement) {
    _displays.SetCurrentDateTimeAsLastDisplayed(placement);
  }

 private:
  void ProductPurchased(const vantor::ProductData& product);
  void RewardedVideoDisplayed();

  ApplicationUserStateModel& _applicationState;
  const IReadOnlyCoreProgressionUserStateModel& _progression;
  PlacementDisplays _displays{AmountDisplayedSuffix, LastDisplayedSuffix};
  bool _purchaseMadeThisSession = false;
};

class InterstitialsExtensions final : public Owner {
 public:
  static constexpr const char* InterstitialAfterMatch = "InterstitialAfterMatch";
  static constexpr const char* InterstitialAfterRound = "InterstitialAfterRound";

  // Raised after every interstitial that was shown.
  static Event<>& OnInterstitialDisplayed();

  InterstitialsExtensions(IAdsApi& ads, InterstitialsApplicationSetting& setting,
                          const MultiAdUnitApplicationSetting& multiAdUnit)
      : _ads(ads), _setting(setting), _multiAdUnit(multiAdUnit) {}

  // Never fail: an error is logged and reported.
  Task<> WaitForInterstitialAfterMatch();
  Task<> WaitForInterstitialAfterRound(int playerIndex, int round);
  bool CanShowInterstitialAfterRound(int playerIndex, int round) const;
  Task<> WaitForInterstitial(std::string placement);
  static void TrackInterstitial(const std::string& placement, bool isGeneratingRevenue,
                                bool isImpression, const std::string& info);

 private:
  IAdsApi& _ads;
  InterstitialsApplicationSetting& _setting;
  const MultiAdUnitApplicationSetting& _multiAdUnit;
};

}  // namespace tessary::ads
