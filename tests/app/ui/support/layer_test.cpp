/*
 * Builds the object graph that tests of screens and popups draw their controllers from. Type
 * registration with the engine's assets comes first, then the configurators fill a root container,
 * and a test can hang child scopes off that root for registrations of its own.
 */
#include "app/ui/support/layer_test.h"

#include "app/shell/shell_configurators.h"
#include "app/ui/common/feedback_configurator.h"
#include "app/ui/layer_types.h"
#include "app/ui/navigation/flow_configurator.h"
#include "app/ui/settings/settings_types.h"
#include "app/ui/widget_types.h"
#include "device/device_types.h"
#include "foundation/foundation_types.h"
#include "framework/quenby/quenby_types.h"

namespace tessary {

LayerTest::LayerTest() { root->Resolve<ButtonFeedbackController>(); }

Owned<Container> LayerTest::MakeScope(const std::function<void(ContainerBuilder&)>& configure) {
  ContainerBuilder builder;
  configure(builder);
  return builder.Build(root.get());
}

Owned<Container> LayerTest::MakeRoot() {
  RegisterFoundationTypes(assets.Types());
  device::RegisterDeviceTypes(assets.Types());
  quenby::RegisterQuenbyTypes(assets.Types());
  RegisterShellTypes(assets.Types());
  RegisterLayerTypes(assets.Types());
  RegisterWidgetTypes(assets.Types());
  RegisterSettingsTypes(assets.Types());

  ContainerBuilder builder;
  // Both instances are members declared ahead of root in the class, so they exist when its
  // initializer gets here and outlive the container.
  builder.RegisterInstance<device::IFeedbackSettings>(feedbackSettings);
  builder.RegisterInstance<IHapticDevice>(hapticDevice);
  FeedbackConfigurator().Configure(builder);
  FlowConfigurator().Configure(builder);
  return builder.Build();
}

}  // namespace tessary
