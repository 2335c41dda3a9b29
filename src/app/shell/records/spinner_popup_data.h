// What the popup with the reward wheel is opened with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/records/rewarded_video_setting.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary {

// One slice of the wheel.
struct SpinnerRewardItem {
  KeyAmountPair Reward;
  float PercentageChance = 0;
  // "#RRGGBB", or a colour's name.
  std::string Color;

  void Describe(Fields& f) {
    f("Reward", Reward)("PercentageChance", PercentageChance)("Color", Color);
  }
};

enum class SpinnerPopupType { Free, Bonus, Weekly };

struct SpinnerPopupData {
  struct RewardedVideoSpinnerSetting {
    tessary::RewardedVideoSetting RewardedVideoSetting;
    DateTime RewardedVideoAvailableAtDateTime;
  };

  std::optional<RewardedVideoSpinnerSetting> SpinWheelRewardedVideo;
  std::optional<RewardedVideoSpinnerSetting> DoubleRewardsRewardedVideo;
  int FreeSpins = 0;
  // Translated already.
  std::string Title;
  std::string Description;
  std::string NotAvailableText;
  // In server time. The countdown is hidden unless this lies ahead.
  DateTime TimerDateTime;
  std::vector<SpinnerRewardItem> SpinnerRewards;
  std::string EconReason;
  // Empty for the popup's own view.
  std::string ViewOverride;
  SpinnerPopupType Type = SpinnerPopupType::Free;
  bool ShowBigCloseButton = false;
};

}  // namespace tessary
