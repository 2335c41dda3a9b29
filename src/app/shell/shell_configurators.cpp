/*
 * Declares the shell's settings, language, avatars and user state documents to the scope, and puts
 * TimeUtility on the backend's clock. The settings and the documents are separate configurators,
 * but the spinner settings take a progression model that the documents' configurator registers.
 * The user state module learns of the documents through Records, and the scope through Configure,
 * so the two lists must name the same models.
 */
#include "app/shell/shell_configurators.h"

#include "app/shell/language/language_system.h"
#include "app/shell/opponents/avatar_config.h"
#include "app/shell/opponents/opponent_data_setting.h"
#include "app/shell/settings/level_data_settings.h"
#include "app/shell/settings/meta_settings.h"
#include "app/shell/settings/spinner_settings.h"
#include "app/shell/startup/settings_adapters.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/shell/user_state/share_the_game_user_state.h"
#include "app/shell/widgets/activate_object_by_id.h"
#include "app/shell/widgets/canvas_safe_area.h"
#include "app/shell/widgets/label_timer.h"
#include "backend/services/client/vantor_registration.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/scopes/register_asset.h"
#include "foundation/screens/screen_locker.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {
namespace {

// All the work is done on construction, so the clock is set as soon as the backend client builds
// this module.
class ServerClock final : public vantor::VantorMethods {
 public:
  explicit ServerClock(const vantor::VantorMethodsParams& params) : VantorMethods(params) {
    // The result of Get is dereferenced at once, so the client must already be able to supply
    // ICommonMethods when this module is built.
    TimeUtility::SetCommonMethods(*params.Client.Get<vantor::ICommonMethods>());
  }
};

}  // namespace

// Each setting declared in the shell's settings headers takes ICommonMethods, so the scope must
// supply it as well.
void ApplicationSettingsConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<LevelDataApplicationSetting>();
  builder.Register<RemoteLevelDataApplicationSetting>();
  builder.Register<FreeCurrencyApplicationSetting>();
  builder.Register<AutomaticUsernameSetting>();
  builder.Register<MetaApplicationSetting>();
  builder.Register<RewardedInvitesApplicationSetting>();
  // This one writes its skips and pauses to CoreMetaProgressionUserStateModel, while the core
  // spinner below only reads the won games through the read-only interface.
  builder.Register<EndTurnApplicationSetting>();
  builder.Register<CoreSpinnerApplicationSetting>();
  builder.Register<BotPlayTimeProfilesApplicationSetting>();
  builder.Register<OpponentDataApplicationSetting>();
  builder.Register<LanguageSelectionConfig>();

  // The two configs are assets and not settings from the server, hence the different registration.
  // Their types are made known in RegisterShellTypes.
  RegisterAsset<AvatarConfig>(builder);
  RegisterAsset<LanguagesConfig>(builder);
  builder.Register<LanguageSystem>();
}

// A document added here also needs its registration in Configure below, and the other way round.
std::vector<vantor::UserStateRecordFactory> UserStatesConfigurator::Records() {
  return vantor::RecordsOf<ApplicationUserStateModel, MetaProgressionUserStateModel,
                           CoreMetaProgressionUserStateModel, ShareTheGameUserStateModel,
                           PopupSchedulerUserStateModel>();
}

void UserStatesConfigurator::Configure(ContainerBuilder& builder) {
  using vantor::RegisterVantorPersistedData;
  // The second type is an interface under which the same model can be asked for. Here it is the
  // device's feedback settings, so code that needs those does not have to know the document.
  RegisterVantorPersistedData<ApplicationUserStateModel, device::IFeedbackSettings>(builder);
  RegisterVantorPersistedData<MetaProgressionUserStateModel,
                              IReadOnlyMetaProgressionUserStateModel>(builder);
  // Code that only reads can ask for the interface, as CoreSpinnerApplicationSetting does;
  // EndTurnApplicationSetting needs the class itself, because it writes.
  RegisterVantorPersistedData<CoreMetaProgressionUserStateModel,
                              IReadOnlyCoreProgressionUserStateModel>(builder);
  RegisterVantorPersistedData<ShareTheGameUserStateModel, IReadOnlyShareTheGameUserStateModel>(
      builder);
  RegisterVantorPersistedData<PopupSchedulerUserStateModel, IReadOnlyPopupSchedulerUserStateModel>(
      builder);
  builder.Register<UserStateController>();
}

vantor::ModuleFactory ServerClockModule() { return vantor::ModuleOf<ServerClock>(); }

// The first two are the configs that ApplicationSettingsConfigurator registers as assets; the
// others are the shell's widgets.
void RegisterShellTypes(TypeRegistry& types) {
  types.Add<AvatarConfig, LanguagesConfig>();
  types.Add<ActivateObjectById, CanvasSafeArea, LabelTimer, LabelTimerWithClock>();
}

}  // namespace tessary
