// The visible half of a screen or popup. It exists only while its layer is open, and knows nothing
// of its controller.
#pragma once

#include "app/ui/common/ui_button.h"
#include "device/audio/audio_center_controller.h"
#include "platform/core/async/task.h"

namespace tessary {

class MetaPopupSchedulerService;

class NavigationLayerView : public Component {
 public:
  virtual Task<> Show();
  virtual Task<> Hide();
  // While another layer lies above, the view stays on screen and its close button is dead.
  virtual Task<> Suspend();
  virtual Task<> Resume();

  void SetAudioCenterController(device::AudioCenterController& audio) {
    _audioCenterController = audio;
  }
  void PlaySound(const device::Sound& sound) const;

  void Describe(Fields& f) override;

  Event<> OnCloseButtonClicked;
  Event<bool> OnApplicationFocusChanged;

 protected:
  virtual void ClosePressed();
  virtual Task<> ShowAnimation() { return {}; }
  virtual Task<> HideAnimation() { return {}; }
  virtual Task<> ResumeAnimation() { return {}; }
  virtual Task<> SuspendAnimation() { return {}; }

  void AddListenerToButton();
  void RemoveListenerFromButton() { _closeListener.Cancel(); }
  void OnApplicationFocus(bool focused) override { OnApplicationFocusChanged.Raise(focused); }
  // None unless the view is a scheduled popup's.
  const std::shared_ptr<MetaPopupSchedulerService>& MetaPopupScheduler() const {
    return _metaPopupSchedulerService;
  }

  Handle<UIButton> _closeButton;
  Handle<device::AudioCenterController> _audioCenterController;

 private:
  // Set for a scheduled popup, whose close button counts as a dismissal.
  std::shared_ptr<MetaPopupSchedulerService> _metaPopupSchedulerService;
  device::Sound _onShowSound;
  device::Sound _onHideSound;
  Subscription _closeListener;
};

}  // namespace tessary
