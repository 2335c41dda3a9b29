// The base of tests of screens and popups: the engine with a flow stack, sound and haptics.
#pragma once

#include "app/ui/common/button_feedback_controller.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "device/support/fake_feedback_settings.h"
#include "platform/core/container/container.h"
#include "platform/engine/support/engine_test.h"

namespace tessary {

class LayerTest : public EngineTest {
 protected:
  LayerTest();

  // A child scope with your own registrations, for controllers that need more than the flow.
  Owned<Container> MakeScope(const std::function<void(ContainerBuilder&)>& configure);

  device::FakeFeedbackSettings feedbackSettings;
  DesktopHapticDevice hapticDevice;
  // `root->Create<GiftPopupController>()` makes a controller.
  Owned<Container> root = MakeRoot();
  UIFlowModel& flowModel = root->Resolve<UIFlowModel>();
  UIFlowController& flow = root->Resolve<UIFlowController>();
  device::AudioCenterController& audio = root->Resolve<device::AudioCenterController>();

 private:
  Owned<Container> MakeRoot();
};

}  // namespace tessary
