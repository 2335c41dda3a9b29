/*
 * Registers the popup's controller and both wheels in the container, the wheels under the puzzle's
 * interfaces, so the puzzle need not know their classes.
 */
#include "features/spinner/spinner_configurator.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/settings/spinner_settings.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/rewarded_videos.h"
#include "features/spinner/popup/spinner_popup.h"
#include "features/spinner/spinners.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::spinner {

void SpinnerConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<SpinnerPopupController>();
  builder.Register<CoreSpinner>().As<puzzle::ICoreSpinner>();
  builder.Register<EndTurnSpinner>().As<puzzle::IEndTurnSpinner>();
}

// Holds the wheel's scene types and the popup's view; the controller is created by the container
// and is registered above instead.
void RegisterSpinnerTypes(TypeRegistry& types) {
  types.Add<SpinnerWheel, SpinnerPieceObject, SpinnerStopper, SpinnerPopupView>();
}

}  // namespace tessary::spinner
