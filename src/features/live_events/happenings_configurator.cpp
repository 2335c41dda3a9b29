/*
 * Fills the container with the configs, models, controllers and popups of the live events, and
 * separately lists their asset types in the type registry. Configure runs three steps on the same
 * builder: the happenings themselves, the game events, then the popups. RegisterLiveEventTypes is
 * a free function that Configure does not call, so a caller has to run both.
 */
#include "features/live_events/happenings_configurator.h"

#include "features/live_events/collection/mini_event_controller.h"
#include "features/live_events/collection/mini_event_info_popup_controller.h"
#include "features/live_events/collection/mini_event_welcome_popup_controller.h"
#include "features/live_events/happenings/happenings_game_event_model.h"
#include "features/live_events/happenings/happenings_model.h"
#include "features/live_events/happenings/offer_ladder_badge.h"
#include "features/live_events/leaderboard/leaderboard_collection_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_info_popup_controller.h"
#include "features/live_events/leaderboard/leaderboard_collection_welcome_popup_controller.h"
#include "features/live_events/letter_blocker/letter_blocker_popups.h"
#include "features/live_events/offer_ladder/offer_ladder_game_event.h"
#include "features/live_events/offer_ladder/offer_ladder_popup_controller.h"
#include "features/live_events/offer_ladder/offer_ladder_views.h"
#include "features/live_events/spinner_event/spinner_game_event.h"
#include "foundation/scopes/register_asset.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {

void HappeningsConfigurator::Configure(ContainerBuilder& builder) {
  ConfigureHappenings(builder);
  ConfigureGameEvent(builder);
  ConfigurePopups(builder);
}

void HappeningsConfigurator::ConfigureHappenings(ContainerBuilder& builder) {
  RegisterAsset<HappeningsConfig>(builder);
  // The interface carries the events alone, so code that only listens need not depend on the
  // concrete model. HappeningsController does take the concrete class, because it calls
  // RefreshEvents.
  builder.Register<HappeningsModel>().As<IReadOnlyHappeningsModel>();
  builder.Register<HappeningsController>();
}

void HappeningsConfigurator::ConfigureGameEvent(ContainerBuilder& builder) {
  RegisterAsset<HappeningsGameEventConfig>(builder);
  // One registration serves two interfaces, so listeners for joined rooms and the puzzle side are
  // both answered by this model.
  builder.Register<HappeningsGameEventModel>()
      .As<IReadOnlyHappeningsEventModel, puzzle::IActiveHappenings>();
  builder.Register<HappeningsGameEventController>();
}

// One instance of each for the whole run, shared by every event of its kind.
void HappeningsConfigurator::ConfigurePopups(ContainerBuilder& builder) {
  builder.Register<MiniEventController>();
  builder.Register<MiniEventWelcomePopupController>();
  builder.Register<MiniEventInfoPopupController>();
  builder.Register<OfferLadderPopupController>();
  builder.Register<LeaderboardCollectionWelcomePopupController>();
  builder.Register<LeaderboardCollectionInfoPopupController>();
  builder.Register<LeaderboardCollectionController>();
  builder.Register<LetterBlockerWelcomeController>();
  builder.Register<LetterBlockerProgressionController>();
}

// The two configs appear here as well as in the container registrations above, so a new config
// asset of this kind needs an entry in both places.
void RegisterLiveEventTypes(TypeRegistry& types) {
  types.Add<HappeningsConfig, HappeningsGameEventConfig, SpinnerGameEvent, OfferLadderBadge>();
  types.Add<OfferLadderGameEvent, OfferLadderPopupView, OfferLadderContainer>();
}

}  // namespace tessary
