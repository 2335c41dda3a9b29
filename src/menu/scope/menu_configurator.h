// What the menu's features keep in the root scope.
#pragma once

#include "foundation/scopes/configurator.h"
#include "menu/gifts/welcome_back_reminder.h"
#include "menu/league/vip_league_config.h"
#include "menu/like_us/like_us_setting.h"

namespace tessary::menu {

class MenuConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override {
    builder.Register<WelcomeBackSetting>();
    builder.Register<WelcomeBackReminder>();
    builder.Register<LikeUsOnFacebookSetting>();
    builder.Register<VipLeagueConfig>();
  }
};

}  // namespace tessary::menu
