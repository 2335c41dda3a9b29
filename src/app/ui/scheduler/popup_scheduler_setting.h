// How many popups may come up by themselves. The defaults allow none.
#pragma once

#include "app/shell/settings/application_setting.h"

namespace tessary {

struct PopupSchedulerSettingData {
  bool AllowPopupsOnBoot = false;
  // Between two games.
  int MaxConsecutivePopups = 0;
  float DefaultBackOffMultiplier = 1.5f;
  float BackOffIncrement = 0.5f;

  void Describe(Fields& f) {
    f("AllowPopupsOnBoot", AllowPopupsOnBoot)("MaxConsecutivePopups", MaxConsecutivePopups);
    f("DefaultBackOffMultiplier", DefaultBackOffMultiplier)("BackOffIncrement", BackOffIncrement);
  }
};

class PopupSchedulerApplicationSetting final
    : public ApplicationSetting<PopupSchedulerSettingData> {
 public:
  explicit PopupSchedulerApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "PopupSchedulerConfig") {}
};

}  // namespace tessary
