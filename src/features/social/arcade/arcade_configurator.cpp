/*
 * Wires the friends arcade into the application in two separate steps. Configure registers the
 * setting and the play system with a container builder, while RegisterArcadeTypes adds the board's
 * components, the models, the service and the actions to a type registry.
 */
#include "features/social/arcade/arcade_configurator.h"

#include "features/social/arcade/animate_friend_reward_increase.h"
#include "features/social/arcade/coin_drop_pin.h"
#include "features/social/arcade/coin_drop_slot.h"
#include "features/social/arcade/coin_drop_system.h"
#include "features/social/arcade/coin_drop_tester.h"
#include "features/social/arcade/coin_object.h"
#include "features/social/arcade/friend_arcade_config.h"
#include "features/social/arcade/friends_arcade_actions.h"
#include "features/social/arcade/friends_arcade_service.h"
#include "features/social/arcade/friends_arcade_system.h"
#include "features/social/arcade/scheduled_popup_references.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::social {

// FriendsArcadeService is not registered here: it belongs to the type registry below and has its
// dependencies filled through its own Inject.
void ArcadeConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<FriendArcadeConfig>();
  builder.Register<FriendsArcadeSystem>();
}

// The shared base FriendsArcadeAction is left out, since only the final actions are listed. A new
// arcade component, model or action has to be added here to be in the registry.
void RegisterArcadeTypes(TypeRegistry& types) {
  types.Add<CoinDropSystem, CoinDropSlot, CoinDropPin, CoinObject, CoinDropTester>();
  types.Add<CoinDropSlotModel, FriendsArcadeModel, FriendArcadeRewardScreenModel,
            FriendArcadeRewardFriendModel>();
  types.Add<FriendsArcadeService, ScheduledPopupReferences, AnimateFriendRewardIncrease>();
  types.Add<SetupFriendArcadeAction, DropCoinAction, CoinLandedInSlotAction,
            FriendArcadeIncreaseAnimationDoneAction, FriendArcadeRewardAnimationDoneAction,
            WelcomePopupShownAction, ShowArcadeRewardAction>();
}

}  // namespace tessary::social
