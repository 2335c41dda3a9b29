/*
 * Lists the menu config's fields for the asset code and forces the default tab into range.
 */
#include "menu/tabs/main_menu_config.h"

#include "platform/core/log/log.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::menu {

void MainMenuConfig::Describe(Fields& f) {
  f("MenuButtons", MenuButtons)("DefaultTabIndex", DefaultTabIndex);
  f("AnimationEase", AnimationEase);
}

void MainMenuConfig::Validate() {
  // An empty list gives 0 here, so the clamp's bounds never cross. With four buttons, -3 becomes 0
  // and 7 becomes 3.
  const int last = std::max(static_cast<int>(MenuButtons.size()) - 1, 0);
  if (DefaultTabIndex < 0) {
    Log::Error("Default tab index can't be less than 0");
  } else if (DefaultTabIndex > last) {
    Log::Error(
        "Default tab index can't be equal to or higher than the length of the list of buttons");
  }
  DefaultTabIndex = std::clamp(DefaultTabIndex, 0, last);
}

}  // namespace tessary::menu
