// The adverts around a game. The advert feature implements this; without it there are none.
#pragma once

#include "app/shell/records/rewarded_video_setting.h"
#include "platform/core/async/task.h"

namespace tessary {

class IGameAds {
 public:
  virtual ~IGameAds() = default;

  // Once the adverts have started, loads an interstitial and, if it may show, the puzzle's banner.
  virtual void LoadCoreAds() = 0;
  virtual void HideBanner() = 0;
  // Ends at once when the rules allow none.
  virtual Task<> WaitForInterstitialAfterMatch() = 0;

  virtual bool IsRewardedVideoAvailable(const RewardedVideoSetting& setting) const = 0;
  // Ends when the video closes, and says whether it earned its reward.
  virtual Task<bool> WaitForRewardedVideo(RewardedVideoSetting setting) = 0;
};

}  // namespace tessary
