// The adverts that a game shows. The advert feature implements this; without it a game shows none.
#pragma once

#include <string>

#include "platform/core/async/task.h"

namespace tessary::puzzle {

class IPuzzleAds {
 public:
  virtual ~IPuzzleAds() = default;

  // In pixels; 0 when the puzzle's banner may not be shown.
  virtual float CoreBannerHeight() const = 0;
  // If it may be shown. While `game` lives, the banner goes as soon as it is no longer allowed.
  virtual void ShowCoreBanner(Owner& game) = 0;
  // Ends at once when the rules allow no interstitial after this round.
  virtual Task<> WaitForInterstitialAfterRound(int round) = 0;

  virtual bool IsRewardedAdAvailable() const = 0;
  // Ends when the video closes, and says whether it earned its reward.
  virtual Task<bool> ShowRewardedVideo(std::string placement) = 0;
};

// The bonus wheel that may take an interstitial's place after the player's turn.
class IEndTurnSpinner {
 public:
  virtual ~IEndTurnSpinner() = default;

  // A video for it is ready, and the settings allow it in this round.
  virtual bool ShouldShowSpinnerPopup(int round) = 0;
  // Ends when the popup has closed and the settings know whether the wheel was spun.
  virtual Task<> ShowSpinnerFlow() = 0;
};

}  // namespace tessary::puzzle
