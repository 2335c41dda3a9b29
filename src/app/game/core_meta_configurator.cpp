/*
 * Tells the container how to build the objects that take a player through a game, from the
 * pre-game popup to the game-over screen and home, and tells the type registry about the views and
 * assets they use. CoreMetaConfigurator covers the game flow, and CollectionMessagesConfigurator
 * the queue of collected items. The two meet in CoreMetaController, whose constructor asks for the
 * collection controller, so both sets must be within its reach when it is built.
 */
#include "app/game/core_meta_configurator.h"

#include "app/game/async_games/async_games_navigation_layer_controller.h"
#include "app/game/async_games/async_mini_games_navigation_controller.h"
#include "app/game/async_games/core_async_games_lists.h"
#include "app/game/collection/collection_messages_controller.h"
#include "app/game/collection/collection_messages_view.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/game/flow/game_ads.h"
#include "app/game/flow/game_settlement.h"
#include "app/game/flow/game_setup.h"
#include "app/game/flow/load_async_game_notification_action.h"
#include "app/game/flow/menu_links.h"
#include "app/game/game_over/feedback_helper.h"
#include "app/game/game_over/game_over_screen_controller.h"
#include "app/game/game_over/game_over_screen_view.h"
#include "app/game/pre_game/pre_game_info_popups.h"
#include "app/game/pre_game/pre_game_sub_controllers.h"
#include "app/game/pre_game/pre_game_view.h"
#include "app/game/pre_game/pre_game_view_controller.h"
#include "app/game/themed/themed_games_service.h"
#include "app/game/themed/themed_games_widgets.h"
#include "app/game/versus/convert_to_async_view.h"
#include "app/game/versus/versus_view.h"
#include "app/game/versus/versus_view_controller.h"
#include "foundation/scopes/register_asset.h"
#include "platform/engine/assets/type_registry.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"

namespace tessary {

void CoreMetaConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<puzzle::CoreInput>();
  builder.Register<puzzle::CoreOutput>();
  builder.Register<PreGameData>();
  builder.Register<MetaLayer>();
  builder.Register<GameSetup>();
  builder.Register<GameSettlement>();
  // Its constructor subscribes to CoreOutput, so the puzzle has to raise its events on the same
  // instance that is injected here. The adverts are the one dependency it takes as a pointer, and
  // it checks that for null before each use.
  builder.Register<CoreMetaController>();
  builder.Register<MenuLinks>();
  builder.Register<LoadAsyncGameNotificationAction>();
  // The puzzle's lists of the other games; each menu has lists of its own.
  builder.Register<RemoveGameConfirmationViewController>();
  builder.Register<AsyncGamesNavigationLayerController>();
  builder.Register<AsyncMiniGamesNavigationController>();
  // Bound to the puzzle's own interface, so that the puzzle can ask for its lists without knowing
  // the app's class.
  builder.Register<CoreAsyncGamesLists>().As<puzzle::IAsyncGamesLists>();

  RegisterAsset<puzzle::BoosterDefinitionSource>(builder);
  builder.Register<PreGameApplicationSetting>();
  builder.Register<PreGameRvDropdownSetting>();
  builder.Register<PreGameModel>();
  builder.Register<PreGameBettingController>();
  builder.Register<PreGameBoosterController>();
  builder.Register<PreGameKeyringController>();
  builder.Register<PreGameViewController>();
  builder.Register<PreGameBettingInfoViewController>();
  builder.Register<PreGameBoosterInfoViewController>();
  builder.Register<VersusViewController>();

  builder.Register<FeedbackHelper>();
  builder.Register<GameOverScreenController>();

  builder.Register<ThemedGamesApplicationSetting>();
  builder.Register<ThemedGamesSystem>();
}

// The model takes the config by reference in its constructor, so the asset has to be available in
// the same scope or an outer one. The controller goes in under its interface, which is the type
// CoreMetaController asks for.
void CollectionMessagesConfigurator::Configure(ContainerBuilder& builder) {
  RegisterAsset<CollectionMessagesConfig>(builder);
  builder.Register<CollectionMessagesModel>();
  builder.Register<CollectionMessagesController>().As<ICollectionMessagesController>();
}

void RegisterCoreMetaTypes(TypeRegistry& types) {
  types.Add<PreGameView, PreGameRvDropdownView, PreGameBettingView, PreGameRewardView,
            PreGameKeyRingView, PreGameBoosterView, PreGameBoosterItemView>();
  types.Add<PreGameBettingInfoView, PreGameBoosterInfoView, PreGameBoosterInfoBoosterView>();
  types.Add<VersusView, ConvertToAsyncView>();
  types.Add<GameOverScreenView, GameOverPlayer, GameOverStatsContainer,
            GameOverScreenWinLoseSubView, UnlockMetaProgress>();
  // The config is named here as a type and in CollectionMessagesConfigurator as an asset to
  // inject; a new asset of this kind needs both.
  types.Add<CollectionMessagesConfig, CollectionMessagesView>();
  types.Add<ThemedGamesService, ThemedGamesModel, ThemedGamesCategoriesRowModel,
            ThemedGamesCategoryModel, MoveToIndex>();
  types.Add<ThemedGamesRerollWithCurrencyAction, ThemedGamesRerollWithRVAction,
            ThemedGamesSelectCategoryAction>();
  types.Add<AsyncGamesView, AsyncGamesMiniView, AsyncGamesCellView, RemoveGameConfirmationView>();
}

}  // namespace tessary
