// Registers the audio centre and its configuration asset. The scope must bind IFeedbackSettings.
#pragma once

#include "device/audio/audio_center_controller.h"
#include "foundation/scopes/configurator.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::device {

class AudioCenterConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override {
    builder.RegisterInstance(
        *AssetCatalog::Current().Load<AudioCenterConfig>(AudioCenterConfig::kKey));
    builder.Register<AudioCenterController>();
  }
};

}  // namespace tessary::device
