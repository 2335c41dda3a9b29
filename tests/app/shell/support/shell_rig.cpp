#include "app/shell/support/shell_rig.h"

#include "app/shell/language/language_system.h"
#include "app/shell/shell_configurators.h"
#include "app/shell/user_state/user_state_controller.h"
#include "backend/services/client/vantor_registration.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

using namespace vantor;

ShellRig::ShellRig(std::string profile) : Backend(std::move(profile)) {
  RegisterShellTypes(AssetCatalog::Current().Types());
  Backend.Config.AdditionalMethods.push_back(ServerClockModule());
  Backend.Config.AdditionalMethods.push_back(
      ModuleOf<UserStateMethods>(UserStatesConfigurator::Records()));
}

void ShellRig::Start() {
  Close();
  Backend.Start();

  ContainerBuilder builder;
  Backend.RegisterIn(builder);
  builder.RegisterInstance(Locker).As<IScreenLockerController>();
  ApplicationSettingsConfigurator().Configure(builder);
  UserStatesConfigurator().Configure(builder);
  if (Configure) Configure(builder);
  _scope = builder.Build();

  Get<LanguageSystem>();
  Get<UserStateController>();
}

void ShellRig::Launch() {
  Start();
  Backend.Settle();
}

void ShellRig::Close() {
  _scope.reset();
  Backend.Stop();
}

void ShellRig::MoveToDevice(const std::string& name) {
  const CorePlayerData player = Get<IUserMethods>().CorePlayerData().GetOrCreateNew();
  Close();
  Backend.UseDevice(name);
  CorePlayerPersistedData(Backend.Config.Environment).SetCredentials(player);
}

void ShellRig::PatchSetting(const std::string& key, std::string_view patch) {
  Backend.PatchSetting(key, patch);
  if (!_scope) return;
  Get<ICommonMethods>().RequestGetSettings().Forget();
  Backend.Settle();
}

}  // namespace tessary
