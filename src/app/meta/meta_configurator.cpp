/*
 * Registers the models and settings of the games against bots, the quests and the player level,
 * and adds the quests' asset and tracker types to the type registry. The order of registration
 * does not follow the dependencies: the scheduler, for one, needs the games model and its settings
 * when it is made.
 */
#include "app/meta/meta_configurator.h"

#include "app/meta/async_games/async_games_scheduler.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/meta/quests/quest_group_config.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "foundation/scopes/register_asset.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {

void MetaModelsConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<AsyncGamesConfig>();
  builder.Register<AsyncGameModelPersistenceController>();
  builder.Register<AsyncGamesModel>().As<IAsyncGames>();
  builder.Register<AsyncGamesScheduler>();

  builder.Register<QuestGroupConfig>();
  // These two are assets, and RegisterMetaTypes adds the same types to the registry.
  RegisterAsset<QuestObjectiveConfigs>(builder);
  RegisterAsset<QuestProgressionBarItemConfigs>(builder);
  builder.Register<TessaryQuestObjectiveTrackerSystem>();

  builder.Register<PlayerProgressionApplicationSetting>();
  builder.Register<PlayerLevelProgressionModel>();
}

void RegisterMetaTypes(TypeRegistry& types) {
  types.Add<QuestObjectiveConfigs, QuestProgressionBarItemConfigs>();
  types.Add<TessaryQuestObjectiveTrackerService, TessaryObjectiveTracker>();
}

}  // namespace tessary
