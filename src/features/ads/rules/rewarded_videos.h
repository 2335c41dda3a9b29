// The game's rules for rewarded videos: whether a placement may offer one now (a daily cap and a
// cool-down, kept in the device's preferences), and the flow that shows one and waits for it.
#pragma once

#include "app/shell/records/rewarded_video_setting.h"
#include "app/shell/settings/application_setting.h"

namespace tessary::ads {

class IAdsApi;

struct MultiAdUnitData {
  bool SelectBestAdsEnabled = false;
  void Describe(Fields& f) { f("SelectBestAdsEnabled", SelectBestAdsEnabled); }
};

// Whether videos and interstitials are shown from whichever loaded unit pays most.
class MultiAdUnitApplicationSetting final : public ApplicationSetting<MultiAdUnitData> {
 public:
  explicit MultiAdUnitApplicationSetting(vantor::ICommonMethods& commonMethods);

  bool IsBestAdsSelectionEnabled() const { return Settings().SelectBestAdsEnabled; }
  // After every update, whether or not it changed.
  Event<bool> OnBestSelectionChanged;

 private:
  void UpdateSettings() override;
  void Announce();
};

namespace RewardedVideosExtensions {

// Raised after every video that earned its reward.
Event<>& OnRewardedVideoDisplayed();

bool RewardedVideoAvailable(const IAdsApi& ads, const RewardedVideoSetting& setting);
bool HasMaxPerDayReached(const RewardedVideoSetting& setting);
// In server time.
DateTime RewardedVideoAvailableFromDateTime(const IAdsApi& ads,
                                            const RewardedVideoSetting& setting);
// Videos still allowed today.
int GetStoredAmountAvailable(const RewardedVideoSetting& setting);
DateTime GetStoredDateTimeWatched(const std::string& placement);
void UpdateStoredAmountAvailable(const RewardedVideoSetting& setting);
void UpdateStoredDateTimeWatched(const RewardedVideoSetting& setting);
std::string AmountAvailableKey(const std::string& placement);
std::string DateTimeWatchedKey(const std::string& placement);
void Save();

// Whether the player earned the reward. `multiAdUnit` may be null. Owned by `owner`.
Task<bool> WaitForRewardedVideo(const Owner& owner, IAdsApi* ads, RewardedVideoSetting setting,
                                const MultiAdUnitApplicationSetting* multiAdUnit);
void TrackRewardedVideo(const std::string& placement, bool isGeneratingRevenue, bool isImpression,
                        const std::string& info);

}  // namespace RewardedVideosExtensions
}  // namespace tessary::ads
