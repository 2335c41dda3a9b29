// Offers a spin of the reward wheel during a game, paid for with a video.
#pragma once

#include "app/shell/settings/spinner_settings.h"
#include "puzzle/view/spinner/core_spinner_view.h"

namespace tessary::puzzle {

// The spinner feature implements this; without it a game has no such button.
class ICoreSpinner {
 public:
  virtual ~ICoreSpinner() = default;

  // The server time from which the video may be watched again.
  virtual DateTime GetRewardedVideoCooldown(const RewardedVideoSetting& video) const = 0;
  // Ends when the popup has closed.
  virtual Task<> ShowSpinnerPopup(SpinnerPopupData data) = 0;
};

class CoreSpinnerController final : public Owner {
 public:
  CoreSpinnerController(CoreSpinnerView& view, const CoreSpinnerApplicationSetting& setting,
                        ICoreSpinner* spinner);

 private:
  void ShowCooldown();
  Task<> CoreSpinnerClicked();

  Handle<CoreSpinnerView> _view;
  const CoreSpinnerApplicationSetting& _setting;
  ICoreSpinner* _spinner;
  bool _isPopupOpen = false;
};

}  // namespace tessary::puzzle
