// Who may use the debug console.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/events/event.h"

namespace tessary {
class Fields;
namespace vantor {
class ICommonMethods;
class IUserMethods;
}  // namespace vantor
}  // namespace tessary

namespace tessary::quenby {

class IExtendedPermissionsConfig {
 public:
  virtual ~IExtendedPermissionsConfig() = default;
  virtual bool HasExtendedPermissions() const = 0;

  Event<bool> OnPermissionsChanged;
};

class AlwaysOnPermissionsConfig final : public IExtendedPermissionsConfig {
 public:
  bool HasExtendedPermissions() const override { return true; }
};

class AlwaysOffPermissionsConfig final : public IExtendedPermissionsConfig {
 public:
  bool HasExtendedPermissions() const override { return false; }
};

// The players whom a remote setting lists. Its event follows every download of the settings.
class ExtendedPermissionsConfig final : public IExtendedPermissionsConfig, public Owner {
 public:
  static constexpr std::string_view kApplicationSettingsKey = "ExtendedPermissionsConfig";

  ExtendedPermissionsConfig(vantor::IUserMethods& userMethods,
                            vantor::ICommonMethods& commonMethods);

  bool HasExtendedPermissions() const override;

 private:
  struct User {
    std::string Owner;  // Whose account it is, for people who read the setting.
    std::int64_t Id = 0;

    void Describe(Fields& f);
  };
  struct DebugPermissionsConfigData {
    std::vector<User> Users;

    void Describe(Fields& f);
  };

  void UpdateSettings();

  vantor::IUserMethods& _userMethods;
  vantor::ICommonMethods& _commonMethods;
  DebugPermissionsConfigData _debugPermissions;
};

}  // namespace tessary::quenby
