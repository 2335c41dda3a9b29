/*
 * Registers the level services with the container and ties the picture export to each game. The
 * container builds the objects and passes in what their constructors ask for, so Configure only
 * names types, lifetimes and interfaces.
 */
#include "app/game/levels/levels_configurator.h"

#include "app/game/levels/level_data_loader_controller.h"
#include "app/game/levels/level_export_system.h"
#include "app/game/levels/level_tester.h"
#include "app/game/levels/remote_level_download_controller.h"
#include "app/shell/game/categories_data.h"
#include "app/shell/language/language_system.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "foundation/scopes/register_asset.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"
#include "puzzle/model/settings/application_settings.h"
#include "puzzle/view/scope/core_scope_steps.h"

namespace tessary {

void LevelsConfigurator::Configure(ContainerBuilder& builder) {
  RegisterAsset<RemoteAssetManagerConfigs>(builder);
  RegisterAsset<CategoriesData>(builder);
  builder.Register<RemoteLevelDownloadController>();
  builder.Register<LevelDataLoaderController>().As<IClueSpriteSource>();
  builder.Register<LevelTestSystem>();
  // Made by every game's scope, from that game's board and state.
  builder.Register<LevelExportSystem>(Lifetime::Scoped);
  // Registering alone creates nothing. This step makes each game's scope resolve the export
  // system, whose constructor then does the subscribing.
  builder.RegisterValue(puzzle::CoreScopeSteps{{InitType::Resolve<LevelExportSystem>()}});
}

void RegisterLevelTypes(TypeRegistry& types) {
  // The same two asset types that Configure registers, so a new one belongs in both places.
  types.Add<RemoteAssetManagerConfigs, CategoriesData>();
}

}  // namespace tessary
