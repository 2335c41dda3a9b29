// Registers sound, music, haptics and the buttons' use of them. The scope must bind
// IFeedbackSettings and IHapticDevice, and resolve ButtonFeedbackController at its start.
#pragma once

#include "app/ui/common/button_feedback_controller.h"
#include "device/audio/audio_center_configurator.h"
#include "device/audio/background_music_system.h"

namespace tessary {

class FeedbackConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override {
    device::AudioCenterConfigurator().Configure(builder);
    builder.Register<device::BackgroundMusicSystem>();
    builder.Register<device::HapticFeedbackController>();
    builder.Register<ButtonFeedbackController>();
  }
};

}  // namespace tessary
