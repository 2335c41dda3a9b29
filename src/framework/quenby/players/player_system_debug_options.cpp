#include "framework/quenby/players/player_system_debug_options.h"

#include "backend/services/client/i_vantor.h"
#include "backend/services/user/i_user_methods.h"

namespace tessary::quenby {

void PlayerSystemDebugOptions::DescribeOptions(Fields& f) {
  f.Property("UserId", [this] { return _userMethods.GetUserId(); });
  f.Property(
      "LogOut", [] { return false; },
      [this](bool logOut) {
        if (logOut) _vantor.Logout(vantor::LogoutOptions::ClearAll()).Forget();
      });
}

std::optional<ExtraSystemInfo> PlayerSystemDebugOptions::GetSystemInfo() {
  return ExtraSystemInfo{
      "Player",
      {{"UserId", [this] { return std::to_string(_userMethods.GetUserId()); }, true},
       {"Username", [this] { return _userMethods.CorePlayerData().GetUsername(); }, true}}};
}

}  // namespace tessary::quenby
