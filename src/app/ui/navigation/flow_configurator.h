// Registers the flow stack in the root scope.
#pragma once

#include "app/ui/navigation/ui_flow_controller.h"
#include "foundation/scopes/configurator.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

class FlowConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override {
    builder.RegisterInstance(*AssetCatalog::Current().Load<UIFlowConfig>("UIFlowConfig"));
    builder.Register<UIFlowModel>();
    builder.Register<UIFlowController>();
  }
};

}  // namespace tessary
