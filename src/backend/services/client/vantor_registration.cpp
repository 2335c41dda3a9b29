#include "backend/services/client/vantor_registration.h"

#include "backend/services/client/vantor.h"
#include "backend/services/events/event_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/user/user_methods.h"

namespace tessary::vantor {

void RegisterVantor(ContainerBuilder& builder, VantorConfig config) {
  builder.RegisterValue(std::move(config));
  builder.Register<Vantor>().As<IVantor>();
  builder.RegisterLookup<orbell::IQueueExecutor>(
      [](Container& container) -> auto& { return container.Resolve<IVantor>().QueueExecutor(); });
  builder.RegisterLookup<IUtilsWrapper>(
      [](Container& container) -> auto& { return container.Resolve<IVantor>().Utils(); });

  RegisterMethodsAndInterfaces<CommonMethods, ICommonMethods>(builder);
  RegisterMethodsAndInterfaces<EventMethods, IEventMethods>(builder);
  RegisterMethodsAndInterfaces<UserMethods, IUserMethods>(builder);
}

}  // namespace tessary::vantor
