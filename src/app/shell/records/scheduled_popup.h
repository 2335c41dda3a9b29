// When a popup may come up by itself. Features carry one in their remote settings.
#pragma once

#include <string>

#include "platform/core/data/fields.h"

namespace tessary {

struct ScheduledPopup {
  std::string Id;
  bool Enabled = false;
  bool ShowOnBoot = false;
  // In won games.
  int MinLevel = 0;
  float BackOffMultiplier = 0;
  TimeSpan BackOffTime;
  // How long a series of dismissals lasts before the back-off starts over.
  TimeSpan BackOffResetInterval;
  // Higher is offered first.
  int Priority = 0;

  void Describe(Fields& f) {
    f("Id", Id)("Enabled", Enabled)("ShowOnBoot", ShowOnBoot)("MinLevel", MinLevel);
    f("BackOffMultiplier", BackOffMultiplier)("BackOffTime", BackOffTime);
    f("BackOffResetInterval", BackOffResetInterval)("Priority", Priority);
  }
};

}  // namespace tessary
