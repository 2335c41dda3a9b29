/*
 * Makes the quest feature known in two separate places: Configure puts its systems and the sprite
 * loader into the container, and RegisterQuestTypes adds its models, services and actions to the
 * type registry.
 */
#include "features/quests/quests_configurator.h"

#include "app/meta/feature_information/feature_information_system.h"
#include "features/quests/quest_screen_actions.h"
#include "features/quests/set_layout_element_width_and_sprite.h"
#include "features/quests/sprite_loader.h"
#include "features/quests/tessary_quest_reward_progression_service.h"
#include "features/quests/tessary_quest_scheduling_system.h"
#include "features/quests/tessary_quest_service.h"
#include "features/quests/tessary_quest_system.h"
#include "features/quests/tessary_time_system.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::quests {

// These five classes are registered by type alone, with no instance made here.
void QuestsConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<FeatureInformationSystem>();
  builder.Register<SpriteLoader>();
  builder.Register<TessaryTimeSystem>();
  builder.Register<TessaryQuestSystem>();
  builder.Register<TessaryQuestSchedulingSystem>();
}

// The registry learns of these types through this list, so a new quest model or action has to be
// added here as well; registering it in Configure does not cover that.
void RegisterQuestTypes(TypeRegistry& types) {
  types.Add<QuestObjectiveModel, RewardModel, QuestModel, TessaryQuestTabModel, QuestContainerModel,
            QuestGroupProgressBarRewardItem, QuestGroupProgressionModel,
            ScheduledQuestsModelParameters>();
  types.Add<FeatureInformationModel, FeatureInformationItemModel>();
  types.Add<TessaryQuestService, TessaryQuestRewardProgressionService>();
  types.Add<ClaimQuestRewardAction, TessarySwitchQuestTabAction, ToggleGiftboxSpeechBubbleAction,
            SetLayoutElementWidthAndSprite>();
}

}  // namespace tessary::quests
