/*
 * Two steps of start-up that wait for remote settings: one for the boards' addresses, the other to
 * name a player who has no username yet.
 */
#include "app/shell/startup/settings_adapters.h"

#include "backend/services/user/i_user_methods.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/random/random.h"

namespace tessary {

Task<> WaitForRequiredApplicationSettingsInitializationAdapter::Initialize() {
  while (!_required.SettingsAvailable()) co_await NextFrame();
  // Reached only once the setting is there; until then the loop checks again every frame.
  CDebug::Log("All required application settings are available. Proceeding with initialization.",
              this);
}

void AutomaticUsernameData::Describe(Fields& f) {
  f("ShouldOverrideAutoName", ShouldOverrideAutoName);
  f("FirstNames", FirstNames)("SecondNames", SecondNames);
}

Task<> SetAutomaticUsernameAdapter::Initialize() {
  // UpdateName looks at the player's data, so that must be present first.
  co_await WaitUntil([this] { return _userMethods.HasLocalUserData(); });
  UpdateName(co_await _settingsData.WaitForUpdatedSettings());
}

void SetAutomaticUsernameAdapter::UpdateName(const AutomaticUsernameData& names) {
  if (_userMethods.CorePlayerData().HasUsername() || !names.ShouldOverrideAutoName) return;
  std::string name;
  // One word of each list, joined without a space: "Plucky" and "Otter" give "PluckyOtter". An
  // empty list adds nothing.
  for (const auto* words : {&names.FirstNames, &names.SecondNames}) {
    if (!words->empty()) name += Random::Shared().Pick(*words);
  }
  // If it is refused, the next start tries again.
  _userMethods.RequestUpdateUsername(std::move(name)).IgnoreFailure();
}

}  // namespace tessary
