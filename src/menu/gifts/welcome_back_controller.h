// Greets a player who has been away for long with a gift. It looks once, as the menu opens.
#pragma once

#include "menu/gifts/gift_popup.h"
#include "menu/gifts/welcome_back_setting.h"

namespace tessary {
class CoreMetaProgressionUserStateModel;
class MetaProgressionUserStateModel;
class UserStateController;
}  // namespace tessary

namespace tessary::menu {

class WelcomeBackController final : public GiftPopupController {
 public:
  WelcomeBackController(UIFlowController& flow, device::AudioCenterController& audio,
                        ITransactionController& transactions, const WelcomeBackSetting& setting,
                        MetaProgressionUserStateModel& metaProgression,
                        const CoreMetaProgressionUserStateModel& coreProgression,
                        UserStateController& userStateController);

  std::string ViewResource() const override { return "WelcomeBackView"; }

 private:
  void TryShowWelcomeBackPopup();
  bool IsDue() const;
  Gift GetGift() const override;
  void OnClaimed() override;

  const WelcomeBackSetting& _setting;
  MetaProgressionUserStateModel& _metaProgression;
  const CoreMetaProgressionUserStateModel& _coreProgression;
  UserStateController& _userStateController;
};

}  // namespace tessary::menu
