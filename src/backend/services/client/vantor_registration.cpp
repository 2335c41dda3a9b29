#include "backend/services/client/vantor_registration.h"

#include "backend/services/client/vantor.h"

namespace tessary::vantor {

namespace detail {

VantorMethods& ConfiguredModule(Container& container, const std::type_info& type) {
  VantorMethods* module = container.Resolve<IVantor>().GetExactly(type);
  return module ? *module : throw ResolveError("The backend module is not configured");
}

}  // namespace detail

void RegisterVantor(ContainerBuilder& builder, VantorConfig config) {
  builder.RegisterValue(config);
  builder.Register<Vantor>().As<IVantor>();
  builder.RegisterLookup<orbell::IQueueExecutor>(
      [](Container& container) -> auto& { return container.Resolve<IVantor>().QueueExecutor(); });
  builder.RegisterLookup<IUtilsWrapper>(
      [](Container& container) -> auto& { return container.Resolve<IVantor>().Utils(); });

  for (const ModuleFactory* module :
       {&config.CommerceMethods, &config.CommonMethods, &config.EventMethods, &config.UserMethods,
        &config.MessagingServiceModuleOverride}) {
    if (*module) module->Register(builder);
  }
  for (const ModuleFactory& module : config.AdditionalMethods) module.Register(builder);
}

}  // namespace tessary::vantor
