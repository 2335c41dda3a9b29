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

  void DescribeOptions(Fields& f) override;
  std::optional<ExtraSystemInfo> GetSystemInfo() override;

 private:
  vantor::IVantor& _vantor;
  vantor::IUserMethods& _userMethods;
};

}  // namespace tessary::quenby
