// The steps of start-up that depend on a remote setting.
#pragma once

#include <string>
#include <vector>

#include "app/shell/settings/level_data_settings.h"
#include "foundation/scopes/initialization_adapter.h"

namespace tessary {
namespace vantor {
class IUserMethods;
}

// Without the addresses of the boards there is nothing to play.
class WaitForRequiredApplicationSettingsInitializationAdapter final : public InitializationAdapter {
 public:
  explicit WaitForRequiredApplicationSettingsInitializationAdapter(
      RemoteLevelDataApplicationSetting& remoteLevelData)
      : _required(remoteLevelData) {}
  Task<> Initialize() override;

 private:
  const IApplicationSetting& _required;
};

struct AutomaticUsernameData {
  bool ShouldOverrideAutoName = false;
  std::vector<std::string> FirstNames;
  std::vector<std::string> SecondNames;

  void Describe(Fields& f);
};

class AutomaticUsernameSetting final : public ApplicationSetting<AutomaticUsernameData> {
 public:
  explicit AutomaticUsernameSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "UsernameConfig") {}
};

// Replaces the server's "auto..." by a friendlier name, such as "PluckyOtter".
class SetAutomaticUsernameAdapter final : public InitializationAdapter {
 public:
  SetAutomaticUsernameAdapter(AutomaticUsernameSetting& settingsData,
                              vantor::IUserMethods& userMethods)
      : _settingsData(settingsData), _userMethods(userMethods) {}
  Task<> Initialize() override;

 private:
  void UpdateName(const AutomaticUsernameData& names);

  AutomaticUsernameSetting& _settingsData;
  vantor::IUserMethods& _userMethods;
};

}  // namespace tessary
