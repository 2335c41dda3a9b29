// The players system's debug page: who is logged in, a way to log out, and the account's facts for
// a bug report.
#pragma once

#include "framework/quenby/debug/debug_system.h"

namespace tessary::vantor {
class IUserMethods;
class IVantor;
}  // namespace tessary::vantor

namespace tessary::quenby {

class PlayerSystemDebugOptions final : public IDebugOptions, public Owner {
 public:
  PlayerSystemDebugOptions(vantor::IVantor& vantor, vantor::IUserMethods& userMethods)
      : _vantor(vantor), _userMethods(userMethods) {}

  static constexpr std::string_view kCategory = "[Quenby] Player";

  void DescribeOptions(Fields& f) override;
  std::string Category() const override { return std::string(kCategory); }
  std::vector<std::pair<std::string, std::function<void()>>> Buttons() override;
  std::optional<ExtraSystemInfo> GetSystemInfo() override;

  // Logs out with every clean-up, then quits.
  Task<> Logout();
  void OnLogoutComplete();

 private:
  vantor::IVantor& _vantor;
  vantor::IUserMethods& _userMethods;
};

}  // namespace tessary::quenby
