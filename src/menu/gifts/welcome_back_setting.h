// When a player has been away long enough for a gift, and what it is.
#pragma once

#include "app/shell/settings/application_setting.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary::menu {

struct WelcomeBackSettingData {
  bool EnableWelcomeBackPopup = false;
  bool EnableLocalNotification = false;
  float Hours = 0;
  // The reminder's body. The term is preferred.
  std::string WelcomeBackText;
  std::string WelcomeBackTextKey;
  // In won games.
  int LevelRequirement = 0;
  std::vector<KeyAmountPair> Rewards;

  void Describe(Fields& f) {
    f("EnableWelcomeBackPopup", EnableWelcomeBackPopup);
    f("EnableLocalNotification", EnableLocalNotification)("Hours", Hours);
    f("WelcomeBackText", WelcomeBackText)("WelcomeBackTextKey", WelcomeBackTextKey);
    f("LevelRequirement", LevelRequirement)("Rewards", Rewards);
  }
};

class WelcomeBackSetting final : public ApplicationSetting<WelcomeBackSettingData> {
 public:
  explicit WelcomeBackSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "WelcomeBackConfig") {}
};

}  // namespace tessary::menu
