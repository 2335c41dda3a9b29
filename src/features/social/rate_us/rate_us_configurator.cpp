/*
 * Puts the objects behind the rate-us popup into the container, and its two component types into
 * the type registry. RateUsController takes the popup config and the popup controller as
 * constructor arguments, so these registrations belong together.
 */
#include "features/social/rate_us/rate_us_configurator.h"

#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "features/social/rate_us/rate_us_controller.h"
#include "features/social/rate_us/rate_us_popup_controller.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::social {

void RateUsConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<RateUsPopupConfig>();
  builder.Register<ReviewManager>();
  builder.Register<StoreRatingController>();
  builder.Register<RateUsPopupController>();
  builder.Register<RateUsController>();
}

// The view describes a list of star handles, so both types are registered together.
void RegisterRateUsTypes(TypeRegistry& types) { types.Add<RateUsPopupView, RateUsStar>(); }

}  // namespace tessary::social
