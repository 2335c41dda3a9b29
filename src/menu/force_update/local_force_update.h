// The popup for a build that lacks the next area. Its only way on is the app store.
#pragma once

#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"

namespace tessary {
class ForceUpgradeConfig;
}

namespace tessary::menu {

class LocalForceUpdateView final : public UIPopupView {
 public:
  Event<> OnButtonClicked;
  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<UIButton> _button;
};

class LocalForceUpdateController final : public NavigationLayerController {
 public:
  LocalForceUpdateController(UIFlowController& flow, device::AudioCenterController& audio,
                             const ForceUpgradeConfig& forceUpgradeConfig)
      : NavigationLayerController(flow, audio), _forceUpgradeConfig(forceUpgradeConfig) {}

  std::string ViewResource() const override { return "LocalForceUpdatePopup"; }
  void OpenStore() const;

 private:
  void ViewWillShow() override;

  const ForceUpgradeConfig& _forceUpgradeConfig;
};

}  // namespace tessary::menu
