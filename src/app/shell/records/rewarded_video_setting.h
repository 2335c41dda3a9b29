// One place where a rewarded video is offered. Features carry one in their remote settings.
#pragma once

#include <string>

#include "platform/core/data/fields.h"

namespace tessary {

struct RewardedVideoSetting {
  std::string Placement;
  // Negative for no cap.
  int MaxPerDay = 0;
  int CooldownInMinutes = 0;

  // In server time, kept in the device's preferences; the earliest date if none was ever watched.
  DateTime LastWatched() const;
  void SetLastWatched(DateTime time) const;
  DateTime RewardedVideoAvailableFromDateTime() const;
  void Describe(Fields& f);
};

}  // namespace tessary
