/*
 * Binds the analytics and attribution classes to the interfaces they serve, in two configurators
 * that can be applied separately, and registers the type of the attribution settings.
 */
#include "features/telemetry/telemetry_configurators.h"

#include "features/telemetry/attribution/firebase_events_controller.h"
#include "features/telemetry/context/economy_tracking_controller.h"
#include "features/telemetry/context/game_tracking_controller.h"
#include "features/telemetry/context/tracking_controller.h"
#include "foundation/scopes/register_asset.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::telemetry {

void TrackingConfigurator::Configure(ContainerBuilder& builder) {
  // One class serves both the event context and the asynchronous game values. Its constructor
  // takes the bot and game controllers registered below.
  builder.Register<TrackingController>().As<tracking::ITrackingParameters, IAsyncGameTracking>();
  builder.Register<EconomyTrackingController>().As<IEconomyTracking>();
  builder.Register<BotTrackingController>().As<puzzle::IBotTracking>();
  builder.Register<GameTrackingController>().As<IGameTrackingController>();
}

void UserAcquisitionConfigurator::Configure(ContainerBuilder& builder) {
  RegisterAsset<UserAcquisitionConfig>(builder);
  builder.Register<AdjustController>().As<IAdjustController, puzzle::ITutorialAttribution>();
  builder.Register<FirebaseEventsController>().As<IFirebaseEventsController>();
  // Registered without naming an interface, unlike the two controllers above.
  builder.Register<UserAcquisitionPersistenceController>();
}

// The same type is passed to RegisterAsset in UserAcquisitionConfigurator, so replacing it means
// changing both places.
void RegisterTelemetryTypes(TypeRegistry& types) { types.Add<UserAcquisitionConfig>(); }

}  // namespace tessary::telemetry
