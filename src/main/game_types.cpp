/*
 * Passes one TypeRegistry through the areas of the game, so that each adds its own types, and adds
 * a few types directly. Game calls it on the asset catalog's registry before it starts the root
 * scope and loads the first scene, because an asset can name these types. A new area needs its own
 * line here, placed by its level in the program.
 */
#include "main/game_types.h"

#include "app/game/core_meta_configurator.h"
#include "app/game/levels/levels_configurator.h"
#include "app/meta/meta_configurator.h"
#include "app/shell/accounts/user_management_configurator.h"
#include "app/shell/currencies/currency_model_configurator.h"
#include "app/shell/shell_configurators.h"
#include "app/shell/startup/basic_configurators.h"
#include "app/ui/layer_types.h"
#include "app/ui/settings/settings_types.h"
#include "app/ui/widget_types.h"
#include "device/device_types.h"
#include "features/ads/ads_configurator.h"
#include "features/live_events/competitions/competitions_configurator.h"
#include "features/live_events/happenings_configurator.h"
#include "features/quests/quests_configurator.h"
#include "features/shop/shop_configurator.h"
#include "features/social/feature_information/feature_information_configurator.h"
#include "features/social/rate_us/rate_us_configurator.h"
#include "features/social/social_configurator.h"
#include "features/social/survey/survey_configurator.h"
#include "features/spinner/spinner_configurator.h"
#include "features/telemetry/telemetry_configurators.h"
#include "foundation/foundation_types.h"
#include "framework/quenby/quenby_types.h"
#include "main/competitions_configurator.h"
#include "main/login_scope.h"
#include "main/splash_screen_scope.h"
#include "menu/menu_types.h"
#include "platform/engine/assets/type_registry.h"
#include "platform/services/adverts/test_advert_screen.h"
#include "platform/services/store/test_purchase_sheet.h"
#include "playercentre/kol_center_api.h"
#include "puzzle/view/puzzle_types.h"

namespace tessary {

// One line for each room, lowest first.
void RegisterGameTypes(TypeRegistry& types) {
  // These views are added by class, with no function of their own; Add takes several types in one
  // call.
  types.Add<TestPurchaseSheetView, TestAdvertView, MediationDebuggerView>();
  RegisterFoundationTypes(types);
  device::RegisterDeviceTypes(types);
  playercentre::RegisterPlayerCentreTypes(types);
  // This one adds the engine's ScriptableBotsDatabase. The live events' function further down,
  // RegisterCompetitionTypes, differs by one letter and is a separate call.
  RegisterCompetitionsTypes(types);
  quenby::RegisterQuenbyTypes(types);
  RegisterShellTypes(types);
  RegisterAccountTypes(types);
  RegisterCurrencyTypes(types);
  RegisterStartupTypes(types);
  RegisterMetaTypes(types);
  RegisterLayerTypes(types);
  RegisterWidgetTypes(types);
  RegisterSettingsTypes(types);
  puzzle::RegisterPuzzleTypes(types);
  RegisterCoreMetaTypes(types);
  RegisterLevelTypes(types);
  ads::RegisterAdsTypes(types);
  shop::RegisterShopTypes(types);
  spinner::RegisterSpinnerTypes(types);
  RegisterLiveEventTypes(types);
  // The social namespace is registered by four separate calls, the last of them after the quests
  // and the live events' competitions.
  social::RegisterRateUsTypes(types);
  social::RegisterFeatureInformationTypes(types);
  social::RegisterSurveyTypes(types);
  quests::RegisterQuestTypes(types);
  live_events::RegisterCompetitionTypes(types);
  social::RegisterSocialTypes(types);
  telemetry::RegisterTelemetryTypes(types);
  menu::RegisterMenuTypes(types);
  // The scopes of the splash and login scenes belong to main itself, the top level, so they come
  // last.
  types.Add<SplashScreenScope, LoginScope>();
}

}  // namespace tessary
